// The merge rules on a board built of its parts alone (IMergeBoard): the merge outcomes, the
// discovery listener's popups and the rating prompt.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/store/SaveStore.h"
#include "game/Runtime/UI/Board/BoardFakes.h"
#include "game/Runtime/UI/Board/BoardTestWorld.h"
#include "game/Scripts/Runtime/UI/Board/BoardMerge.h"
#include "game/Scripts/Runtime/UI/Board/BoardPieces.h"
#include "game/Scripts/Runtime/UI/Board/IMergeBoard.h"
#include "game/Scripts/Runtime/UI/Rate/RatePopupController.h"
#include "game/Support/RecordingAnalytics.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace boardtest {
namespace {

using Highlight = Tolvarin::Core::Enums::ElementHightlightType;

// The pieces under a bare board rectangle, a recording queue, a hidden rating prompt and a list of
// avoid areas; no input, card list, preview or reveal popup.
class PartsBoard : public IMergeBoard {
  public:
    // The members set in the initializer list come first, then the body fills in what needs them:
    // the pieces get their template and their area, and the prompt becomes a child of the same
    // canvas as the board rectangle.
    explicit PartsBoard(engine::Transform* canvas)
        : area(engine::RectTransform::Create("Board", canvas, engine::RectDef{.sizeDelta = {384, 384}})),
          queue(area->sceneObject()->AddComponent<RecordingQueue>()) {
        pieces.elementEntityPref = PieceTemplate();
        pieces.mergeArea = area;
        // Never shown here: the queue only records.
        engine::SceneObject* prompt = engine::SceneObject::Create("RatePopupController", canvas);
        // The object is switched off before the controller goes on it, so the prompt is hidden
        // from the moment it exists.
        prompt->SetActive(false);
        ratePopup = prompt->AddComponent<Tolvarin::Runtime::UI::Rate::RatePopupController>();
    }

    BoardPieces& Pieces() override { return pieces; }
    const engine::RectTransform* MergeArea() const override { return area; }
    Tolvarin::Core::Interfaces::ICommandHandler* CommandQueue() const override { return queue; }
    const std::vector<engine::Rect>& AvoidAreas() const override { return avoidAreas; }
    // A merge on this board gets null for the preview effect, and likewise for the reveal and
    // final element popups below. The commands it queues are checked through the recording queue,
    // so no popup has to be on the canvas.
    MergeResultFX* PreviewFx() const override { return nullptr; }
    Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler* RevealPopup() const override {
        return nullptr;
    }
    Tolvarin::Runtime::UI::UIHandlers::NewFinalElementUIHandler* FinalElementPopup() const override {
        return nullptr;
    }
    // Unlike the popups above, this one is a real object, though hidden. It is owned by the scene,
    // as are the area and the queue; the board holds plain pointers to them.
    Tolvarin::Runtime::UI::Rate::RatePopupController* RatePopup() const override { return ratePopup; }

    // This has to stay declared ahead of the queue: members are initialised in declaration order,
    // and the queue's initializer calls through the area pointer. Moved below it, the pointer
    // would be read before it is set.
    engine::RectTransform* area;
    Tolvarin::Runtime::UI::Rate::RatePopupController* ratePopup = nullptr;
    RecordingQueue* queue;
    BoardPieces pieces;
    std::vector<engine::Rect> avoidAreas;
};

// The merge on that board, hearing the catalogue's discoveries first, as the game's board does.
class BoardMergeTableTest : public BoardTestWorld {
  protected:
    // The members exist by the time this body runs, so the listener can reach the merge. From here
    // on, a discovery reaches OnUnlockedElement by the same path whether a merge caused it or a
    // test called UnlockElementById itself.
    BoardMergeTableTest() {
        merge.ReadRemoteConfig();
        unlock = Catalogue().AddListenerToUnlockEvent([this](int id) { merge.OnUnlockedElement(id); }, 0);
    }

