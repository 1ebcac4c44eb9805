/*
 * Checks how the text held by a ConfigValue reads as a number, a boolean and plain text, with
 * tables in which an empty optional means the conversion must throw AnalyticsError.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/ConfigValue.h"

using platform::analytics::AnalyticsError;
using platform::analytics::ConfigValue;
using platform::analytics::ValueSource;

namespace {

TEST(ConfigValueTest, NumbersReadOnlyWhenTheWholeTextIsANumber) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"45.5", 45.5},
        {"120", 120},
        {"-2", -2},
        {"1e3", 1000},
        {"0.0012", 0.0012},
        {"abc", std::nullopt},
        {"45,5", std::nullopt},
        {"45.5s", std::nullopt},
        {" 45", std::nullopt},
        {"", std::nullopt},
    };
    // Partial matches count as failures: "45.5s" must throw instead of reading as 45.5, and " 45"
    // must throw because of its leading space.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        ConfigValue value(ValueSource::Remote, text);
        if (expected)
            EXPECT_DOUBLE_EQ(value.AsDouble(), *expected);
        else
            EXPECT_THROW(value.AsDouble(), AnalyticsError);
        // Read after the numeric attempt, so a conversion that threw must leave the text readable
        // and unchanged.
        EXPECT_EQ(value.AsString(), text);
    }
}

TEST(ConfigValueTest, BooleansReadFromTrueFalseOneAndZeroInAnyCase) {
    const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
        {"true", true}, {"TRUE", true},        {"1", true},        {"false", false},    {"False", false},
        {"0", false},   {"yes", std::nullopt}, {"", std::nullopt}, {"2", std::nullopt},
    };
    // "yes" and "2" must throw instead of counting as true, and empty text must throw instead of
    // reading as false.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        ConfigValue value(ValueSource::Remote, text);
        if (expected)
            EXPECT_EQ(value.AsBool(), *expected);
        else
            EXPECT_THROW(value.AsBool(), AnalyticsError);
    }
}

}  // namespace
