/*
 * Builds a working board scene for the fixtures that derive from it and drives it through
 * simulated pointer frames. The constructor swaps in the test catalogue, a fixed random seed and
 * recording services; the test then calls BuildBoard, which has to come before AddTutorial, Place
 * and OnBoard because they use the controller it creates. The input helpers turn world points into
 * screen pixels and run one frame each, so durations in the tests are counted in frames, 60 to a
 * second. What happened is read back from the controller, the recorders and the scene objects kept
 * as members.
 */
#pragma once
// A board as the main scene builds one, on the small test catalogue, at a scale where everything is
// exact: a 512 x 1024 screen, canvas units = pixels, 64 pixels to a world unit, the world origin at
// the screen's centre. The board rectangle is 6 x 6 units around (0, 2); a scrolling card list below
// it (centre (0, -5)) holds a Water card at x = -1 and a Fire card at x = +1. The UI root carries the
// popup registry, the avoid-area registry, a command queue (recording, or the real one) and the
// board; the popups not built yet are a fake the tests drive (BoardFakes.h). A test that needs the
// tutorial adds one (AddTutorial), with its two slots at (-2, 4) and (2, 4).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Runtime/UI/Board/BoardFakes.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidAreaHandler.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/GameScroll.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Board/MergeResultFX.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/RecordingAnalytics.h"
#include "game/Support/TempDataFolder.h"

namespace boardtest {

// These repeat in world units what BuildBoard lays out in pixels: 128 / 64 = 2 for the board's
// centre, -320 / 64 = -5 for the list, and 64 / 64 = 1 for a card's offset. Change them together
// with the layout.
inline constexpr engine::Vec2 kBoardCentre{0, 2};
inline constexpr engine::Vec2 kWaterCard{-1, -5};
inline constexpr engine::Vec2 kFireCard{1, -5};

class MainSceneTestWorld : public ::testing::Test {
  protected:
    using ElementsSO = Tolvarin::Runtime::DataAssets::ElementsSO;
    using Mode = MainSceneUIController::InteractMode;
    using ElementInforUIHandler = Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler;

    // Follows from the scene set up in the constructor: an orthographic size of 8 shows 16 units
    // of height, and 1024 / 16 = 64. As a power of two it lets tests compare many positions
    // exactly.
    static constexpr float kPixelsPerUnit = 64;

    MainSceneTestWorld()
        : scene(uitest::SceneDef{.width = 512,
                                 .height = 1024,
                                 .orthographicSize = 8,
                                 .canvas = {.referenceResolution = {512, 1024}}}) {
        // The cache is emptied before the override is set, so a catalogue loaded by an earlier
        // test can't be served in place of the small one.
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kSmallCatalogue);
        // A fixed seed makes the random choices repeat from run to run. Tests that predict a
        // random result seed again themselves.
        engine::Random::InitState(7);
        // The container is global, so it is given this test's own recorders. The shared pointers
        // are initialised as members before this body runs.
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::IVibrationHandler>(haptics);
    }
    ~MainSceneTestWorld() override {
        // Overrides and cache are global too; both are cleared so that the small catalogue doesn't
        // leak into later tests.
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }

    // World origin goes to the screen's centre, (256, 512). The board's centre (0, 2) becomes
    // (256, 640).
    static engine::Vec2 Screen(engine::Vec2 world) {
        return {world.x * kPixelsPerUnit + 256, world.y * kPixelsPerUnit + 512};
    }

