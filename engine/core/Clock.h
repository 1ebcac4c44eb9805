#pragma once
// The one source of wall-clock date-time for engine and game code. Tests freeze or move it; nothing
// else reads the system clock directly.

#include <chrono>
#include <optional>
#include <string>

namespace engine {

using DateTime = std::chrono::system_clock::time_point;

class Clock {
  public:
    // Current UTC date-time: the system clock plus any offset, or the frozen value.
    static DateTime Now();
    // Freezes the clock at `at` (tests); Advance moves a frozen or running clock.
    static void Freeze(DateTime at);
    static void Advance(std::chrono::seconds by);
    static void Reset();

    // ISO 8601 UTC with seconds, e.g. "2026-12-30T07:14:06Z"; the form the save store writes.
    static std::string ToIso(DateTime t);
    static std::optional<DateTime> FromIso(const std::string& text);
};

}  // namespace engine
