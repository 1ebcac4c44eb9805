/*
 * Converts lengths between pixels and density-independent units by one shared factor, and derives
 * the banner's size from it.
 */
#include "game/Scripts/Utils/ScreenUtility.h"

#include "engine/render/Screen.h"
#include "game/Scripts/Utils/DeviceTypeChecker.h"

namespace Game::Utilities {
namespace {

// Never zero: the screen reports 160 dpi when the platform gives no density.
float Density() {
    // At 320 dpi the factor is 2, so 1080 pixels are 540 units.
    return engine::Screen::dpi() / ScreenUtility::kBaseDpi;
}

}  // namespace

engine::Vec2 ScreenUtility::ScreenToDPI(engine::Vec2 screenPos) {
    return screenPos / Density();
}

float ScreenUtility::ScreenToDPI(float p) {
    return p / Density();
}

float ScreenUtility::DPIToScreen(float p) {
    return p * Density();
}

engine::Vec2 ScreenUtility::DPIToScreen(engine::Vec2 p) {
    return p * Density();
}

engine::Vec2 ScreenUtility::GetBannerSize() {
    float width = ScreenToDPI(static_cast<float>(engine::Screen::width()));
    bool phone = DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Phone;
    // The shape scales with the width: a phone 360 units wide gets a height of 56.25, a tablet
    // 1092 wide gets 135.
    float height = phone ? width / 320 * 50 : width / 728 * 90;
    return {width, height};
}

float ScreenUtility::HeightOverWidth() {
    // Without the casts, whole-number division would give 0 on a landscape screen.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

}  // namespace Game::Utilities