    // The catalogue is a shared instance, not a member of the fixture. BoardTestWorld's
    // constructor has already cleared the resource cache and put the small catalogue's text in
    // place when the constructor above first calls this.
    ElementsSO& Catalogue() { return ElementsSO::Instance(); }
    // A piece of `id` at the world point `at`, its appear animation over.
    ElementEntity* Place(int id, engine::Vec2 at) {
        ElementEntity* piece = board.pieces.GetFromPool(at, id);
        // The appear animation lasts 9 frames, so 12 leave a small margin. Without the wait a
        // piece would still be growing from half size when the merge starts.
        Frames(12);
        return piece;
    }
    // Makes elements known as a precondition. The unlocks go through the real listener and queue
    // commands of their own, so the queue is emptied afterwards and a test sees just the commands
    // of what it does next. The analytics are not emptied, which is fine for the expectations
    // here: a direct unlock is expected to record no Found_element event.
    void Discover(const std::vector<int>& ids) {
        for (int id : ids) Catalogue().UnlockElementById(id);
        board.queue->commands.clear();
    }
    void Discover(std::initializer_list<int> ids) { Discover(std::vector<int>(ids)); }
    // The ids come in the order the board holds its pieces, and the expected lists depend on it:
    // {15, 20} does not match {20, 15}. A reference whose piece is gone yields null and is left
    // out, so it cannot hide behind a made-up id.
    std::vector<int> IdsOnBoard() const {
        std::vector<int> ids;
        for (const auto& ref : board.pieces.OnBoard())
            if (const ElementEntity* piece = ref.Get()) ids.push_back(piece->Id());
        return ids;
    }
    // The same walk as IdsOnBoard, but giving the pieces themselves for checks on their positions.
    // The pointers are borrowed from the board, so use them before anything else changes it.
    std::vector<ElementEntity*> OnBoard() const {
        std::vector<ElementEntity*> out;
        for (const auto& ref : board.pieces.OnBoard())
            if (auto* piece = ref.Get()) out.push_back(piece);
        return out;
    }
    // World coordinates, the same space in which Place takes its point, so the two can be compared
    // directly.
    static engine::Vec2 At(const ElementEntity* piece) { return piece->transform()->position().xy(); }
    std::vector<std::string> Events() const { return analytics.Described(); }

    // Members are built from here down and destroyed from the bottom up, so this recorder is ready
    // before the board and the merge and outlives both.
    RecordingAnalytics analytics;
    PartsBoard board{scene.canvasRect};
    // The merge works on the board above and must therefore be declared after it.
    BoardMerge merge{board};
    // This stays the last member so that it is destroyed first. The listener captures the fixture
    // and calls the merge, so the subscription must end while the merge is still alive.
    engine::ScopedSubscription unlock;
};

// One row of the outcome table: the state before the drop, the drop itself, and all that should be
// seen after it. In the commands, the number behind # is the discovery's place within its merge,
// counted from 1; a discovery outside a merge has 0.
struct MergeCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the other rows.
    const char* name;
    std::vector<int> knownBefore;
    int target, root;  // the piece dropped on, and the dropped piece
    // The two marks are given separately because the item type in the event depends on both of
    // them, not just on the dropped piece.
    Highlight targetHighlight, rootHighlight;
    bool merged;
    std::vector<int> boardAfter;
    std::vector<std::string> events;
    std::vector<std::string> commands;
};

// Each row gets a fixture of its own, so it starts from a newly built board with an empty queue.
class MergeOutcomeTest : public BoardMergeTableTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeOutcomeTest, GivesTheCatalogueAnswer) {
    const MergeCase& c = GetParam();
    Discover(c.knownBefore);
    // The target is placed first, and a refused merge is expected to leave the pieces in this
    // order, as in {1, 2} for AllKnown. The points are one unit apart with (0, 2) in the middle,
    // which the distance check below uses.
    ElementEntity* target = Place(c.target, {-0.5f, 2});
    ElementEntity* root = Place(c.root, {0.5f, 2});
    // No frame runs between the highlights and the merge, so the outcome depends on the marks
    // alone and not on how far their pulse has come.
    target->Highlight(c.targetHighlight);
    root->Highlight(c.rootHighlight);

