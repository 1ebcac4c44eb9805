/*
 * Turns a span into text by splitting off the sign, then the fraction, days and clock time in
 * whole ticks.
 */
#include "game/Scripts/Utils/Brasko/TimeSpanText.h"

#include <cstdint>

#include <fmt/format.h>

std::string TimeSpanText::Invariant(std::chrono::nanoseconds span) {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    // Division truncates toward zero, so -50 ns becomes 0 ticks and prints "00:00:00" without a
    // sign.
    int64_t ticks = span.count() / 100;
    std::string text;
    // Negated as unsigned so the most negative span does not overflow.
    uint64_t magnitude = static_cast<uint64_t>(ticks);
    if (ticks < 0) {
        text += '-';
        magnitude = 0 - magnitude;
    }
    const uint64_t fraction = magnitude % kTicksPerSecond;
    uint64_t seconds = magnitude / kTicksPerSecond;
    // 90061.5 seconds leave 1 day and 3661 seconds, giving "1.01:01:01.5000000".
    const uint64_t days = seconds / 86400;
    seconds %= 86400;
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}
