/*
 * Checks that JsonText tells apart valid text, text that is no JSON and text nested too deeply.
 * Parse and Check must agree on the fault for each row, and a refused text gives a discarded
 * value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonText.h"

using namespace engine;

namespace {

// Builds alternating levels, objects at even and arrays at odd positions, and closes them in
// reverse order. Nested(3) gives {"k":[{"k":0}]}.
std::string Nested(int levels, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += i % 2 ? "[" : "{\"k\":";
    text += inner.empty() ? "0" : inner;
    for (int i = levels - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
}

TEST(JsonTextTest, TextNestedPastTheLimitIsRefusedLikeTextThatIsNoJson) {
    using Fault = JsonText::Fault;
    // Depth is reported ahead of a missing end: 100000 open brackets without a close count as
    // TooDeep, not NotJson.
    const struct {
        const char* name;
        std::string text;
        Fault fault;
    } cases[] = {
        {"flat", R"({"a": [1, 2], "b": "c"})", Fault::None},
        {"objects and arrays at the limit", Nested(JsonText::kMaxDepth), Fault::None},
        {"one level more", Nested(JsonText::kMaxDepth + 1), Fault::TooDeep},
        {"a hundred thousand arrays", std::string(100000, '[') + std::string(100000, ']'), Fault::TooDeep},
        {"too deep and unfinished", std::string(100000, '['), Fault::TooDeep},
        {"unfinished", R"({"a": [1, )", Fault::NotJson},
        {"trailing text", "{} x", Fault::NotJson},
        {"empty", "", Fault::NotJson},
        {"bad UTF-8 in a string", "[\"\xC3\x28\"]", Fault::NotJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a fault, so the valid rows also prove that Parse sets it to None.
        JsonText::Fault fault = Fault::NotJson;
        auto json = JsonText::Parse(c.text, &fault);
        EXPECT_EQ(fault, c.fault);
        EXPECT_EQ(json.is_discarded(), c.fault != Fault::None);
        EXPECT_EQ(JsonText::Check(c.text), c.fault);
        if (c.fault == Fault::None) {
            EXPECT_EQ(json, nlohmann::json::parse(c.text));
        }
    }
    EXPECT_EQ(JsonText::Describe(Fault::TooDeep), "nested deeper than 64 levels");
}

}  // namespace
