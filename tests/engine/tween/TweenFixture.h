#pragma once
// A fresh engine per test, stepped with a fixed frame, and a recorder for callback order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

class TweenTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.1f;
    Engine engine;
    std::vector<std::string> calls;

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // A callback that records `name`.
    auto Record(std::string name) {
        return [this, name = std::move(name)] { calls.push_back(name); };
    }
    TweenManager& manager() { return TweenManager::Current(); }
};

// Names parameterised cases after their `name` field.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace engine::testing
