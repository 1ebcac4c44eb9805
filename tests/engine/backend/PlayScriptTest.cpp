/*
 * Checks the play script parser from both sides. One table runs single valid lines through ParseOk
 * and compares the resulting command field by field; the other gives broken scripts to
 * PlayScript::Parse and compares the line number and part of the message. Parse and Load return a
 * variant that holds either a script or a PlayScriptError, so a test first finds out which one it
 * got. The remaining tests cover line counting, key names and the two errors that Load reports
 * without a line number.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/play/PlayScript.h"

using namespace engine;

namespace {

// Parses a source that is expected to be valid. On an error it records a failure without ending
// the test and returns the parse of an empty source, so the caller goes on with a script that
// lacks the expected commands. Callers must therefore assert the command count before they index
// into commands(). The empty source has to parse, otherwise std::get throws here.
PlayScript ParseOk(const std::string& source) {
    auto parsed = PlayScript::Parse(source, "s.play");
    if (auto* err = std::get_if<PlayScriptError>(&parsed)) {
        ADD_FAILURE() << source << " -> " << err->line << ": " << err->message;
        return std::get<PlayScript>(PlayScript::Parse("", "s.play"));
    }
    return std::get<PlayScript>(parsed);
}

// One valid line and the command expected from it. Values that the parser fills in by itself
// belong in numbers too, as with the 0.3 of a drag written without seconds.
struct GoodLine {
    std::string line;
    PlayOp op;
    std::vector<std::string> paths;
    std::vector<double> numbers;
    std::string text;
};

class PlayScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(PlayScriptGoodLine, ParsesIntoItsCommand) {
    const GoodLine& c = GetParam();
    PlayScript script = ParseOk(c.line);
    // This has to be an ASSERT: after a failed parse the script is empty, and reading
    // commands()[0] would be out of bounds.
    ASSERT_EQ(script.commands().size(), 1u);
    const PlayCommand& cmd = script.commands()[0];
    EXPECT_EQ(cmd.op, c.op);
    std::vector<std::string> paths;
    // Paths are compared by their text, which lets the table hold plain strings. text() must give
    // back wildcards and indexes as written, for instance "S/Canvas/Button[2]".
    for (const auto& p : cmd.paths) paths.push_back(p.text());
    EXPECT_EQ(paths, c.paths);
    // The doubles are compared exactly, so the parser has to arrive at the same value as the C++
    // literal, 0.3 and 1300.5 included.
    EXPECT_EQ(cmd.numbers, c.numbers);
    EXPECT_EQ(cmd.text, c.text);
}

// Numbers follow the order of the words, with a default added last: "drag-to S/A -20 1300.5" gives
// {-20, 1300.5, 0.3}. Coordinates may be negative, while 0 is accepted for frames and time-scale.
// The tap row shows that blanks around and between words do not count.
INSTANTIATE_TEST_SUITE_P(
    Commands, PlayScriptGoodLine,
    ::testing::Values(
        GoodLine{"wait 1.5", PlayOp::Wait, {}, {1.5}, ""}, GoodLine{"frames 0", PlayOp::Frames, {}, {0}, ""},
        GoodLine{"press S/A", PlayOp::Press, {"S/A"}, {}, ""},
        GoodLine{"release", PlayOp::Release, {}, {}, ""},
        GoodLine{"  tap   S/Canvas/Button[2]  ", PlayOp::Tap, {"S/Canvas/Button[2]"}, {}, ""},
        // A drag without seconds takes the default.
        GoodLine{"drag S/A S/*/B", PlayOp::Drag, {"S/A", "S/*/B"}, {0.3}, ""},
        GoodLine{"drag S/A S/B 1", PlayOp::Drag, {"S/A", "S/B"}, {1}, ""},
        GoodLine{"drag-to S/A -20 1300.5", PlayOp::DragTo, {"S/A"}, {-20, 1300.5, 0.3}, ""},
        GoodLine{"hold S/A 0.8", PlayOp::Hold, {"S/A"}, {0.8}, ""},
        GoodLine{"pointer 10 20", PlayOp::Pointer, {}, {10, 20}, ""},
        GoodLine{"down", PlayOp::Down, {}, {}, ""}, GoodLine{"up", PlayOp::Up, {}, {}, ""},
        GoodLine{"expect-active \"S/Main Camera\"", PlayOp::ExpectActive, {"S/Main Camera"}, {}, ""},
        GoodLine{"expect-inactive */B[0]", PlayOp::ExpectInactive, {"*/B[0]"}, {}, ""},
        // TEXT is the rest of the line as written (inner blanks kept, a '#' is not a comment)...
        GoodLine{
            "expect-text S/L Clicked  2 times #1", PlayOp::ExpectText, {"S/L"}, {}, "Clicked  2 times #1"},
        // ...or exactly the quoted text, blanks, quotes and the empty text included.
        GoodLine{"expect-text S/L \" a \\\"b\\\" \"", PlayOp::ExpectText, {"S/L"}, {}, " a \"b\" "},
        GoodLine{"expect-text S/L \"\"", PlayOp::ExpectText, {"S/L"}, {}, ""},
        GoodLine{"expect-log Scene loaded", PlayOp::ExpectLog, {}, {}, "Scene loaded"},
        GoodLine{"screenshot out/shot 1.png", PlayOp::Screenshot, {}, {}, "out/shot 1.png"},
        GoodLine{"quit", PlayOp::Quit, {}, {}, ""}, GoodLine{"pause", PlayOp::Pause, {}, {}, ""},
        GoodLine{"resume", PlayOp::Resume, {}, {}, ""},
        GoodLine{"time-scale 0", PlayOp::TimeScale, {}, {0}, ""},
        GoodLine{"type héllo world", PlayOp::Type, {}, {}, "héllo world"},
        GoodLine{"key Escape", PlayOp::Key, {}, {}, ""},
        GoodLine{"action consent-answer  consent", PlayOp::Action, {}, {}, "consent-answer  consent"}));

