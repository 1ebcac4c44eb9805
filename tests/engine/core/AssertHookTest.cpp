/*
 * Checks where failed engine assertions go. The fixture installs a handler that notes the message
 * and throws, which turns an assertion into an exception that a test can expect. Handlers nest by
 * scope, and when none is installed, or the handler returns, the process aborts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AssertHook.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A type of its own, so EXPECT_THROW accepts no other runtime_error in its place.
struct CaughtAssert : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A handler that records the message and throws, so the failing call never goes on.
class AssertHookTest : public ::testing::Test {
  protected:
    std::vector<std::string> messages;
    // Declared after messages, which it writes to, and therefore removed before messages is
    // destroyed.
    ScopedAssertHandler catcher{[this](const std::string& message) {
        messages.push_back(message);
        throw CaughtAssert(message);
    }};
};

TEST_F(AssertHookTest, EachProgrammerErrorReachesTheInstalledHandler) {
    EXPECT_THROW(Engine::Current(), CaughtAssert);
    {
        Engine first;
        EXPECT_THROW(Engine second, CaughtAssert);
        EXPECT_EQ(&Engine::Current(), &first);  // the refused engine took nothing over
    }
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{"no current Engine",
                                                  "a second Engine was created while one is current"}));
}

TEST_F(AssertHookTest, TheScopePutsThePreviousHandlerBack) {
    std::optional<std::string> inner;
    {
        ScopedAssertHandler nested([&](const std::string& message) {
            inner = message;
            throw CaughtAssert(message);
        });
        EXPECT_THROW(Engine::Current(), CaughtAssert);
    }
    // The outer handler is back: messages holds one entry, from this call, because the nested
    // handler took the first one.
    EXPECT_THROW(Engine::Current(), CaughtAssert);
    EXPECT_EQ(inner, "no current Engine");
    EXPECT_EQ(messages, (std::vector<std::string>{"no current Engine"}));
}

using AssertHookDeathTest = ::testing::Test;

TEST_F(AssertHookDeathTest, WithoutAHandlerOrWhenItReturnsTheProcessAborts) {
    // This style runs the test binary anew for the child process, which is more reliable than a
    // plain fork when threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Engine::Current(), "engine: no current Engine");
    EXPECT_DEATH(
        {
            ScopedAssertHandler ignoring([](const std::string&) {});
            Engine::Current();
        },
        "engine: no current Engine");
}

}  // namespace
