/*
 * Serves the time from one of two states guarded by a mutex: a frozen instant when one is set,
 * otherwise the system clock plus an offset. The ISO conversions use neither state and work in UTC
 * to whole seconds.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::optional<DateTime> g_frozen;
std::chrono::seconds g_offset{0};
}  // namespace

DateTime Clock::Now() {
    std::lock_guard lock(g_mutex);
    if (g_frozen) return *g_frozen;
    return std::chrono::system_clock::now() + g_offset;
}

void Clock::Freeze(DateTime at) {
    std::lock_guard lock(g_mutex);
    g_frozen = at;
}

// While frozen, only the frozen instant moves and the offset keeps its earlier value.
void Clock::Advance(std::chrono::seconds by) {
    std::lock_guard lock(g_mutex);
    if (g_frozen)
        *g_frozen += by;
    else
        g_offset += by;
}

void Clock::Reset() {
    std::lock_guard lock(g_mutex);
    g_frozen.reset();
    g_offset = std::chrono::seconds{0};
}

std::string Clock::ToIso(DateTime t) {
    // Floor rounds towards the past, so half a second before 1970 gives 23:59:59, not 00:00:00.
    std::time_t secs = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

std::optional<DateTime> Clock::FromIso(const std::string& text) {
    std::tm tm{};
    int consumed = 0;
    // The six fields can match without the final Z, but %n is reached only after it. Comparing the
    // count with the length (20 for "2026-12-30T07:14:06Z") rejects a missing Z and trailing text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size())) {
        return std::nullopt;
    }
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour < 0 ||
        tm.tm_hour > 23 || tm.tm_min < 0 || tm.tm_min > 59 || tm.tm_sec < 0 || tm.tm_sec > 60) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0: 2026-12 becomes 126 and 11.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // The clock counts nanoseconds in 64 bits (about 1678 to 2262): a year outside would overflow.
    using std::chrono::seconds;
    const std::time_t time = timegm(&tm);
    if (time < std::chrono::duration_cast<seconds>(DateTime::duration::min()).count() ||
        time > std::chrono::duration_cast<seconds>(DateTime::duration::max()).count()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(time);
}

}  // namespace engine