TEST(PlayScriptTest, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    PlayScript script = ParseOk("# a comment\n\n   \ttap S/A\r\n  # indented comment\nwait 1\n");
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].line, 3);
    EXPECT_EQ(script.commands()[1].line, 5);
    // Where joins the name given to Parse, the line of the command and the message.
    EXPECT_EQ(script.Where(script.commands()[1], "boom"), "s.play:5: boom");
}

// Two names may lead to one key: "ENTER" and "Return" both give Return, "back" and "escape" both
// give Escape.
TEST(PlayScriptTest, KeyNamesIgnoreCaseAndEnterIsReturn) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    for (Case c :
         {Case{"escape", KeyCode::Escape}, Case{"ENTER", KeyCode::Return}, Case{"Return", KeyCode::Return},
          Case{"Backspace", KeyCode::Backspace}, Case{"back", KeyCode::Escape}, Case{"End", KeyCode::End}}) {
        auto key = PlayScript::KeyFromName(c.name);
        // The test must stop here when the name is unknown, because the next line dereferences the
        // result.
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
    }
    // An unknown name gives an empty result and no substitute key; the script "key F13" is refused
    // in the table below.
    EXPECT_FALSE(PlayScript::KeyFromName("F13"));
}

// A script that must be refused, with the place and part of the text of the expected error.
struct BadScript {
    std::string source;
    // Counted from 1. It is 0 when the error concerns the script as a whole, as with one that
    // exceeds kMaxBytes.
    int line;
    std::string fragment;  // in the message
};

class PlayScriptBadLine : public ::testing::TestWithParam<BadScript> {};

TEST_P(PlayScriptBadLine, IsRefusedNamingItsLine) {
    const BadScript& c = GetParam();
    auto parsed = PlayScript::Parse(c.source, "s.play");
    auto* err = std::get_if<PlayScriptError>(&parsed);
    // err is null when the script was accepted, so the test ends here before the pointer is used.
    ASSERT_TRUE(err) << c.source;
    EXPECT_EQ(err->line, c.line);
    // Looking for a fragment lets a row check the part that matters, such as the quoted word,
    // without fixing the full wording.
    EXPECT_NE(err->message.find(c.fragment), std::string::npos) << err->message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlayScriptBadLine,
    ::testing::Values(
        BadScript{"tapp S/A", 1, "unknown command 'tapp'"},
        BadScript{"wait 1\n\nwait", 3, "too few words (wait SECONDS)"},
        BadScript{"wait -1", 1, "'-1' is not a number of 0 or more"},
        BadScript{"wait soon", 1, "not a number"}, BadScript{"wait nan", 1, "not a number"},
        BadScript{"frames 2.5", 1, "not a whole number"}, BadScript{"tap S/A S/B", 1, "too many words"},
        BadScript{"release now", 1, "too many words"}, BadScript{"drag S/A S/B 0", 1, "above 0"},
        BadScript{"drag S/A", 1, "too few words"}, BadScript{"pointer 1", 1, "too few words"},
        BadScript{"pointer 1 y", 1, "'y' is not a number"}, BadScript{"time-scale -2", 1, "0 or more"},
        BadScript{"key F13", 1, "unknown key 'F13'"}, BadScript{"type", 1, "text is missing"},
        BadScript{"action", 1, "text is missing"}, BadScript{"expect-text S/A", 1, "text is missing"},
        BadScript{"expect-text S/A \"open", 1, "quote is not closed"},
        BadScript{"expect-text S/A \"a\" b", 1, "after the closing quote"},
        BadScript{"tap \"S/A\"x", 1, "closing quote must end its word"},
        BadScript{"screenshot", 1, "text is missing"},
        // Paths are checked before the script runs, too.
        BadScript{"tap Canvas", 1, "names a scene but no object"}, BadScript{"tap S//A", 1, "empty name"},
        BadScript{"tap S/A[x]", 1, "[index]"}, BadScript{"tap S/A[-1]", 1, "[index]"},
        BadScript{"tap S/A[1", 1, "closing ']'"}, BadScript{"tap S[0]/A", 1, "scene, which takes no [index]"},
        BadScript{"tap S/A]b", 1, "stray bracket"},
        BadScript{"wait 1\ntype " + std::string(PlayScript::kMaxLineBytes, 'x'), 2,
                  "line is longer than 4096 bytes"},
        BadScript{"wait 1\n" + std::string(PlayScript::kMaxBytes, '#'), 0,
                  "script is longer than 1048576 bytes"}));

// Describe leaves the number out when the line is 0: the result is "x.play: cannot read the
// script", with no ":0:" in between.
TEST(PlayScriptTest, LoadReportsAFileThatCannotBeRead) {
    auto parsed = PlayScript::Load("/nonexistent/folder/x.play");
    auto* err = std::get_if<PlayScriptError>(&parsed);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->line, 0);
    EXPECT_EQ(PlayScript::Describe(*err, "x.play"), "x.play: cannot read the script");
}

// The device never reaches an end of file, so Load has to limit how much it reads. Waiting for the
// end before checking the size would keep this test from ever finishing.
TEST(PlayScriptTest, AScriptFromAnEndlessDeviceStopsAtTheSizeLimit) {
    auto parsed = PlayScript::Load("/dev/zero");
    auto* err = std::get_if<PlayScriptError>(&parsed);
    ASSERT_TRUE(err);
    EXPECT_EQ(PlayScript::Describe(*err, "/dev/zero"), "/dev/zero: the script is longer than 1048576 bytes");
}

}  // namespace
