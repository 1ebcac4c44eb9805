/*
 * Runs actions against a fresh handler and compares the calls recorded in Haptics::calls() with an
 * expected list, so both the number and the order of calls count. The list is shared by the whole
 * process, so the expectations hold only if it is empty when a test starts.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "game/Managers/Fx/AudioServicesFixture.h"
#include "game/Scripts/Managers/Fx/VibrationHandler.h"
#include "platform/haptics/Haptics.h"

namespace {

using fx_test::AudioServicesTest;
using platform::haptics::HapticCall;
using platform::haptics::HapticPreset;
using platform::haptics::Haptics;
using Tolvarin::Manager::VibrationHandler;

struct VibrationCase {
    const char* name;
    bool vibrateOn;
    std::function<void(VibrationHandler&)> act;
    std::vector<std::optional<HapticPreset>> played;  // preset per recorded call; empty: a transient
};

// GoogleTest finds this overload by argument lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const VibrationCase& c, std::ostream* os) {
    *os << c.name;
}

class VibrationPlayTest : public AudioServicesTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(VibrationPlayTest, PlaysWhatTheSwitchAllows) {
    const VibrationCase& c = GetParam();
    VibrationHandler vibration;
    vibration.SetVibrateOn(c.vibrateOn);

    c.act(vibration);

    std::vector<std::optional<HapticPreset>> played;
    for (const HapticCall& call : Haptics::calls()) played.push_back(call.preset);
    EXPECT_EQ(played, c.played);
}

auto Medium = [](VibrationHandler& v) { v.Haptic(HapticPreset::MediumImpact); };
auto Transient = [](VibrationHandler& v) { v.TransientHaptic(0.3f, 0.9f); };

INSTANTIATE_TEST_SUITE_P(
    Cases, VibrationPlayTest,
    ::testing::Values(VibrationCase{"PresetPlays", true, Medium, {HapticPreset::MediumImpact}},
                      VibrationCase{"TransientPlays", true, Transient, {std::nullopt}},
                      VibrationCase{"OffBlocksThePreset", false, Medium, {}},
                      VibrationCase{"OffBlocksTheTransient", false, Transient, {}},
                      VibrationCase{"BackOnPlaysAgain",
                                    false,
                                    [](VibrationHandler& v) {
                                        // This call comes while the switch is off and must be
                                        // dropped, not held back: only the call after
                                        // SetVibrateOn(true) is recorded, so one entry is
                                        // expected, not two.
                                        Medium(v);
                                        v.SetVibrateOn(true);
                                        Medium(v);
                                    },
                                    {HapticPreset::MediumImpact}}),
    [](const auto& p) { return p.param.name; });

TEST_F(AudioServicesTest, ATransientKeepsItsIntensityAndSharpness) {
    VibrationHandler vibration;
    // The switch is not touched here, so the test also relies on a new handler starting switched
    // on.
    vibration.TransientHaptic(0.3f, 0.9f);
    // ASSERT rather than EXPECT, because indexing an empty list below would be undefined
    // behaviour.
    ASSERT_EQ(Haptics::calls().size(), 1u);
    EXPECT_FLOAT_EQ(Haptics::calls()[0].intensity, 0.3f);
    EXPECT_FLOAT_EQ(Haptics::calls()[0].sharpness, 0.9f);
}

}  // namespace
