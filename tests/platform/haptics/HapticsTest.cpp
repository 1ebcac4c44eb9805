/*
 * Checks that haptic calls are recorded and turned into strengths for a heavy and a light motor.
 * The calls go through static functions, so the device is shared by the whole process, and the
 * fixture clears it after each test. A fake device notes what it was asked and can refuse, which
 * separates "called" from "rumbled". The remaining tests cover the log file, calls made without an
 * engine, and the desktop device, which may find no controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/store/TempFolder.h"
#include "platform/haptics/Haptics.h"

namespace {

using platform::haptics::HapticCall;
using platform::haptics::HapticDevice;
using platform::haptics::HapticPreset;
using platform::haptics::Haptics;

struct Pulse {
    float low, high;
    int durationMs;
};

// Stands in for a controller: remembers what its motors were asked, and may refuse.
class FakeDevice final : public HapticDevice {
  public:
    // The vector belongs to the test because Haptics takes ownership of the device; the test can
    // still read the pulses after handing the device over. The vector has to outlive any Rumble
    // call.
    FakeDevice(std::vector<Pulse>& pulses, bool accepts) : pulses_(pulses), accepts_(accepts) {}
    bool Rumble(float low, float high, int durationMs) override {
        // The pulse is noted before the answer is given, so a refused request is counted too.
        pulses_.push_back({low, high, durationMs});
        return accepts_;
    }

  private:
    std::vector<Pulse>& pulses_;
    bool accepts_;
};

class HapticsTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the path is set after the engine exists but
    // before any haptic call is made.
    HapticsTest() { engine::Application::SetPersistentDataPath(folder.path().string()); }
    ~HapticsTest() override {
        // A device left in place would reach the next test with a reference to a vector that no
        // longer exists. This runs before the engine member is destroyed.
        Haptics::SetDevice(nullptr);
        engine::Application::SetPersistentDataPath(".");
    }
    engine::testing::TempFolder folder;
    engine::Engine engine;
};

struct PlayCase {
    const char* name;
    std::function<void()> play;
    HapticCall recorded;  // `rumbled` and `frame` are checked apart
    Pulse pulse;          // what the motors are asked for it
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticsPlayTest : public HapticsTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(HapticsPlayTest, RecordsTheCallAndDrivesBothMotors) {
    const PlayCase& c = GetParam();
    std::vector<Pulse> pulses;
    // Installed before the call is played, since a call goes to the device present at that moment.
    Haptics::SetDevice(std::make_unique<FakeDevice>(pulses, true));
    // Two steps make the expected frame 2, so a frame number that was left at its initial value
    // would not pass.
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);

    c.play();

    ASSERT_EQ(Haptics::calls().size(), 1u);
    const HapticCall& call = Haptics::calls().front();
    EXPECT_EQ(call.name, c.recorded.name);
    EXPECT_EQ(call.preset, c.recorded.preset);
    EXPECT_FLOAT_EQ(call.intensity, c.recorded.intensity);
    EXPECT_FLOAT_EQ(call.sharpness, c.recorded.sharpness);
    EXPECT_EQ(call.durationMs, c.recorded.durationMs);
    EXPECT_TRUE(call.rumbled);
    EXPECT_EQ(call.frame, 2);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].low, c.pulse.low);
    EXPECT_FLOAT_EQ(pulses[0].high, c.pulse.high);
    EXPECT_EQ(pulses[0].durationMs, c.pulse.durationMs);
}

// NaN fails every ordered comparison, so a plain clamp can let it through. Here it must become 0
// before it reaches a motor.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected pulses fit one rule: the light motor gets intensity times min(1, 2 x sharpness),
// the heavy one intensity times min(1, 2 x (1 - sharpness)). Sharpness 0.5 at 0.7 gives 0.7 on
// both; sharpness 0.25 at full intensity gives 1.0 heavy and 0.5 light; sharpness 1 silences the
// heavy motor. The final lambda turns each row's name into a test name, so names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Calls, HapticsPlayTest,
    ::testing::Values(PlayCase{"MediumImpactRunsBothMotorsFully",
                               [] { Haptics::PlayPreset(HapticPreset::MediumImpact); },
                               {"play_preset", HapticPreset::MediumImpact, 0.7f, 0.5f, 30},
                               {0.7f, 0.7f, 30}},
                      PlayCase{"RigidImpactIsAllLightMotor",
                               [] { Haptics::PlayPreset(HapticPreset::RigidImpact); },
                               {"play_preset", HapticPreset::RigidImpact, 0.8f, 1.0f, 20},
                               {0.0f, 0.8f, 20}},
                      PlayCase{"DullTransientIsAllHeavyMotor",
                               [] { Haptics::PlayTransient(0.6f, 0.0f); },
                               {"play_transient", std::nullopt, 0.6f, 0.0f, Haptics::kTransientDurationMs},
                               {0.6f, 0.0f, Haptics::kTransientDurationMs}},
                      PlayCase{"QuarterSharpnessHalvesTheLightMotor",
                               [] { Haptics::PlayTransient(1.0f, 0.25f); },
                               {"play_transient", std::nullopt, 1.0f, 0.25f, Haptics::kTransientDurationMs},
                               {1.0f, 0.5f, Haptics::kTransientDurationMs}},
                      PlayCase{"OutOfRangeValuesAreClamped",
                               [] { Haptics::PlayTransient(3.0f, -2.0f); },
                               {"play_transient", std::nullopt, 1.0f, 0.0f, Haptics::kTransientDurationMs},
                               {1.0f, 0.0f, Haptics::kTransientDurationMs}},
                      PlayCase{"NotANumberCountsAsNothing",
                               [] { Haptics::PlayTransient(kNaN, kNaN); },
                               {"play_transient", std::nullopt, 0.0f, 0.0f, Haptics::kTransientDurationMs},
                               {0.0f, 0.0f, Haptics::kTransientDurationMs}}),
    [](const auto& p) { return p.param.name; });

TEST_F(HapticsTest, CallsAreRecordedInOrderWhetherOrNotADeviceTakesThem) {
    std::vector<Pulse> pulses;
    Haptics::PlayPreset(HapticPreset::Selection);  // no device at all
    Haptics::SetDevice(std::make_unique<FakeDevice>(pulses, false));
    Haptics::PlayPreset(HapticPreset::MediumImpact);  // a device that refuses
    Haptics::SetDevice(std::make_unique<FakeDevice>(pulses, true));
    Haptics::PlayTransient(0.5f, 0.5f);

    const auto& calls = Haptics::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].preset, HapticPreset::Selection);
    // A call with no device and a call that the device refuses look the same in the record: kept,
    // with `rumbled` false.
    EXPECT_FALSE(calls[0].rumbled);
    EXPECT_EQ(calls[1].preset, HapticPreset::MediumImpact);
    EXPECT_FALSE(calls[1].rumbled);
    EXPECT_EQ(calls[2].name, "play_transient");
    EXPECT_TRUE(calls[2].rumbled);
    // Two pulses for three calls: the first call had no device to reach, while the refusing device
    // still noted its request.
    EXPECT_EQ(pulses.size(), 2u);
}

TEST_F(HapticsTest, EveryCallIsALineOfThePlayLog) {
    // The fixture installs no device, which is why the log line is expected to say "rumbled"
    // false.
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    Haptics::PlayTransient(0.25f, 1);
    std::vector<nlohmann::json> lines;
    // Each line is parsed on its own, so a record that is broken or spread over several lines
    // makes the parse throw.
    std::istringstream log(engine::testing::ReadText(folder.File("haptics.jsonl")));
    for (std::string line; std::getline(log, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sdk"], "haptics");
    EXPECT_EQ(lines[0]["op"], "play_preset");
    EXPECT_EQ(lines[0]["preset"], "MediumImpact");
    EXPECT_EQ(lines[0]["rumbled"], false);
    EXPECT_EQ(lines[1]["op"], "play_transient");
    // A transient has no preset, and the key is left out instead of being written as null.
    EXPECT_FALSE(lines[1].contains("preset"));
    // 0.25 has an exact binary form, so it survives the way from float to JSON number and can be
    // compared for equality.
    EXPECT_EQ(lines[1]["intensity"], 0.25);
    EXPECT_EQ(lines[1]["duration_ms"], Haptics::kTransientDurationMs);
}

// Uses no fixture, so no engine exists. The call has to return normally and leave the list of
// calls empty.
TEST(HapticsWithoutEngineTest, CallsAreHarmlessAndUnrecorded) {
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    EXPECT_TRUE(Haptics::calls().empty());
}

// The test machine has no controller (SDL's dummy drivers at most): opening must neither fail nor
// stop the calls from being recorded, and nothing may claim to have rumbled.
TEST_F(HapticsTest, TheDesktopDeviceWithoutAControllerOnlyRecords) {
    bool connected = Haptics::OpenDevice();
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    Haptics::PlayTransient(1, 1);
    ASSERT_EQ(Haptics::calls().size(), 2u);
    // Forbids a rumble only when no device was opened, so the test also holds on a machine that
    // does have a controller.
    for (const HapticCall& call : Haptics::calls()) EXPECT_FALSE(call.rumbled && !connected);

    Haptics::CloseDevice();
    EXPECT_FALSE(Haptics::hasDevice());
    Haptics::PlayPreset(HapticPreset::HeavyImpact);
    // After closing, the result no longer depends on the hardware: the call is still recorded, but
    // it cannot have rumbled.
    EXPECT_FALSE(Haptics::calls().back().rumbled);
}

}  // namespace
