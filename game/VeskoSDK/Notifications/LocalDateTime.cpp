/*
 * Converts between instants and local calendar fields, and shifts those fields by pure calendar
 * arithmetic. The time zone is consulted only in FromInstant and ToInstant, so adding a day keeps
 * the clock time even across a daylight-saving change.
 */
#include "game/VeskoSDK/Notifications/LocalDateTime.h"

#include <ctime>

#include <fmt/format.h>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // January and February count as the last months of the previous year, which puts the leap day
    // at the year's end. For 1970-01-01 this gives year 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day) {
    z += 719468;
    // Division is shifted for negative values so that it rounds down, which keeps doe within 0 to
    // 146096.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months are counted from March here, so 10 and 11 become January and February, and the year
    // is moved on by one for them.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

LocalDateTime LocalDateTime::FromInstant(engine::DateTime instant) {
    using namespace std::chrono;
    // Rounds down rather than toward zero, so the fraction is not negative before 1970: -0.25 s
    // becomes second -1 plus 0.75 s.
    const auto whole = floor<seconds>(instant);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            duration_cast<nanoseconds>(instant - whole)};
}

engine::DateTime LocalDateTime::ToInstant() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    return std::chrono::time_point_cast<engine::DateTime::duration>(
        std::chrono::system_clock::from_time_t(t) + fraction);
}

LocalDateTime LocalDateTime::AddDays(int days) const {
    LocalDateTime out = *this;
    CivilFromDays(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + days,
                  out.year, out.month, out.day);
    return out;
}

LocalDateTime LocalDateTime::AddHours(int hours) const {
    const int total = hour + hours;
    // Floor division, so -1 h is 23:00 of the day before.
    const int days = total >= 0 ? total / 24 : -((-total + 23) / 24);
    LocalDateTime out = AddDays(days);
    // From 22:00, adding 5 hours gives total 27, one day and hour 3; from 00:00, -25 gives two
    // days back and hour 23.
    out.hour = total - days * 24;
    return out;
}

LocalDateTime LocalDateTime::StartOfHour() const {
    LocalDateTime out = *this;
    out.minute = 0;
    out.second = 0;
    return out;
}

std::string LocalDateTime::ToText() const {
    // The fraction is cut to milliseconds, not rounded, and no zone offset is written.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", year, month, day, hour, minute, second,
                       std::chrono::duration_cast<std::chrono::milliseconds>(fraction).count());
}
