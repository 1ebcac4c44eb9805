// The three player switches (music, sound, vibration) share one contract: read at construction with
// the default on, written back at once, and written again on every set, straight to the save file.

#include <functional>
#include <memory>
#include <ostream>

#include "game/Managers/Fx/AudioServicesFixture.h"
#include "game/Scripts/Managers/Fx/MusicHandler.h"
#include "game/Scripts/Managers/Fx/SoundHandler.h"
#include "game/Scripts/Managers/Fx/VibrationHandler.h"

namespace {

using fx_test::AudioServicesTest;
using Tolvarin::Manager::MusicHandler;
using Tolvarin::Manager::SoundHandler;
using Tolvarin::Manager::VibrationHandler;

// A free function because the builders in the case table are lambdas outside the fixture and can't
// call its NewSource. It is called while a test runs, when the fixture's engine exists.
engine::AudioSource* NewPlayer(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<engine::AudioSource>();
}

// One service's switch, whatever the service calls it.
class SwitchUnderTest {
  public:
    // Needed because the tests delete the wrapper through a pointer to this base.
    virtual ~SwitchUnderTest() = default;
    virtual bool Get() const = 0;
    virtual void Set(bool value) = 0;
};

// Adapts a service to Get and Set through two member pointers, since each service names its
// accessors differently. A new service needs just another row in the table, not a new wrapper.
template <typename S>
class SwitchOf final : public SwitchUnderTest {
  public:
    SwitchOf(std::unique_ptr<S> service, bool (S::*get)() const, void (S::*set)(bool))
        : service_(std::move(service)), get_(get), set_(set) {}
    // The service is dereferenced first because unique_ptr has no ->* operator, and the outer
    // parentheses are required because a call binds tighter than .*.
    bool Get() const override { return ((*service_).*get_)(); }
    void Set(bool value) override { ((*service_).*set_)(value); }

  private:
    // Owned here, so the service goes when the test body ends, before the fixture's engine is torn
    // down.
    std::unique_ptr<S> service_;
    bool (S::*get_)() const;
    void (S::*set_)(bool);
};

struct SwitchCase {
    const char* name;
    const char* key;
    // A factory rather than a finished object: the table exists before a test has its engine, and
    // some tests must write the save before the constructor reads it.
    std::function<std::unique_ptr<SwitchUnderTest>()> build;  // constructs the service as the registry does
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchTest : public AudioServicesTest, public ::testing::WithParamInterface<SwitchCase> {
  protected:
    const char* key() const { return GetParam().key; }
};

TEST_P(SwitchTest, AnEmptySaveTurnsItOnAndWritesTrue) {
    auto s = GetParam().build();
    EXPECT_TRUE(s->Get());
    // Saved opens a second store on the file, so this shows that the value reached the disk. A
    // missing key gives nullopt, which does not equal true and fails too.
    EXPECT_EQ(Saved(key()), true);
}

TEST_P(SwitchTest, ASavedOffIsAppliedAndWrittenBack) {
    // Has to come before build(), as the helper asserts that this run's store is not open yet.
    SaveBeforeLaunch(key(), false);
    auto s = GetParam().build();
    EXPECT_FALSE(s->Get());
    EXPECT_EQ(Saved(key()), false);
}

TEST_P(SwitchTest, EverySetIsOnDiskAtOnce) {
    auto s = GetParam().build();
    // The switch starts on, so the first false is a real change, the second repeats it, and true
    // brings it back.
    for (bool value : {false, false, true}) {
        s->Set(value);
        EXPECT_EQ(s->Get(), value);
        EXPECT_EQ(Saved(key()), value);
    }
}

TEST_P(SwitchTest, AValueOfTheWrongTypeCountsAsOn) {
    // Written directly because SaveBeforeLaunch takes a bool: the literal "off" would convert to
    // true there, and the wrong type would never reach the file.
    engine::SaveStore(SaveFile()).Save(key(), "off");
    auto s = GetParam().build();
    EXPECT_TRUE(s->Get());
    EXPECT_EQ(Saved(key()), true);
}

INSTANTIATE_TEST_SUITE_P(
    Services, SwitchTest,
    ::testing::Values(SwitchCase{"Music", "MusicState_SaveKey",
                                 [] {
                                     return std::make_unique<SwitchOf<MusicHandler>>(
                                         std::make_unique<MusicHandler>(NewPlayer("Long")),
                                         &MusicHandler::MusicOn, &MusicHandler::SetMusicOn);
                                 }},
                      SwitchCase{"Sound", "SoundState_SaveKey",
                                 [] {
                                     // The custom player comes first and the effects player
                                     // second. Both have the same type, so the compiler won't
                                     // notice a swap.
                                     return std::make_unique<SwitchOf<SoundHandler>>(
                                         std::make_unique<SoundHandler>(NewPlayer("Custom"),
                                                                        NewPlayer("Sort")),
                                         &SoundHandler::SoundOn, &SoundHandler::SetSoundOn);
                                 }},
                      SwitchCase{"Vibration", "VibrationState_SaveKey",
                                 [] {
                                     return std::make_unique<SwitchOf<VibrationHandler>>(
                                         std::make_unique<VibrationHandler>(), &VibrationHandler::VibrateOn,
                                         &VibrationHandler::SetVibrateOn);
                                 }}),
    [](const auto& p) { return p.param.name; });

// The registry builds the three in this order on a first launch; afterwards the file holds all three.
TEST_F(AudioServicesTest, AFirstLaunchWritesAllThreeSwitchesAsTrue) {
    auto* sort = NewPlayer("AudioSource");
    auto* custom = NewPlayer("AudioSource");
    SoundHandler sound(custom, sort);
    MusicHandler bgm(NewPlayer("AudioSource"));
    VibrationHandler vibration;

    engine::SaveStore onDisk(SaveFile());
    // Music is listed first although SoundHandler was built first, so the expected order is not
    // the order of construction.
    EXPECT_EQ(onDisk.Keys(), (std::vector<std::string>{"MusicState_SaveKey", "SoundState_SaveKey",
                                                       "VibrationState_SaveKey"}));
    // The fallback is false, so a value that can't be read as a bool fails the check instead of
    // passing as on.
    for (const auto& key : onDisk.Keys()) EXPECT_TRUE(onDisk.Load<bool>(key, false)) << key;
}

}  // namespace
