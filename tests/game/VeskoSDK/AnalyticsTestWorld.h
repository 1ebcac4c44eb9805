#pragma once
// A fresh data folder and engine for a test of the advertising layer's analytics and attribution
// (the stand-in test world), with helpers to run frames until something happens and to read what
// the stand-ins received.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/StandInTestWorld.h"
#include "platform/analytics/AnalyticsClient.h"

class AnalyticsTest : public StandInTest {
  protected:
    // Steps frames until `done` holds; fails the test when it does not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        EXPECT_TRUE(done()) << "not reached within " << maxFrames << " frames";
        return done();
    }
    static platform::analytics::AnalyticsClient& client() {
        return platform::analytics::AnalyticsClient::Current();
    }
    static std::vector<platform::analytics::LoggedEvent> Events() { return client().Events(); }
    static size_t Count(const char* op) { return client().recorder().Records(op).size(); }
};

// Parameters in the form the tests write them: text values, and numbers where a revenue value is one.
inline std::vector<platform::analytics::Parameter> Texts(
    std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<platform::analytics::Parameter> out;
    for (const auto& [name, value] : pairs) out.push_back({name, std::string(value)});
    return out;
}
