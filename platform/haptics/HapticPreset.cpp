#include "platform/haptics/HapticPreset.h"

#include <array>

namespace platform::haptics {
namespace {

struct PresetRow {
    std::string_view name;
    HapticPattern pattern;
};

// Indexed by HapticPreset. Notifications last longer than impacts so they read as a message rather
// than a touch; rigid impacts are the sharpest, soft ones the dullest.
constexpr std::array<PresetRow, 9> kPresets{{
    {"Selection", {0.40f, 0.80f, 15}},
    {"Success", {0.60f, 0.50f, 60}},
    {"Warning", {0.80f, 0.60f, 80}},
    {"Failure", {1.00f, 0.40f, 120}},
    {"LightImpact", {0.40f, 0.50f, 20}},
    {"MediumImpact", {0.70f, 0.50f, 30}},
    {"HeavyImpact", {1.00f, 0.50f, 40}},
    {"RigidImpact", {0.80f, 1.00f, 20}},
    {"SoftImpact", {0.60f, 0.10f, 40}},
}};

}  // namespace

HapticPattern PatternOf(HapticPreset preset) {
    auto index = static_cast<size_t>(preset);
    return index < kPresets.size() ? kPresets[index].pattern : HapticPattern{};
}

std::string_view PresetName(HapticPreset preset) {
    auto index = static_cast<size_t>(preset);
    return index < kPresets.size() ? kPresets[index].name : "Unknown";
}

}  // namespace platform::haptics
