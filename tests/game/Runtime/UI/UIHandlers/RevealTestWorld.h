/*
 * Sets up the popup scene and lets a test drive it frame by frame. The constructor puts the test
 * catalogue and the sound recorder in place; BuildReveal then creates the object tree, wires the
 * handler and the popup events to it and leaves it switched off. A test starts a routine on the
 * carrier, moves time with Frames or Tap, and reads the outcome through raw pointers that stay
 * null until BuildReveal has run. Resource overrides and cache are shared by the process, so the
 * fixture clears them when it goes.
 */
#pragma once
// The new-element reveal popup built the way the main scene builds it (a full-screen root, a body
// with its fade group, card, name, typed description, stamp, hand, the two buttons, and a show
// animation firing the three events), on the small test catalogue with a recording sound service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Popups/NewElementPopupEvent.h"
#include "game/Scripts/Runtime/UI/Popups/WriterEffect.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"

namespace revealtest {

// Keeps the calls of the two PlaySFXByPublicSource overloads in order, so front() is the first
// sound of a test and back() the latest. The switch always reads as on, whatever SetSoundOn was
// given.
class Sound : public Tolvarin::Core::Interfaces::ISoundHandler {
  public:
    std::vector<std::pair<std::string, float>> played;  // by key; clips as "clip"
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool) override {}
    void PlaySFXByPublicSource(std::string_view name, float volumeScale) override {
        played.emplace_back(std::string(name), volumeScale);
    }
    void PlaySFXByPublicSource(std::shared_ptr<const engine::AudioClip> clip, float volumeScale) override {
        // A null clip leaves no entry, so a "clip" entry shows that a clip was really found.
        if (clip) played.emplace_back("clip", volumeScale);
    }
    void PlayCustom(std::string_view, float) override {}
};

// Does not build the tree by itself: BuildReveal has to run first, since Tap, ShowBody and the
// pointers below depend on it.
class RevealTestWorld : public ::testing::Test {
  protected:
    using UnlockedElementUIHandler = Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler;
    using NewElementPopupEvent = Tolvarin::Runtime::UI::NewElementPopupEvent;
    using ElementsSO = Tolvarin::Runtime::DataAssets::ElementsSO;

    // The show animation's moments.
    static constexpr float kSoundAt = 0.2f, kStampAt = 0.3f, kHandAt = 0.4f;

