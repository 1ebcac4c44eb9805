/*
 * Compares the text helpers of StringUtility with literal results. Title casing and rich-text
 * wrapping are table-driven, while the percent texts are also checked for identity, because
 * repeated calls must return the same stored string.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/Scripts/Utils/Brasko/StringUtility.h"

namespace {

struct TitleCase {
    const char* input;
    const char* expected;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.input;
}

class ToTitleCaseTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ToTitleCaseTest, UpperCasesTheFirstLetterOfEachWord) {
    EXPECT_EQ(StringUtility::ToTitleCase(GetParam().input), GetParam().expected);
}

// A letter after a space, hyphen, bracket, opening quote or digit starts a word, but an apostrophe
// inside a word does not: DRAGON'S becomes Dragon's. Capitals are lowered even in TNT, and the two
// bytes of the accented letter pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToTitleCaseTest,
    ::testing::Values(TitleCase{"fIRE wATER", "Fire Water"}, TitleCase{"", ""}, TitleCase{"TNT", "Tnt"},
                      TitleCase{"steam", "Steam"}, TitleCase{"  two  spaces ", "  Two  Spaces "},
                      TitleCase{"salt-water", "Salt-Water"}, TitleCase{"(mud)", "(Mud)"},
                      TitleCase{"DRAGON'S BREATH", "Dragon's Breath"}, TitleCase{"'quoted'", "'Quoted'"},
                      TitleCase{"b2 bomber", "B2 Bomber"}, TitleCase{"3d print", "3D Print"},
                      TitleCase{"caf\xC3\xA9 OLE", "Caf\xC3\xA9 Ole"}));

// Holds the finished result, so the helpers run while the parameters are built and the test body
// just compares.
struct WrapCase {
    std::string actual;
    const char* expected;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.expected;
}

class RichTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(RichTextTest, WrapsInTheRendererTags) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Channels are clamped and then rounded, and alpha is dropped. 0.5 gives 127.5 and so 80 in hex, 2
// gives FF, -1 gives 00, and 0.0039 gives 0.99 and so 01.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(WrapCase{StringUtility::ToColorString("Fire", "red"), "<color=red>Fire</color>"},
                      WrapCase{StringUtility::ToColorString("Fire", engine::Color{1, 0.5f, 0, 0.2f}),
                               "<color=#FF8000>Fire</color>"},
                      WrapCase{StringUtility::ToColorString("x", engine::Color{2, -1, 0.0039f, 1}),
                               "<color=#FF0001>x</color>"},
                      WrapCase{StringUtility::ToLinkString("here", "id"), "<link=id>here</link>"},
                      WrapCase{StringUtility::ToUnderlinedString("u"), "<u>u</u>"},
                      WrapCase{StringUtility::ToItalicString("i"), "<i>i</i>"},
                      WrapCase{StringUtility::ToBoldString("b"), "<b>b</b>"},
                      WrapCase{StringUtility::ToStrikethought("s"), "<s>s</s>"}));

TEST(StringUtilityTest, PercentTextsAreMadeOnce) {
    // Must be bound by reference, since a copy would have an address of its own and the identity
    // check would fail.
    const std::string& first = StringUtility::ToPercentString(42);
    EXPECT_EQ(first, "42%");
    EXPECT_EQ(&StringUtility::ToPercentString(42), &first);
    EXPECT_EQ(StringUtility::ToPercentString(-5), "-5%");
}

}  // namespace
