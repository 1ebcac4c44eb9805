/*
 * Formats countdowns, measures UI elements in world space, draws random points and weighted
 * indices, orders siblings by position and copies textures at a new size. The functions keep no
 * state of their own, but the random ones advance the engine's shared stream. GetRandomNumber only
 * feeds a draw to IndexOfDraw, which makes the choice, and the Resize that takes a scale works out
 * pixel sizes and leaves the checks and the copy to the other one.
 */
#include "game/Scripts/Utils/Brasko/GameUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"

namespace {

// At least two digits, a minus sign in front of negative values ("-05").
std::string TwoDigits(int64_t v) {
    // The 64-bit parameter lets even the smallest int be negated without overflow.
    return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v);
}

}  // namespace

std::string GameUtils::TimeToText(int time) {
    return TwoDigits(time / 60) + " : " + TwoDigits(time % 60);
}

engine::Rect GameUtils::GetWorldRect(const engine::RectTransform* element) {
    if (!element) return {};
    std::array<engine::Vec3, 4> corners = element->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

engine::Vec2 GameUtils::RandomizeOnCircle() {
    float x = engine::Random::Range(-1.0f, 1.0f);
    // Solves x² + y² = 1, so x = 0.6 gives y = 0.8; the max keeps rounding from handing sqrt a
    // negative number. A second draw then picks the upper or lower half.
    float y = std::sqrt(std::max(0.0f, 1 - x * x));
    if (!(engine::Random::Value() > 0.5f)) y = -y;
    return {x, y};
}

int GameUtils::GetRandomNumber() {
    return IndexOfDraw(engine::Random::Value());
}

int GameUtils::IndexOfDraw(double v) {
    double sum = 0;
    // A draw of 0.5 passes 0.25 and 0.47 and stops at 0.65, index 2.
    for (size_t i = 0; i < probabilities.size(); ++i) {
        sum += probabilities[i];
        if (sum >= v) return static_cast<int>(i);
    }
    // Only a draw outside 0..1 (or NaN) gets here; the last index keeps callers in range.
    engine::Log::Error("Error in probability calculation");
    return static_cast<int>(probabilities.size()) - 1;
}

void GameUtils::SortChildByPositionY(engine::Transform* trans) {
    if (!trans) return;
    std::vector<std::pair<engine::Vec3, engine::Transform*>> byPosition;
    // Positions and children are copied first because SetSiblingIndex reorders the list being
    // read.
    for (engine::Transform* child : trans->children()) byPosition.emplace_back(child->position(), child);
    std::stable_sort(byPosition.begin(), byPosition.end(), [](const auto& a, const auto& b) {
        if (a.first.y != b.first.y) return a.first.y > b.first.y;
        return a.first.x > b.first.x;
    });
    // Ascending order matters: placing a child at i leaves those already at 0 to i - 1 where they
    // are.
    for (size_t i = 0; i < byPosition.size(); ++i) byPosition[i].second->SetSiblingIndex(static_cast<int>(i));
}

std::shared_ptr<engine::Texture> GameUtils::Resize(const engine::Texture* texture2D, int targetX,
                                                   int targetY) {
    if (!texture2D || targetX < 1 || targetY < 1) {
        engine::Log::Warning("GameUtils: cannot resize {} to {} x {}", texture2D ? "a texture" : "no texture",
                             targetX, targetY);
        return nullptr;
    }
    return texture2D->CopyScaled(targetX, targetY);
}

std::shared_ptr<engine::Texture> GameUtils::Resize(const engine::Texture* texture2D, float scale) {
    if (!texture2D) return Resize(texture2D, 0, 0);
    // No texture is drawn larger; a wild scale must not allocate gigabytes.
    static constexpr double kLargestSide = 16384;
    // Clamped before the cast, since converting an out-of-range double to int is undefined. NaN,
    // negative scales and results under one pixel become 0, which the other Resize refuses.
    auto scaled = [scale](int size) {
        double v = std::trunc(static_cast<double>(size) * scale);
        return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, 0.0, kLargestSide));
    };
    return Resize(texture2D, scaled(texture2D->width()), scaled(texture2D->height()));
}
