// The settings switches on a stepped clock: quick taps while the handle moves are dropped, the handle
// ends on its side, and each subclass reads its service before the first frame and writes it back
// at every change.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Managers/Fx/IMusicHandler.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/Fx/IVibrationHandler.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/UI/SettingControllers/DarkModeController.h"
#include "game/Scripts/Runtime/UI/SettingControllers/MusicController.h"
#include "game/Scripts/Runtime/UI/SettingControllers/SoundController.h"
#include "game/Scripts/Runtime/UI/SettingControllers/VibrateController.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"

using namespace engine;
using namespace Tolvarin::Runtime::UI::SettingControllers;
using Tolvarin::Core::Enums::ColorModeEnum;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;

namespace {

// The three switch services, each counting its writes.
struct FakeMusic : Tolvarin::Core::Interfaces::IMusicHandler {
    bool on = true;
    int writes = 0;
    bool MusicOn() const override { return on; }
    // Counts a write even when the value stays the same, so the write back at set-up shows up in
    // the count.
    void SetMusicOn(bool v) override { on = v, ++writes; }
    bool IsOverrideVolume() const override { return false; }
    void SetIsOverrideVolume(bool) override {}
    float OverridedVolume() const override { return 1; }
    void SetOverridedVolume(float) override {}
};
struct FakeSound : Tolvarin::Core::Interfaces::ISoundHandler {
    bool on = true;
    int writes = 0;
    // Names from the string overload, in order; the clip overload and PlayCustom record nothing.
    std::vector<std::string> played;
    bool SoundOn() const override { return on; }
    void SetSoundOn(bool v) override { on = v, ++writes; }
    void PlaySFXByPublicSource(std::string_view name, float) override { played.emplace_back(name); }
    void PlaySFXByPublicSource(std::shared_ptr<const AudioClip>, float) override {}
    void PlayCustom(std::string_view, float) override {}
};
struct FakeVibration : Tolvarin::Core::Interfaces::IVibrationHandler {
    bool on = true;
    int writes = 0;
    bool VibrateOn() const override { return on; }
    void SetVibrateOn(bool v) override { on = v, ++writes; }
    void TransientHaptic(float, float) override {}
    void Haptic(platform::haptics::HapticPreset) override {}
};

constexpr float kFrame = 1.0f / 60;
// The handle's x when the switch is on; off is its mirror image, -40.
constexpr float kAuthoredX = 40;

// Registers the three fakes as the services and keeps its own pointers to them, so a test can set
// a service before a switch reads it and see what the switch wrote. MakeSwitch builds a switch and
// Seconds moves the clock; no time passes otherwise, so taps fall on exact frames.
class SettingToggleControllerTest : public ::testing::Test {
  protected:
    SettingToggleControllerTest() {
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::IMusicHandler>(music);
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::IVibrationHandler>(vibration);
    }

    // A switch as the popup lays it out: the handle at its on position, the two off looks.
    template <typename Controller>
    Controller* MakeSwitch() {
        // Each call points handle and offLook at the newest switch, so a test with several must
        // finish with one before it makes the next.
        auto* root = RectTransform::Create("Switch", nullptr, RectDef{.sizeDelta = {220, 144}});
        auto* track = RectTransform::Create("Track", root, RectDef{.sizeDelta = {180, 92}});
        auto* off = RectTransform::Create("OffState", track, RectDef::Stretch());
        handle = RectTransform::Create("Handle", track, RectDef{.anchoredPosition = {kAuthoredX, 0}});
        auto* handleOff = RectTransform::Create("OffState", handle);
        // The root is active already, so the links below have to be set before the next world
        // step, in which the controller starts up.
        auto* controller = root->sceneObject()->AddComponent<Controller>();
        controller->handleRect = handle;
        controller->offState = off->sceneObject();
        controller->handleOffState = handleOff->sceneObject();
        offLook = off->sceneObject();
        return controller;
    }
    void Seconds(float seconds) {
        // Adds a half before truncating, so a quotient just under a whole number does not lose a
        // frame: 0.35 s gives 21 frames, 0.1 s gives 6, and 0 gives none.
        for (int i = static_cast<int>(seconds / kFrame + 0.5f); i > 0; --i) world.Step(kFrame);
    }

