// The sticker book, the category picker and the final-element popup in the shipped main scene on a
// fresh install, stepped frame by frame: the book's back stack, the new-sticker sequence of two
// final elements found together, the picker's selectors and progress.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Support/SceneShot.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Buttons/CategoryButton.h"
#include "game/Scripts/Runtime/UI/Buttons/CollectionButton.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategorySelector.h"
#include "game/Scripts/Runtime/UI/Collection/CategoryButton.h"
#include "game/Scripts/Runtime/UI/Collection/CellView.h"
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Commands/ShowOtherFinalFxCommand.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CategoryUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/NewFinalElementUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

using namespace engine;
using namespace Tolvarin::Runtime::UI;
using Tolvarin::Runtime::Category::CategoryPack;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using UIHandlers::CategoryUIHandler;
using UIHandlers::CollectionUIHandler;
using UIHandlers::NewFinalElementUIHandler;

namespace {

// The expected events of the two-finals test spell these ids out as "peel 80" and "peel 86", so
// they must change together.
constexpr int kOasis = 80, kCrater = 86;  // two final elements

// As a member, the folder is ready before the constructor body clears the cache, so resources
// loaded afterwards start from an empty store.
struct FreshInstall {
    FreshInstall() { Resources::ClearCache(); }
    TempDataFolder data;
};

// FreshInstall comes first among the bases, so the scene is built on the empty folder and torn
// down while that folder still exists. The constructor steps frames, so every test body begins
// with a scene that is already running.
class StickerScreensTest : private FreshInstall, public SceneShot {
  protected:
    StickerScreensTest() : SceneShot("MainScene") {
        // Past the consent form of a fresh install, which holds the time scale at 0.
        Frames(40);
    }

    // Gives null both for an unknown path and for an object without the component, so tests assert
    // the result where a missing part should read as a clear failure.
    template <typename T>
    T* Find(const std::string& path) {
        RectTransform* rt = Rect(path);
        return rt ? rt->sceneObject()->GetComponent<T>() : nullptr;
    }
    CollectionUIHandler* Book() { return Find<CollectionUIHandler>("CollectionUIHandler"); }
    CategoryUIHandler* Picker() { return Find<CategoryUIHandler>("CategoryUIHandler"); }
    NewFinalElementUIHandler* FinalPopup() {
        return Find<NewFinalElementUIHandler>("NewFinalElementUIHandler");
    }
    CommandHandler* Queue() { return world.FindRoot("Canvas")->GetComponent<CommandHandler>(); }

    // Each step is a fixed 1/60 second, so frame counts read as time: 30 frames are half a second,
    // however long the test itself takes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // Steps until `done` holds; fails after `limit` frames instead of hanging.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step, so a limit of 60 means up to 60 steps and 61 tests. It
        // may have side effects: the two-finals test plays the player from inside it.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            world.Step(1.0f / 60);
        }
        return done();
    }
    // Invokes the button's event directly, without a pointer or hit test, so it does not show that
    // the button can be reached on screen. A failed assertion here returns from this helper only;
    // the calling test carries on.
    static void Click(SceneObject* object) {
        ASSERT_TRUE(object);
        auto* button = object->GetComponent<Button>();
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    // An empty reference counts as inactive. The whole parent chain is considered, so a pane left
    // switched on inside a closed book is not active.
    static bool Active(const Ref<SceneObject>& object) {
        return object.Get() && object.Get()->activeInHierarchy();
    }
    // The book is tested first because inside a closed book neither pane is active, and the answer
    // would otherwise be "none". That answer is kept for a book that is open with no pane showing.
    std::string ShownPane() {
        CollectionUIHandler* book = Book();
        if (!book->sceneObject()->activeInHierarchy()) return "closed";
        if (Active(book->categoryState)) return "categories";
        if (Active(book->stickerState)) return "stickers";
        return "none";
    }
};

// ---- the back stack