    // Builds the board; `realQueue` puts the game's command queue on the root instead of a recorder.
    void BuildBoard(bool realQueue = false) {
        using namespace engine;
        {
            // Components are added first and their fields filled in afterwards, all within this
            // scope. The braces close it before the first frame runs.
            ConstructionScope scope;
            SceneObject* root = scene.canvasRect->sceneObject();
            root->AddComponent<ChildPopupHandler>();
            avoid = root->AddComponent<AvoidElement::AvoidAreaHandler>();
            // Just one of `commandHandler` and `queue` is set; the other stays null. Tests that
            // read `queue->commands` need the default, the recorder.
            if (realQueue)
                commandHandler = root->AddComponent<CommandHandler>();
            else
                queue = root->AddComponent<RecordingQueue>();

            // 384 pixels are 6 units, so the board spans x from -3 to 3 and y from -1 to 5. Drop
            // points in the tests are chosen against these edges.
            board = RectTransform::Create("Board", scene.canvasRect,
                                          RectDef{.anchoredPosition = {0, 128}, .sizeDelta = {384, 384}});

            // The list spans y from -6 to -4. That leaves a gap of 3 units below the board where a
            // drop hits neither.
            auto* listRect = RectTransform::Create(
                "List", scene.canvasRect, RectDef{.anchoredPosition = {0, -320}, .sizeDelta = {448, 128}});
            // A fully transparent image gives the list something for the pointer to hit between
            // the cards.
            listRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
            auto* content = RectTransform::Create("Content", listRect, RectDef::Stretch());
            scroll = listRect->sceneObject()->AddComponent<GameScroll>(
                ScrollViewDef{.content = content, .vertical = false});
            waterCard = MakeCard(content, 1, {-64, 0});
            fireCard = MakeCard(content, 2, {64, 0});

            auto* fxRect = RectTransform::Create("Preview", scene.canvasRect, RectDef::Stretch());
            fx = fxRect->sceneObject()->AddComponent<MergeResultFX>();
            fx->fxPref = Template("PreviewIcon", [](Transform* parent, const std::string& name) {
                auto* rt = RectTransform::Create(name, parent, RectDef{.sizeDelta = {32, 32}});
                // Icons take no raycasts, so a preview flying over the board can't catch a press
                // meant for a piece.
                rt->sceneObject()->AddComponent<Image>(ImageDef{.raycastTarget = false});
                return rt->sceneObject();
            });
            auto* bubbleRect =
                RectTransform::Create("Bubble", scene.canvasRect, RectDef{.sizeDelta = {80, 80}});
            bubble = bubbleRect->sceneObject()->AddComponent<TargetBubble>();
            bubbleRect->sceneObject()->SetActive(false);
            info = BuildInfoPopup();

            // The controller goes on the root after the registries and the queue, so these
            // components already exist beside it when it is added.
            controller = root->AddComponent<MainSceneUIController>();
            controller->mergeArea = board;
            controller->elementEntityPref = PieceTemplate();
            controller->gameScroll = scroll;
            controller->targetBubble = bubble;
            controller->mergeResultFX = fx;
            controller->elementInforUIHandler = info;
        }
        // One frame runs with all parts in place before a test touches the board.
        scene.Frame();
    }

    // A tutorial the board asks, its start over (a fresh catalogue starts step 1 there).
    Tutorial::TutorialWindow* AddTutorial() {
        using namespace engine;
        {
            ConstructionScope scope;
            auto* rt = RectTransform::Create("Tutorial", scene.canvasRect, RectDef::Stretch());
            tutorial = rt->sceneObject()->AddComponent<Tutorial::TutorialWindow>();
            auto slot = [&](const char* name, Vec2 world) {
                // The tutorial's rectangle fills the canvas, so offsets from its centre are world
                // points times 64: End1 at (-2, 4) sits at (-128, 256) pixels.
                return RectTransform::Create(name, rt, RectDef{.anchoredPosition = world * kPixelsPerUnit});
            };
            tutorial->end1 = slot("End1", kEnd1);
            tutorial->end2 = slot("End2", kEnd2);
        }
        // Needs the controller, so BuildBoard must have run. The controller learns of the tutorial
        // once the slots are set, and three frames then let the tutorial start before the test
        // goes on.
        controller->tutorialWindow = tutorial;
        Frames(3);
        // Returned so that a test can jump to a later step in the same statement, as in
        // AddTutorial()->StartStep3().
        return tutorial;
    }
    using Step = Tutorial::TutorialWindow::Step;
    static constexpr engine::Vec2 kEnd1{-2, 4};
    static constexpr engine::Vec2 kEnd2{2, 4};

    ElementCard* MakeCard(engine::Transform* parent, int id, engine::Vec2 at) {
        using namespace engine;
        auto* rt =
            RectTransform::Create("Card", parent, RectDef{.anchoredPosition = at, .sizeDelta = {64, 96}});
        // This image is what a press on the card hits; the name label is left out of raycasts so
        // that it doesn't cover it.
        rt->sceneObject()->AddComponent<Image>();
        auto* card = rt->sceneObject()->AddComponent<ElementCard>();
        card->elementName = RectTransform::Create("Name", rt)
                                ->sceneObject()
                                ->AddComponent<Text>(TextDef{.raycastTarget = false});
        // The id is set after `elementName`, so the label is there by the time the card learns
        // which element it shows.
        card->SetID(id);
        return card;
    }

