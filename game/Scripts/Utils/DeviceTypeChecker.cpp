/*
 * Sorts the screen into phone or tablet from its pixel size and density, read afresh on each call.
 */
#include "game/Scripts/Utils/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace Game::Utilities {

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    int longSide = std::max(engine::Screen::width(), engine::Screen::height());
    int shortSide = std::min(engine::Screen::width(), engine::Screen::height());
    // Division drops the remainder: 2400 x 1080 gives 2, a phone at any diagonal, while 1920 x
    // 1080 gives 1 and leaves the choice to the diagonal.
    int ratio = longSide / shortSide;  // whole numbers on purpose: only 2:1 and longer count
    bool phone = DeviceDiagonalSizeInInches() <= kLargestPhoneDiagonalInches || ratio > 1;
    return phone ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    float dpi = engine::Screen::dpi();
    float width = static_cast<float>(engine::Screen::width()) / dpi;
    float height = static_cast<float>(engine::Screen::height()) / dpi;
    return std::sqrt(width * width + height * height);
}

}  // namespace Game::Utilities
