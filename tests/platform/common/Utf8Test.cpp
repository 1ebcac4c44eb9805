/*
 * Checks the repair of ill-formed UTF-8 against a table, together with the validity test that has
 * to agree with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/common/Utf8.h"

namespace {

using platform::Utf8;

TEST(Utf8Test, EachIllFormedSequenceBecomesOneReplacementCharacter) {
    // U+FFFD, the replacement character, written as its three UTF-8 bytes.
    const std::string r = "\xEF\xBF\xBD";
    // A cut-off but so far correct start such as E2 82 becomes one replacement, while the
    // surrogate ED A0 80 becomes three, because A0 cannot follow ED and each byte then fails
    // alone.
    const struct {
        const char* name;
        std::string text, repaired;
    } cases[] = {
        {"ASCII", "plain text", "plain text"},
        {"every length", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xA7", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xA7"},
        {"a lone continuation byte", "a\x80z", "a" + r + "z"},
        {"a lead byte cut short at the end", "ab\xE2\x82", "ab" + r},
        {"a lead byte followed by ASCII", "\xC3(", r + "("},
        {"an overlong form", "\xC0\xAF", r + r},
        {"an overlong three-byte form", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"a byte never used", "\xFF\xFE", r + r},
        {"the largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Repaired(c.text), c.repaired);
        // Text is valid exactly when repairing it changes nothing.
        EXPECT_EQ(Utf8::IsValid(c.text), c.text == c.repaired);
        EXPECT_TRUE(Utf8::IsValid(Utf8::Repaired(c.text)));
    }
}

}  // namespace
