/*
 * The two outcomes of the phone-or-tablet check on the screen.
 */
#pragma once

namespace Game::Utilities {

enum class ENUM_Device_Type : int { Tablet = 0, Phone = 1 };

}  // namespace Game::Utilities