    EXPECT_EQ(merge.TryMergeElement(target, root), c.merged);
    // The count has to be back at 0 after the call, whether or not the merge went through. A value
    // left over would give later discoveries outside a merge a wrong number.
    EXPECT_EQ(merge.MergeResultCount(), 0);
    EXPECT_EQ(IdsOnBoard(), c.boardAfter);
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(board.queue->Described(), c.commands);
    // A refused merge is fully covered by the checks above. After a successful one, two free
    // pieces also mean that the results did not reuse the pair: had one result taken a returned
    // piece, only one would be free.
    if (c.merged) {
        // The two pieces went back, the one dropped on first; the results lie between them.
        EXPECT_EQ(board.pieces.FreeCount(), 2u);
        // The pieces stood at x -0.5 and 0.5, so a result may lie at most 0.5 from the middle. The
        // small addition absorbs float rounding for a result exactly on a piece's old place.
        for (ElementEntity* piece : OnBoard())
            EXPECT_LE(engine::Vec2::Distance(At(piece), {0, 2}), 0.5f + 1e-5f);
    }
}

const Highlight None = Highlight::None;
// A merge needs at least one new result. With 20 known, 1 and 2 still put both 15 and 20 on the
// board, but only 15 is announced, and it counts as #1. With both known, the pair stays where it
// is and nothing is recorded, just as for a pair without a recipe. The item type is hint or
// formula only when both pieces carry that same mark; a mixed pair or a single mark gives free. A
// final element such as 17 queues its second command after the unlock.
INSTANTIATE_TEST_SUITE_P(Pairs, MergeOutcomeTest,
                         ::testing::Values(MergeCase{"OneNew",
                                                     {},
                                                     3,
                                                     1,
                                                     None,
                                                     None,
                                                     true,
                                                     {16},
                                                     {"Found_element name=Mud item_type=free"},
                                                     {"unlock 16 #1 @0"}},
                                           MergeCase{"SeveralNewInRecipeOrder",
                                                     {},
                                                     1,
                                                     2,
                                                     None,
                                                     None,
                                                     true,
                                                     {15, 20},
                                                     {"Found_element name=Steam item_type=free",
                                                      "Found_element name=Mist item_type=free"},
                                                     {"unlock 15 #1 @0", "unlock 20 #2 @0"}},
                                           MergeCase{"OneNewBesideAKnownOne",
                                                     {20},
                                                     1,
                                                     2,
                                                     None,
                                                     None,
                                                     true,
                                                     {15, 20},
                                                     {"Found_element name=Steam item_type=free"},
                                                     {"unlock 15 #1 @0"}},
                                           MergeCase{"AFinalAddsItsPopupAfterTheReveal",
                                                     {},
                                                     2,
                                                     3,
                                                     None,
                                                     None,
                                                     true,
                                                     {17},
                                                     {"Found_element name=Lava item_type=free"},
                                                     {"unlock 17 #1 @0", "final 17 @999"}},
                                           MergeCase{"AnElementWithItself",
                                                     {},
                                                     3,
                                                     3,
                                                     None,
                                                     None,
                                                     true,
                                                     {19},
                                                     {"Found_element name=Sand item_type=free"},
                                                     {"unlock 19 #1 @0"}},
                                           MergeCase{
                                               "AllKnown", {15, 20}, 1, 2, None, None, false, {1, 2}, {}, {}},
                                           MergeCase{"NoRecipe", {}, 1, 4, None, None, false, {1, 4}, {}, {}},
                                           MergeCase{"TwoHints",
                                                     {},
                                                     3,
                                                     1,
                                                     Highlight::Hint,
                                                     Highlight::Hint,
                                                     true,
                                                     {16},
                                                     {"Found_element name=Mud item_type=hint"},
                                                     {"unlock 16 #1 @0"}},
                                           MergeCase{"TwoFormulas",
                                                     {},
                                                     3,
                                                     1,
                                                     Highlight::Formula,
                                                     Highlight::Formula,
                                                     true,
                                                     {16},
                                                     {"Found_element name=Mud item_type=formula"},
                                                     {"unlock 16 #1 @0"}},
                                           MergeCase{"MixedHighlights",
                                                     {},
                                                     3,
                                                     1,
                                                     Highlight::Hint,
                                                     Highlight::Formula,
                                                     true,
                                                     {16},
                                                     {"Found_element name=Mud item_type=free"},
                                                     {"unlock 16 #1 @0"}},
                                           MergeCase{"OneHint",
                                                     {},
                                                     3,
                                                     1,
                                                     Highlight::Hint,
                                                     None,
                                                     true,
                                                     {16},
                                                     {"Found_element name=Mud item_type=free"},
                                                     {"unlock 16 #1 @0"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardMergeTableTest, TheRatingPromptComesAtTheTwelfthDiscoveryOnly) {
    // The small catalogue starts with five elements discovered, so these six bring the count to
    // 11, one short of the prompt.
    Discover({15, 16, 17, 18, 19, 20});  // 11 discovered
    Catalogue().UnlockElementById(21);   // 12
    Catalogue().UnlockElementById(22);   // 13
    std::vector<std::string> rates;
    // Searching backwards from position 0 can match only at the very start, so this keeps the
    // lines that begin with "rate" and drops the unlock lines.
    for (const auto& line : board.queue->Described())
        if (line.rfind("rate", 0) == 0) rates.push_back(line);
    // One entry for two discoveries: the count of 12 asks for the prompt and 13 does not.
    EXPECT_EQ(rates, std::vector<std::string>{"rate @1200"});
    EXPECT_EQ(board.queue->Described().front(), "unlock 21 #0 @0") << "a discovery outside a merge counts 0";
}

class RatingRefusedTest : public BoardMergeTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RatingRefusedTest, NoPromptOnceThePlayerRatedOrRefused) {
    // Saved before any discovery, so the answer is already on record when the count reaches 12.
    engine::SaveStore::Main().Save(GetParam(), true);
    Discover({15, 16, 17, 18, 19, 20});
    Catalogue().UnlockElementById(21);
    // The whole queue is compared, which proves two things: the prompt is absent at a count that
    // would otherwise bring it, and the refusal does not hold back the unlock command.
    EXPECT_EQ(board.queue->Described(), std::vector<std::string>{"unlock 21 #0 @0"});
}

// One key per run, so either of them must be enough by itself.
INSTANTIATE_TEST_SUITE_P(Keys, RatingRefusedTest, ::testing::Values("IsRated", "NeverRate"));

TEST_F(BoardMergeTableTest, TheRatingCountsFollowTheRemoteConfig) {
    // A default record, untouched by the fixture's analytics, shows which counts apply when
    // nothing has been configured.
    VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig config;
    EXPECT_TRUE(BoardMerge::IsRateCount(12, config));
    EXPECT_FALSE(BoardMerge::IsRateCount(13, config));
    EXPECT_TRUE(BoardMerge::IsRateCount(21, config));
    // The value selects another set of counts instead of adding to the first: 7 now qualifies, and
    // 12 no longer does.
    config.element_show_rate = 1;
    EXPECT_TRUE(BoardMerge::IsRateCount(7, config));
    EXPECT_FALSE(BoardMerge::IsRateCount(12, config));

    analytics.config.element_show_rate = 1;  // the board reads the live record
    Catalogue().UnlockElementById(15);
    Catalogue().UnlockElementById(16);
    // The prompt is the last command because the unlock of the same discovery is queued ahead of
    // it.
    EXPECT_EQ(board.queue->Described().back(), "rate @1200");
}

}  // namespace
}  // namespace boardtest
