/*
 * Reads ISO texts through Clock::FromIso, expects nothing back for dates out of range or malformed
 * ones, and writes the accepted ones again with ToIso to get the same text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Clock.h"

using namespace engine;

namespace {

TEST(ClockTest, IsoTextReadsBackOnlyWithinTheClocksRange) {
    // The rows with "-1" or "-004" have the normal length, so a check of the length alone would
    // let them pass.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"2026-12-30T07:14:06Z", true},  {"1970-01-01T00:00:00Z", true},   {"1700-01-01T00:00:00Z", true},
        {"2261-12-31T23:59:59Z", true},  {"2263-01-01T00:00:00Z", false},  {"9999-12-31T23:59:59Z", false},
        {"1600-01-01T00:00:00Z", false}, {"-004-03-14T09:26:53Z", false},  {"2026-01-01T-1:00:00Z", false},
        {"2026-01-01T00:-1:00Z", false}, {"2026-01-01T00:00:-1Z", false},  {"2026-13-01T00:00:00Z", false},
        {"2026-01-01T00:00:00", false},  {"2026-01-01T00:00:00Zx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> read = Clock::FromIso(c.text);
        EXPECT_EQ(read.has_value(), c.reads);
        // A refused text has no value to dereference.
        if (read) {
            EXPECT_EQ(Clock::ToIso(*read), c.text);
        }
    }
}

}  // namespace