    // Builds the real info popup with its labels and icon, so tests can read the text it shows. It
    // is switched off at the end, which lets `activeSelf()` tell whether a gesture opened it.
    ElementInforUIHandler* BuildInfoPopup() {
        using namespace engine;
        auto* rt = RectTransform::Create("ElementInforUIHandler", scene.canvasRect, RectDef::Stretch());
        rt->sceneObject()->AddComponent<FadeGroup>();
        rt->sceneObject()->AddComponent<Tolvarin::Runtime::UI::ChildPopup>();
        auto* panel = RectTransform::Create("Panel", rt, RectDef{.sizeDelta = {300, 300}});
        auto* handler = rt->sceneObject()->AddComponent<ElementInforUIHandler>();
        handler->popupScale = panel->sceneObject()->AddComponent<PopupScale>();
        auto label = [&](const char* name) {
            return RectTransform::Create(name, panel)
                ->sceneObject()
                ->AddComponent<Text>(TextDef{.raycastTarget = false});
        };
        handler->icon = RectTransform::Create("Icon", panel)->sceneObject()->AddComponent<Image>();
        handler->elementNameTxt = label("Name");
        handler->descriptionTxt = label("Description");
        handler->categoryTxt = label("Category");
        handler->progressTxt = label("Progress");
        rt->sceneObject()->SetActive(false);
        return handler;
    }

    // A piece of `id` put on the board at the world point `at`, its appear animation over.
    ElementEntity* Place(int id, engine::Vec2 at) {
        // Takes the piece the way the game does, so it counts as on the board and plays a haptic.
        // Tests that count haptics must read the counter after placing. The 12 frames are 0.2 s.
        ElementEntity* piece = controller->GetFromPool(at, id);
        Frames(12);
        return piece;
    }

    // Pointer input in world units, one frame each.
    void Press(engine::Vec2 world) { scene.PointerFrame(Screen(world), true); }
    void MoveTo(engine::Vec2 world) { scene.PointerFrame(Screen(world), true); }
    void Release(engine::Vec2 world) { scene.PointerFrame(Screen(world), false); }
    void Hold(engine::Vec2 world, int frames) {
        for (int i = 0; i < frames; ++i) MoveTo(world);
    }
    // Press at `from`, step to `to` over `steps` frames, hold a frame, release there.
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        Press(from);
        // With 6 steps from (-2, 0) to (0, 2), each frame moves a third of a unit on both axes,
        // and the last step (i = steps) lands on `to`. The division is in floats; in integers each
        // step but the last would be 0.
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        // Holding one more frame at `to` separates arriving from letting go, so the board has
        // handled the final position before the release. A default drag takes 9 frames: the press,
        // 6 steps, this one and the release.
        MoveTo(to);
        Release(to);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    std::vector<ElementEntity*> OnBoard() const {
        std::vector<ElementEntity*> out;
        // The controller keeps references that may no longer resolve, and those are skipped. The
        // order is kept, so a later index means a piece put on the board later, which tests use to
        // find a copy or a new piece.
        for (const auto& ref : controller->Pieces().OnBoard())
            if (auto* piece = ref.Get()) out.push_back(piece);
        return out;
    }
    // World position without depth, directly comparable with the points given to Place and DragTo.
    static engine::Vec2 At(const ElementEntity* piece) { return piece->transform()->position().xy(); }
    ElementsSO& Catalogue() { return ElementsSO::Instance(); }

    // Members are constructed in this order and destroyed in reverse, so the scene is there before
    // the recorders and outlasts them. The raw pointers further down refer to objects inside it
    // and own nothing.
    uitest::UiTestScene scene;
    TempDataFolder data;
    engine::LogCapture log;
    RecordingAnalytics analytics;
    std::shared_ptr<Sound> sound = std::make_shared<Sound>();
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    engine::RectTransform* board = nullptr;
    GameScroll* scroll = nullptr;
    ElementCard* waterCard = nullptr;
    ElementCard* fireCard = nullptr;
    MergeResultFX* fx = nullptr;
    TargetBubble* bubble = nullptr;
    ElementInforUIHandler* info = nullptr;
    AvoidElement::AvoidAreaHandler* avoid = nullptr;
    // Null when the board was built with the real queue.
    RecordingQueue* queue = nullptr;
    CommandHandler* commandHandler = nullptr;
    Tutorial::TutorialWindow* tutorial = nullptr;
    MainSceneUIController* controller = nullptr;
};

}  // namespace boardtest
