/*
 * Sends over-long lines through Log::Write and checks the captured text: it is cut to at most
 * Log::kMaxLineBytes, at a UTF-8 character boundary, with the full byte count appended.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(LogTest, ALongLineIsCutAtACharacterBoundaryWithItsFullLengthNoted) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const std::string limit(Log::kMaxLineBytes, 'a');
    // A two-byte character straddles the limit: the cut goes before it.
    const std::string straddling = std::string(Log::kMaxLineBytes - 1, 'a') + "\xC3\xA9" + "tail";
    // The expected totals fix the limit at 4096 bytes: 4096 + 1 = 4097, 50 << 20 = 52428800, and
    // 4095 + 2 + 4 = 4101 for the straddling text.
    const Case cases[] = {
        {"at the limit", limit, limit},
        {"one byte over", limit + "b", limit + "... [cut: 4097 bytes in all]"},
        {"fifty megabytes", std::string(50u << 20, '5'),
         std::string(Log::kMaxLineBytes, '5') + "... [cut: 52428800 bytes in all]"},
        {"inside a character", straddling,
         std::string(Log::kMaxLineBytes - 1, 'a') + "... [cut: 4101 bytes in all]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Log::Write(LogLevel::Warning, c.text);
        ASSERT_EQ(log.Texts().size(), 1u);
        EXPECT_EQ(log.Texts().front(), c.expected);
    }
}

}  // namespace
