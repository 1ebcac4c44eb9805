#pragma once
// Phone or tablet, from the screen's size in pixels and its density.

#include "game/Scripts/Utils/ENUM_Device_Type.h"

namespace Game::Utilities {

class DeviceTypeChecker {
  public:
    // Phone when the diagonal is at most 6.5 inches or the long side is at least twice the short one.
    static ENUM_Device_Type GetDeviceType();
    static float DeviceDiagonalSizeInInches();

    static constexpr float kLargestPhoneDiagonalInches = 6.5f;
};

}  // namespace Game::Utilities