    TempDataFolder data;
    Engine world;
    std::shared_ptr<FakeMusic> music = std::make_shared<FakeMusic>();
    std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();
    std::shared_ptr<FakeVibration> vibration = std::make_shared<FakeVibration>();
    RectTransform* handle = nullptr;
    SceneObject* offLook = nullptr;
};

TEST_F(SettingToggleControllerTest, TapsDuringTheHandleMoveAreDroppedAndTheHandleEndsOnItsSide) {
    struct Case {
        const char* name;
        std::vector<float> tapsAt;  // seconds after the first frame
        bool value;
        int serviceWrites;  // the set-up's write back included
        float handleX;
    };
    // The second tap after 0.1 s finds the handle moving and is dropped, which leaves the result
    // of one tap. After 0.35 s the move is over, so the tap flips back to on: one write at set-up
    // and two flips make 3.
    const Case cases[] = {
        {"two taps 0.1 s apart", {0, 0.1f}, false, 2, -kAuthoredX},
        {"two taps 0.35 s apart", {0, 0.35f}, true, 3, kAuthoredX},
        {"one tap", {0}, false, 2, -kAuthoredX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *music = FakeMusic{};
        // Emptied in place, like the music fake, because the container holds these same objects
        // and a replaced one would not be seen by the switch.
        sound->played.clear();
        MusicController* toggle = MakeSwitch<MusicController>();
        world.Step(kFrame);  // Start: the service is read and written back
        ASSERT_EQ(music->writes, 1);
        EXPECT_FLOAT_EQ(toggle->handlePosition(), kAuthoredX);
        float now = 0;
        for (float at : c.tapsAt) {
            // Taps are given from the first frame on, so only the time since the previous tap is
            // stepped; the first, at 0, steps nothing.
            Seconds(at - now);
            now = at;
            toggle->OnClick();
        }
        // With the extra frame below this is 19 frames after the last tap, enough for a move begun
        // by that tap to end.
        Seconds(0.3f);
        world.Step(kFrame);
        EXPECT_EQ(toggle->Value(), c.value);
        EXPECT_EQ(music->on, c.value);
        EXPECT_EQ(music->writes, c.serviceWrites);
        // The write back at set-up makes no sound, hence one less than the writes: 2 writes give 1
        // click.
        EXPECT_EQ(sound->played.size(), static_cast<size_t>(c.serviceWrites - 1)) << "a click sound per flip";
        EXPECT_FLOAT_EQ(handle->anchoredPosition().x, c.handleX);
        EXPECT_EQ(offLook->activeSelf(), !c.value);
        EXPECT_FALSE(toggle->isAnimating());
        // Removed, with a frame stepped after it, so that this switch does not act on the fakes
        // during the next case.
        SceneObject::Destroy(toggle->sceneObject());
        world.Step(kFrame);
    }
}

TEST_F(SettingToggleControllerTest, AValueWrittenDuringAMoveTakesOverTheHandle) {
    MusicController* toggle = MakeSwitch<MusicController>();
    world.Step(kFrame);
    toggle->OnClick();  // towards off
    Seconds(0.1f);
    toggle->SetValue(true);  // a write from outside while the handle still moves
    // That is 0.35 s after the click but 0.25 s after the outside write, so an animation still
    // running here must be the second one.
    Seconds(0.25f);          // the first move would have ended by now
    EXPECT_TRUE(toggle->isAnimating());
    toggle->OnClick();
    EXPECT_TRUE(toggle->Value()) << "dropped: the handle is still on its way";
    // Long enough for both moves to have ended, so the handle's place shows which of them had the
    // last word.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(handle->anchoredPosition().x, kAuthoredX) << "the first move no longer pulls it off";
    EXPECT_FALSE(offLook->activeSelf());
}

TEST_F(SettingToggleControllerTest, EachSwitchReadsItsServiceFirstAndWritesItAtEveryChange) {
    struct Case {
        const char* name;
        // Returns the base type, so one loop can drive all four switches through the same calls.
        std::function<SettingToggleController*()> make;
        std::function<void(bool)> setService;
        std::function<bool()> service;
    };
    // The first three rows go through the fakes. Dark mode has no fake: it reads and writes the
    // shared ColorModeManagerSO instance, whose state outlasts the switch.
    const Case cases[] = {
        {"music", [&] { return MakeSwitch<MusicController>(); }, [&](bool v) { music->on = v; },
         [&] { return music->on; }},
        {"sound", [&] { return MakeSwitch<SoundController>(); }, [&](bool v) { sound->on = v; },
         [&] { return sound->on; }},
        {"vibration", [&] { return MakeSwitch<VibrateController>(); }, [&](bool v) { vibration->on = v; },
         [&] { return vibration->on; }},
        {"dark mode", [&] { return MakeSwitch<DarkModeController>(); },
         [](bool v) {
             ColorModeManagerSO::Instance().ChangeColorMode(v ? ColorModeEnum::Dark : ColorModeEnum::Light);
         },
         [] { return ColorModeManagerSO::Instance().ColorModeEnum() == ColorModeEnum::Dark; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A switch begins with its value on, so the service is set to the opposite: the value can
        // turn false in the first frame only by being read from it.
        c.setService(false);
        SettingToggleController* toggle = c.make();
        EXPECT_TRUE(toggle->Value()) << "on until the set-up before the first frame";
        world.Step(kFrame);
        EXPECT_FALSE(toggle->Value());
        // Lets the handle finish the move to off that the set-up began; a click during it would be
        // dropped and the service check below would fail.
        Seconds(0.35f);
        EXPECT_FLOAT_EQ(handle->anchoredPosition().x, -kAuthoredX);
        toggle->OnClick();
        EXPECT_TRUE(c.service());
        // The same wait again, so that the second click is accepted too.
        Seconds(0.35f);
        toggle->OnClick();
        // The last click leaves the service off, which for dark mode puts the shared instance back
        // to Light.
        EXPECT_FALSE(c.service());
        SceneObject::Destroy(toggle->sceneObject());
        world.Step(kFrame);
    }
}

}  // namespace
