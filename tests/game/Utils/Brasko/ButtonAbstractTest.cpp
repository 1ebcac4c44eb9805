/*
 * Tests how a button component looks up its sound service and passes the widget's clicks on to
 * OnClick(). A recording sound service notes what it is asked to play, and a counting button plays
 * the click sound and counts. The service has to be registered before the button is made, because
 * the lookup happens when the component is added. Taps go through the UI scene as pointer frames,
 * so the whole way from pointer to OnClick() is covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

using namespace engine;
using Tolvarin::Core::Interfaces::ISoundHandler;

namespace {

// Records only sounds played by name through the public source; clips and custom sounds are
// dropped without a trace.
class RecordingSound : public ISoundHandler {
  public:
    std::vector<std::pair<std::string, float>> played;
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool) override {}
    void PlaySFXByPublicSource(std::string_view name, float volumeScale) override {
        // Copied into a string, since the view need not outlive the call.
        played.emplace_back(std::string(name), volumeScale);
    }
    void PlaySFXByPublicSource(std::shared_ptr<const AudioClip>, float) override {}
    void PlayCustom(std::string_view, float) override {}
};

// A HUD button as the game writes them: the click sound first, then its own work.
class CountingButton : public ButtonAbstract {
  public:
    int clicks = 0;
    ISoundHandler* sound() const { return soundHandler; }
    void OnClick() override {
        // The handler is null when no service was registered; the click must still be counted.
        if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1);
        ++clicks;
    }
};

class ButtonAbstractTest : public ::testing::Test {
  protected:
    // Cleared before and after, so that no cached resource passes from one test to another.
    void SetUp() override { Resources::ClearCache(); }
    void TearDown() override { Resources::ClearCache(); }

    CountingButton* MakeButton() {
        auto* image = scene.AddImage("HudButton", RectDef{.sizeDelta = {200, 200}});
        // The Button goes on first, because the component looks for it as soon as it is added.
        image->sceneObject()->AddComponent<Button>();
        return image->sceneObject()->AddComponent<CountingButton>();
    }
    // A click takes two frames: a press, then a release at the same point.
    void Tap() {
        scene.PointerFrame(centre, true);
        scene.PointerFrame(centre, false);
    }

    // Declared before the scene, so it captures from before the scene is made until after it is
    // destroyed.
    LogCapture log;
    uitest::UiTestScene scene;
    const Vec2 centre{270, 585};
};

TEST_F(ButtonAbstractTest, AClickReachesOnClickWithTheRegisteredSoundService) {
    auto sound = std::make_shared<RecordingSound>();
    ServiceContainer::Global().Register<ISoundHandler>(sound);
    CountingButton* button = MakeButton();
    EXPECT_EQ(button->sound(), sound.get());
    EXPECT_TRUE(button->button.Is(button->GetComponent<Button>()));

    Tap();
    EXPECT_EQ(button->clicks, 1);
    // Exactly one entry: press and release together play the sound once.
    EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, float>>{{"CLICK_BUTTON", 1.0f}}));
}

TEST_F(ButtonAbstractTest, WithoutASoundServiceTheSetUpFaultIsLoggedAndClicksStillArrive) {
    CountingButton* button = MakeButton();
    EXPECT_EQ(button->sound(), nullptr);
    EXPECT_EQ(log.Count("Get: Service of type Tolvarin.Core.Interfaces.ISoundHandler not registered"), 1);
    Tap();
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(ButtonAbstractTest, ARemovedComponentHearsNoMoreClicks) {
    ServiceContainer::Global().Register<ISoundHandler>(std::make_shared<RecordingSound>());
    CountingButton* button = MakeButton();
    Button* widget = button->GetComponent<Button>();
    Component::Destroy(button);
    // The listener is gone as soon as Destroy() returns, with no frame in between.
    EXPECT_EQ(widget->onClick.Count(), 0u);
    Tap();  // would call into the destroyed component
}

TEST_F(ButtonAbstractTest, WithoutAButtonItSaysSo) {
    // Registered so that the Button is the only thing missing.
    ServiceContainer::Global().Register<ISoundHandler>(std::make_shared<RecordingSound>());
    auto* obj = SceneObject::Create("NotAButton");
    auto* button = obj->AddComponent<CountingButton>();
    EXPECT_FALSE(button->button);
    EXPECT_EQ(log.Count("ButtonAbstract: 'NotAButton' has no Button to listen to"), 1);
}

}  // namespace
