#pragma once
// A local civil date-time (the calendar and the wall clock of the device's time zone) with the
// fraction of a second kept, and the calendar arithmetic the reminder schedule needs. Adding days or
// hours works on the civil fields (an hour of 24 is 00:00 of the next day), so a reminder keeps its
// hour of day across daylight-saving changes; converting to an instant asks the time zone once, at
// the end.

#include <chrono>
#include <string>

#include "engine/core/Clock.h"

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::chrono::nanoseconds fraction{0};

    // The instant in the device's time zone.
    static LocalDateTime FromInstant(engine::DateTime instant);
    // The instant this local time names (a time skipped by a clock change moves forward).
    engine::DateTime ToInstant() const;

    LocalDateTime AddDays(int days) const;
    LocalDateTime AddHours(int hours) const;
    // The same time with whole minutes and seconds cleared, the fraction kept.
    LocalDateTime StartOfHour() const;

    // "2027-01-11T15:00:00.250" (milliseconds).
    std::string ToText() const;
    bool operator==(const LocalDateTime&) const = default;
};