    RevealTestWorld() {
        // A catalogue cached earlier could hide the small one, so the cache is emptied before the
        // override text is set.
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kSmallCatalogue);
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
    }
    ~RevealTestWorld() override {
        // Overrides go first and the cache after them, so nothing loaded from the test text stays
        // behind for the next test.
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }

    void BuildReveal() {
        using namespace engine;
        // Holds back the waking of the components until the function ends, when the fields of the
        // handler and of the popup events are set. Without it they would wake with null fields.
        ConstructionScope scope;
        auto* root = RectTransform::Create("UnlockedElementUIHandler", scene.canvasRect, RectDef::Stretch());
        auto* continueRect = RectTransform::Create("TapToContinue", root, RectDef::Stretch());
        // Clear but still a raycast target, so the button takes presses over the whole screen
        // without being seen. It is created before the body and so lies beneath it.
        continueRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
        auto* tapToContinue = continueRect->sceneObject()->AddComponent<Button>();

        auto* bodyRect = RectTransform::Create("Body", root, RectDef{.sizeDelta = {400, 600}});
        body = bodyRect->sceneObject()->AddComponent<FadeGroup>();
        auto* card = RectTransform::Create("Card", bodyRect, RectDef{.sizeDelta = {200, 200}});
        // The card covers the screen centre, which is where Tap presses TapToContinue. With
        // raycastTarget off the press goes through to that button; the icon and the texts let
        // presses through likewise.
        Image* background = card->sceneObject()->AddComponent<Image>(ImageDef{.raycastTarget = false});
        Image* icon = RectTransform::Create("Icon", card)
                          ->sceneObject()
                          ->AddComponent<Image>(ImageDef{.raycastTarget = false});
        name = RectTransform::Create("Name", bodyRect)
                   ->sceneObject()
                   ->AddComponent<Text>(TextDef{.raycastTarget = false});
        auto* descriptionRect = RectTransform::Create(
            "Description", bodyRect, RectDef{.anchoredPosition = {0, -200}, .sizeDelta = {400, 100}});
        descriptionText = descriptionRect->sceneObject()->AddComponent<Text>(TextDef{.raycastTarget = false});
        writer = descriptionRect->sceneObject()->AddComponent<WriterEffect>();
        // Lies over the description, so a press there lands on this button and not on the
        // full-screen one behind.
        auto* completeRect = RectTransform::Create("TapToComplete", descriptionRect, RectDef::Stretch());
        completeRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
        auto* tapToComplete = completeRect->sceneObject()->AddComponent<Button>();

        auto* stampRect = RectTransform::Create("Stamp", bodyRect);
        stampText = RectTransform::Create("Label", stampRect)
                        ->sceneObject()
                        ->AddComponent<Text>(TextDef{.raycastTarget = false});
        auto* hand = RectTransform::Create("Hand", bodyRect);

        events = bodyRect->sceneObject()->AddComponent<NewElementPopupEvent>();
        events->stampMask = stampRect->sceneObject();
        events->stampContent = stampText;
        events->tapHand = hand->sceneObject();
        // At 60 frames a second the events fall at frames 12, 18 and 24 of a clip of 36. The
        // handlers are named by strings, so the compiler does not notice when one is renamed.
        bodyRect->sceneObject()->AddComponent<Timeline>(
            TimelineDef{.clips = {TimelineClip{.name = "Show",
                                               .length = 0.6f,
                                               .events = {{kSoundAt, "OnPlaySound"},
                                                          {kStampAt, "OnShowStamp"},
                                                          {kHandAt, "OnShowTapHand"}}}},
                        .defaultClip = "Show"});

        reveal = root->sceneObject()->AddComponent<UnlockedElementUIHandler>();
        reveal->popup = body;
        reveal->elementIcon = icon;
        reveal->elementBackground = background;
        reveal->elementName = name;
        reveal->description = writer;
        reveal->tapToContinue = tapToContinue;
        reveal->tapToCompleteDescription = tapToComplete;
        // Both go off while the scope is still open, so the popup starts hidden and ShowElement
        // has to switch on the root as well as the body.
        bodyRect->sceneObject()->SetActive(false);
        root->sceneObject()->SetActive(false);
        // Created outside the reveal's tree, so switching the root off at the close leaves the
        // object that runs the routine active.
        carrier = SceneObject::Create("Carrier")->AddComponent<Carrier>();
    }

    // Runs a routine on an object of its own, as the popup queue runs a command.
    class Carrier : public engine::Component {};

    // Finds the object by its path below the reveal's root and presses and releases at its centre.
    // This uses up two frames, and the click comes with the second. A wrong path fails the test
    // but returns from Tap alone, so the caller runs on.
    void Tap(const char* path) {
        auto* rt = dynamic_cast<engine::RectTransform*>(reveal->transform()->Find(path));
        ASSERT_NE(rt, nullptr) << path;
        engine::Vec2 p = engine::RectTransformUtility::ScreenCenter(rt, engine::Camera::main());
        scene.PointerFrame(p, true);
        scene.PointerFrame(p, false);
    }
    // The reveal's root and body switched on, as ShowElement does.
    void ShowBody() {
        // Switches the objects and no more: no element is set and no routine is started.
        reveal->sceneObject()->SetActive(true);
        body->sceneObject()->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }
    // count may be at most 8, the length of the list; Discover(3) unlocks 15, 16 and 17.
    void Discover(int count) {  // beyond the five starters, in id order
        static const int ids[] = {15, 16, 17, 18, 19, 20, 21, 22};
        for (int i = 0; i < count; ++i) ElementsSO::Instance().UnlockElementById(ids[i]);
    }

    // Members are made in this order before the constructor body runs and go in reverse, so the
    // scene outlasts the rest.
    uitest::UiTestScene scene;
    TempDataFolder data;
    engine::LogCapture log;
    std::shared_ptr<Sound> sound = std::make_shared<Sound>();
    UnlockedElementUIHandler* reveal = nullptr;
    engine::FadeGroup* body = nullptr;
    engine::Text* name = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Text* stampText = nullptr;
    WriterEffect* writer = nullptr;
    NewElementPopupEvent* events = nullptr;
    Carrier* carrier = nullptr;
};

}  // namespace revealtest