struct BackStackCase {
    const char* name;
    std::vector<std::string> steps;  // "button", "select K", "unlock", "close"
    std::string shown;
    std::string category;  // the book's own category afterwards
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name in its messages.
void PrintTo(const BackStackCase& c, std::ostream* os) {
    *os << c.name;
}

class StickerBookBackStack : public StickerScreensTest,
                             public ::testing::WithParamInterface<BackStackCase> {};

TEST_P(StickerBookBackStack, CloseWalksBackThroughThePanes) {
    const BackStackCase& c = GetParam();
    CollectionUIHandler* book = Book();
    ASSERT_TRUE(book);
    for (const std::string& step : c.steps) {
        if (step == "button") {
            Click(Rect("Header/HudButtons/CollectionButton")->sceneObject());
        } else if (step.rfind("select ", 0) == 0) {
            // The prefix "select " is seven characters long, so "select 3" yields 3, a zero-based
            // index into the book's category buttons.
            const size_t k = std::stoul(step.substr(7));
            ASSERT_LT(k, book->CategoryButtons().size());
            Click(book->CategoryButtons()[k].Get()->sceneObject());
        } else if (step == "unlock") {
            // This opens the book by itself, without the button, so the categories pane is not on
            // the back stack.
            book->ShowUnlockAnimFor({1});  // Water, discovered already: a popup, no peel
            ASSERT_TRUE(StepUntil([&] { return Active(book->newStickerPopup); }));
            Click(book->newStickerTapButton.Get());
            // The close button comes back when the sequence has ended, so a "close" step that
            // follows acts on the finished sequence.
            ASSERT_TRUE(StepUntil([&] { return Active(book->closeBtn); }));
        } else if (step == "close") {
            book->CloseBtnClick();
        }
        // Half a second after each step lets its transition end before the next step or the final
        // check.
        Frames(30);
    }
    EXPECT_EQ(ShownPane(), c.shown);
    // The category is checked apart from the pane, because closing the book leaves the selected
    // category in place.
    EXPECT_EQ(book->CurrentCategory()->visualName, c.category);
}

// The longest script goes categories, stickers, categories, closed, with Landscape kept
// throughout; the last press of the button then brings back the categories and resets the category
// to All. After "unlock" a single close is enough.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StickerBookBackStack,
    ::testing::Values(
        BackStackCase{"ButtonOpensTheCategories", {"button"}, "categories", "All"},
        BackStackCase{"SelectShowsItsStickers", {"button", "select 3"}, "stickers", "Landscape"},
        BackStackCase{
            "CloseReturnsToTheCategories", {"button", "select 3", "close"}, "categories", "Landscape"},
        BackStackCase{"ASecondCloseCloses", {"button", "select 3", "close", "close"}, "closed", "Landscape"},
        BackStackCase{"CloseOnTheCategoriesCloses", {"button", "close"}, "closed", "All"},
        BackStackCase{"TheSequenceClosesAtOnce", {"unlock", "close"}, "closed", "All"},
        BackStackCase{"TheButtonStartsOnAllAgain",
                      {"button", "select 3", "close", "close", "button"},
                      "categories",
                      "All"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- every window shape

struct ShapeCase {
    const char* name;
    int width, height;
    // Stickers expected in one row. Both values come to 90 pixels of window width per sticker, 540
    // / 6 and 720 / 8, which is how a wider window gains stickers and not bigger ones.
    int perRow;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class StickerBookShapes : public StickerScreensTest, public ::testing::WithParamInterface<ShapeCase> {};

// At namespace scope Rect is the engine's type; inside the tests the same name finds the fixture's
// lookup by path, so they write engine::Rect.
Rect OnScreen(const RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    Vec2 a = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[0]);
    Vec2 b = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

TEST_P(StickerBookShapes, RowsKeepTheirSizeAndFitMoreStickersOnWiderScreens) {
    const ShapeCase& c = GetParam();
    // The scene has already been running at another setting, so this also exercises the layout's
    // reaction to a resize. The frames that follow let it settle before the book is opened.
    Screen::SetResolution(c.width, c.height);
    Frames(2);
    CollectionUIHandler* book = Book();
    Click(Rect("Header/HudButtons/CollectionButton")->sceneObject());
    Frames(30);
    Click(book->CategoryButtons().front().Get()->sceneObject());
    Frames(5);
    // Despite its name, this count is compared with the number of stickers across one row.
    EXPECT_EQ(book->MaxElementInColumnCount(), c.perRow);
    const auto views = book->scroller.Get()->activeCellViews();
    // Without any views the loop below would check nothing and pass.
    ASSERT_FALSE(views.empty());
    const engine::Rect list = OnScreen(book->scroller.Get()->sceneObject()->transformAs<RectTransform>());
    // 48 density-independent pixels turned into screen pixels: 48 at 160 dpi, 96 at 320 dpi.
    const float minTarget = 48 * Screen::dpi() / 160;
    for (RecyclingCellView* view : views) {
        auto* row = dynamic_cast<Collection::CellView*>(view);
        const auto* rowRect = row->sceneObject()->transformAs<RectTransform>();
        // The height is in canvas units and must be the same constant at every shape; only the
        // number of stickers in a row may vary.
        EXPECT_FLOAT_EQ(rowRect->rect().height, CollectionUIHandler::kRowHeight);
        for (const auto& ref : row->Stickers()) {
            // A row can hold switched-off stickers, which have no size or place to check.
            if (!ref.Get()->sceneObject()->activeSelf()) continue;
            const engine::Rect sticker = OnScreen(ref.Get()->sceneObject()->transformAs<RectTransform>());
            EXPECT_GE(sticker.width, minTarget - 0.5f) << "a touch target";
            EXPECT_NEAR(sticker.width, sticker.height, 0.5f);
            // Only the sides are compared, because in a scrolling list a row may reach past the
            // top or bottom edge.
            EXPECT_GE(sticker.xMin(), list.xMin() - 0.5f) << "inside the list across";
            EXPECT_LE(sticker.xMax(), list.xMax() + 0.5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StickerBookShapes,
                         ::testing::Values(ShapeCase{"Tall9by21", 540, 1260, 6},
                                           ShapeCase{"Phone9by19_5", 540, 1170, 6},
                                           ShapeCase{"Classic9by16", 540, 960, 6},
                                           ShapeCase{"Tablet3by4", 720, 960, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- two final elements found together

TEST_F(StickerScreensTest, TwoFinalsFoundTogetherShareOnePopupAndOneSequenceInDiscoveryOrder) {
    CollectionUIHandler* book = Book();
    NewFinalElementUIHandler* popup = FinalPopup();
    ASSERT_TRUE(book && popup);
    SaveStore& save = SaveStore::Main();
    // Guards the starting point: the first-time key must still be unsaved, or the first sticker
    // popup would not show its hand and the expected events would differ.
    ASSERT_TRUE(save.Load<bool>(CollectionUIHandler::IsFirstTime, true));
    // No frame is stepped between the two unlocks, so both discoveries are waiting when the world
    // next runs. Their order here is the order the peels must follow.
    ElementsSO::Instance().UnlockElementById(kOasis);
    ElementsSO::Instance().UnlockElementById(kCrater);

    // What the player meets, frame by frame: the popups, the peels and the close button.
    std::vector<std::string> events;
    int finalOpenings = 0;
    // These hold the previous frame's state, so an event is logged on a change and not on every
    // frame. closeWas starts as true so that a book opening with its close button hidden logs
    // "close hidden".
    bool popupWas = false, bookWas = false, stickerPopupWas = false, closeWas = true;
    int peeling = 0;
    auto* reveal = Find<UIHandlers::UnlockedElementUIHandler>("UnlockedElementUIHandler");
    // The condition acts as the player as well as the observer: once per frame it taps through
    // whatever is showing and logs what changed. The order of its blocks fixes the order of events
    // that fall in the same frame, so moving a block can change the expected list.
    const bool done = StepUntil(
        [&] {
            // The reveal of a found element waits for a tap, so it is tapped on each frame until
            // its preview has ended; otherwise the sequence would not move on.
            if (reveal->sceneObject()->activeInHierarchy() && !reveal->IsEndPreview())
                reveal->TapToContinue();
            // Both conditions are needed: after the tap the popup stops showing at once, but its
            // object stays active while it fades.
            const bool popupNow = popup->sceneObject()->activeInHierarchy() && popup->IsShowing();
            if (popupNow && !popupWas) {
                ++finalOpenings;
                events.push_back("final popup");
                popup->TapToOpenBtnClick();
            }
            popupWas = popupNow;
            const bool bookNow = book->sceneObject()->activeInHierarchy();
            // Records whether the popup's object is still active when the book appears; the
            // expected list wants the two to overlap.
            if (bookNow && !bookWas)
                events.push_back(popup->sceneObject()->activeInHierarchy() ? "book, the popup still fading"
                                                                           : "book after the popup");
            bookWas = bookNow;
            const bool closeNow = bookNow && Active(book->closeBtn);
            // Changes count only while the book is open, so the button vanishing along with a
            // closed book logs nothing.
            if (bookNow && closeNow != closeWas) {
                events.push_back(closeNow ? "close shown" : "close hidden");
                closeWas = closeNow;
            }
            const bool stickerPopupNow = Active(book->newStickerPopup);
            // The hand and the key are read at the moment the popup appears. "set" means the key
            // still loads as true, which includes a key that was not written yet; "saved" means it
            // was stored as false. The first popup must therefore save the key before it is seen
            // and still show the hand.
            if (stickerPopupNow && !stickerPopupWas)
                events.push_back(std::string("sticker popup, hand ") + (Active(book->hand) ? "on" : "off") +
                                 ", key " +
                                 (save.Load<bool>(CollectionUIHandler::IsFirstTime, true) ? "set" : "saved"));
            // Waits for the tap button as well as the popup, since the button may become active on
            // a later frame.
            if (stickerPopupNow && Active(book->newStickerTapButton)) Click(book->newStickerTapButton.Get());
            stickerPopupWas = stickerPopupNow;
            // Zero stands for no peel, so this relies on the ids being non-zero. If two stickers
            // peeled together, the last one scanned would win.
            int peelingNow = 0;
            for (RecyclingCellView* view : book->scroller.Get()->activeCellViews())
                for (const auto& ref : dynamic_cast<Collection::CellView*>(view)->Stickers())
                    if (ref.Get() && ref.Get()->PeelAniming()) peelingNow = ref.Get()->Id();
            if (peelingNow && peelingNow != peeling) events.push_back("peel " + std::to_string(peelingNow));
            peeling = peelingNow;
            // All three conditions matter. Before the book opens closeNow is false, and between
            // the two stickers the close button stays hidden, so the run cannot end early.
            return closeNow && !Active(book->newStickerPopup) && peeling == 0;
        },
        1200);
    ASSERT_TRUE(done) << "the sequence ends";
    EXPECT_EQ(finalOpenings, 1);
    // One popup serves both elements, yet each has its own sticker popup and peel: 80 with the
    // hand, then 86 without it. The close button is hidden once and shown once around the whole
    // sequence.
    EXPECT_EQ(events,
              (std::vector<std::string>{"final popup", "book, the popup still fading", "close hidden",
                                        "sticker popup, hand on, key saved", "peel 80",
                                        "sticker popup, hand off, key saved", "peel 86", "close shown"}));
    EXPECT_EQ(book->CurrentCategory()->visualName, "All");

    // One close ends the book, and with it the command: the queue is idle again.
    book->CloseBtnClick();
    ASSERT_TRUE(StepUntil([&] { return !book->sceneObject()->activeInHierarchy(); }, 60));
    Frames(2);
    // A second command queued for the other element would show up here, either running or pending.
    EXPECT_EQ(Queue()->CurrentCommand(), nullptr);
    EXPECT_TRUE(Queue()->PendingCommands().empty());
}

TEST_F(StickerScreensTest, TheFinalPopupShowsAtOnceItsHandOnlyTheFirstTimeAndReopensAtFullSize) {
    NewFinalElementUIHandler* popup = FinalPopup();
    ASSERT_TRUE(popup);
    popup->TurnOn();
    // No frame has been stepped since TurnOn, so the popup must be showing as soon as the call
    // returns.
    EXPECT_TRUE(popup->IsShowing()) << "inside TurnOn";
    EXPECT_TRUE(Active(popup->hand));
    // The key is saved when the popup is shown, before any tap.
    EXPECT_FALSE(SaveStore::Main().Load<bool>(NewFinalElementUIHandler::IsFirstTime, true));
    Frames(10);
    popup->TapToOpenBtnClick();
    EXPECT_FALSE(popup->IsShowing());
    Frames(6);
    // Six frames are a tenth of a second, in which the leaving popup must already have grown past
    // one and a half times its size.
    EXPECT_GT(popup->transform()->localScale().x, 1.5f) << "zooming away";
    ASSERT_TRUE(StepUntil([&] { return !popup->sceneObject()->activeInHierarchy(); }, 60));
    popup->TurnOn();
    // TurnOn must itself reset the scale left over from the zoom, since no frame runs before this
    // check.
    EXPECT_EQ(popup->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(Active(popup->hand));
}

TEST_F(StickerScreensTest, TheBookButtonsBurstHoldsTheQueueOneSecondThenTheButtonJolts) {
    auto* button = Find<Buttons::CollectionButton>("Header/HudButtons/CollectionButton");
    ASSERT_TRUE(button);
    engine::UIParticles* burst = button->particleImage.Get();
    // Taken before the command starts, so it is the undisturbed position that the jolt must leave
    // and come back to.
    const Vec3 rest = button->transform()->localPosition();
    Queue()->AddCommand(std::make_shared<ShowOtherFinalFxCommand>(button, kOasis, 1));
    // The command starts inside AddCommand: the burst is on before any frame is stepped.
    EXPECT_TRUE(burst->sceneObject()->activeSelf());
    EXPECT_NE(burst->texture(), nullptr) << "the element's icon";
    // 54 frames are 0.9 seconds, so the queue must still be held; the next wait allows 12 more,
    // which puts the release no later than 1.1 seconds.
    Frames(54);
    EXPECT_NE(Queue()->CurrentCommand(), nullptr) << "held for a second of game time";
    ASSERT_TRUE(StepUntil([&] { return Queue()->CurrentCommand() == nullptr; }, 12));
    ASSERT_TRUE(StepUntil([&] { return !burst->sceneObject()->activeSelf(); }, 120))
        << "gone when it finished";
    // The jolt is sampled three frames after the burst has gone, while the button is off its
    // place.
    Frames(3);
    EXPECT_NE(button->transform()->localPosition(), rest) << "jolting";
    Frames(40);
    // Compared exactly: the jolt has to restore the stored position, or small errors would add up
    // over repeated bursts.
    EXPECT_EQ(button->transform()->localPosition(), rest);
}

// ---- the picker

TEST_F(StickerScreensTest, ASelectorChangesTheCategoryOnlyWhenItIsAnotherAndThePickerStaysOpen) {
    // The changes are counted on this pack's own event, so it must be the same pack the selectors
    // act on.
    auto pack = ServiceContainer::Scene().Factory<CategoryPack>(true);
    int changes = 0;
    // Kept in a named variable so that it lasts for the whole test, and declared after the counter
    // it captures by reference, so it is destroyed first.
    ScopedSubscription counted = pack->OnCategoryChange.Subscribe([&](auto) { ++changes; });
    auto* tray = Find<UnlockedElementList::UnlockedElementHandle>("Tray/UnlockedElementList");
    auto* hud = Find<Buttons::CategoryButton>("Tray/CategoryButton");
    ASSERT_TRUE(tray && hud);
    Click(hud->sceneObject());
    Frames(30);
    CategoryUIHandler* picker = Picker();
    ASSERT_TRUE(picker->sceneObject()->activeInHierarchy());
    const auto& selectors = CategorySelector::AllSelector();
    // One selector per category, so an index means the same in both lists.
    ASSERT_EQ(selectors.size(), pack->Categories().size());

    struct Row {
        // Indices into the selectors: the one to tap here, and below the one that must carry the
        // check mark afterwards. The card count is that of the tray's first page.
        size_t tap;
        int changes;
        size_t checked;
        size_t trayCards;
        bool iconChanged;
    };
    // "All" is current: tapping it again changes nothing; "Landscape" holds one of the five.
    const auto cards = [&] { return tray->Pages().empty() ? 0 : tray->Pages().front().elementIds.size(); };
    // The rows run in order on the same scene, so the second starts from what the first left.
    // Tapping 3 must then raise one change, move the check from 0 to 3, cut the tray from five
    // cards to one and swap the icon.
    for (const Row& row : {Row{0, 0, 0, 5, false}, Row{3, 1, 3, 1, true}}) {
        SCOPED_TRACE("tap " + std::to_string(row.tap));
        changes = 0;
        // Read afresh for each row, so the comparison is with the icon just before this tap.
        auto iconBefore = hud->categoryIcon.Get()->sprite();
        Click(selectors[row.tap].Get()->sceneObject());
        Frames(2);
        EXPECT_EQ(changes, row.changes);
        // Every selector is looked at, so the previous one must lose its check as well as the new
        // one gaining it.
        for (size_t i = 0; i < selectors.size(); ++i)
            EXPECT_EQ(selectors[i].Get()->check.Get()->activeSelf(), i == row.checked) << "selector " << i;
        EXPECT_EQ(cards(), row.trayCards);
        EXPECT_EQ(hud->categoryIcon.Get()->sprite() != iconBefore, row.iconChanged);
        EXPECT_TRUE(picker->sceneObject()->activeInHierarchy()) << "the picker stays open";
    }
    // The book keeps its own category.
    Click(Rect("Header/HudButtons/CollectionButton")->sceneObject());
    Frames(30);
    EXPECT_EQ(Book()->CurrentCategory()->visualName, "All");
    EXPECT_EQ(pack->CurrentCategory()->visualName, "Landscape");
}

TEST_F(StickerScreensTest, ThePickerHoldsTheBottomMrecWhileOpenAndOneCloseUndoesIt) {
    auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance();
    ASSERT_TRUE(ads);
    ads->HideMrec();  // another screen's state under the picker's, which a second undo would pop
    // Measured after the hide above, so later sizes are relative to a stack that already holds
    // that state.
    const size_t depth = ads->mrecDataStack().size();
    ASSERT_GE(depth, 1u);
    const auto before = ads->currentMrecData();
    Click(Find<Buttons::CategoryButton>("Tray/CategoryButton")->sceneObject());
    Frames(2);
    EXPECT_EQ(ads->mrecDataStack().size(), depth + 1);
    EXPECT_TRUE(ads->currentMrecData().isShow);
    Picker()->CloseBtnClick();
    // Called with no frame in between, so the first close is still fading. The stack must go from
    // depth + 1 to depth; a second undo would leave depth - 1.
    Picker()->CloseBtnClick();  // a second tap during the fade
    Frames(30);
    EXPECT_EQ(ads->mrecDataStack().size(), depth);
    // The size alone would not tell that the right entry is back on top, so the data is compared
    // too.
    EXPECT_EQ(ads->currentMrecData(), before);
    EXPECT_FALSE(Picker()->sceneObject()->activeInHierarchy());
}

TEST_F(StickerScreensTest, ReopenedThePickerCountsANewDiscoveryInItsCategoriesAndInAll) {
    auto pack = ServiceContainer::Scene().Factory<CategoryPack>(true);
    Click(Find<Buttons::CategoryButton>("Tray/CategoryButton")->sceneObject());
    Frames(30);
    // Collects the progress text of each selector in selector order, so the lists from before and
    // after can be compared index by index.
    const auto progress = [&] {
        std::vector<std::string> texts;
        for (const auto& ref : CategorySelector::AllSelector())
            texts.push_back(ref.Get()->processTxt.Get()->text());
        return texts;
    };
    const std::vector<std::string> before = progress();
    Picker()->CloseBtnClick();
    Frames(30);
    // Steam, in one category of the catalogue.
    ElementsSO& catalogue = ElementsSO::Instance();
    int steam = -1;
    ASSERT_TRUE(catalogue.TryGetIdWithName("Steam", steam));
    const std::string category = catalogue.GetCategoryById(steam);
    // The picker is closed at this point, so the new count has to be picked up when it opens
    // again.
    catalogue.UnlockElementById(steam);
    Click(Find<Buttons::CategoryButton>("Tray/CategoryButton")->sceneObject());
    Frames(30);
    const std::vector<std::string> after = progress();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        const std::string& name = pack->Categories()[i]->visualName;
        // Both "All" and the element's own category gain one; every other category must keep its
        // text unchanged.
        const bool counts = name == "All" || name == category;
        // Splits a text of the form found/total. For instance "4/97" gives 4 and "/97", so a
        // category that counts the discovery must then read "5/97", with its total untouched.
        const int found = std::stoi(before[i].substr(0, before[i].find('/')));
        const std::string total = before[i].substr(before[i].find('/'));
        EXPECT_EQ(after[i], std::to_string(found + (counts ? 1 : 0)) + total) << name;
    }
}

}  // namespace
