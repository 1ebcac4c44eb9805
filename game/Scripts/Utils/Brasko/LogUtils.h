#pragma once
// A log that writes nothing: the game's older code logs through it, and that logging is switched off.

#include <string_view>

class LogUtils {
  public:
    static void Log(std::string_view /*message*/) {}
    static void Warning(std::string_view /*message*/) {}
    static void Error(std::string_view /*message*/) {}
};
