#pragma once
// Game helpers: countdown text, world rectangles of UI elements, random placements and picks,
// sibling order by position, texture copies. Random draws use the engine-wide stream. Main thread
// only.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class RectTransform;
class Texture;
class Transform;
}  // namespace engine

class GameUtils {
  public:
    // The odds GetRandomNumber draws from, by index.
    static constexpr std::array<float, 8> probabilities{0.25f, 0.22f, 0.18f, 0.15f,
                                                        0.10f, 0.05f, 0.03f, 0.02f};

    // Minutes and seconds, at least two digits each, joined by " : ": 65 gives "01 : 05", 6000 gives
    // "100 : 00" (minutes do not wrap into hours).
    static std::string TimeToText(int time);
    // The element's rectangle in world space: from its bottom-left to its top-right world corner.
    static engine::Rect GetWorldRect(const engine::RectTransform* element);
    // A point on the unit circle with a uniform x (so fewer points near x = ±1 than a uniform angle
    // would give).
    static engine::Vec2 RandomizeOnCircle();
    // An index drawn with the odds of `probabilities`. Sums run in double; a draw the sums fall short
    // of gives the last index, with the error line "Error in probability calculation".
    static int GetRandomNumber();
    // The index GetRandomNumber gives for the draw `v`: the first whose running sum reaches it.
    static int IndexOfDraw(double v);
    // Orders the children of `trans` top to bottom by world y (ties: right to left) as their
    // sibling indices.
    static void SortChildByPositionY(engine::Transform* trans);
    // A new texture of targetX by targetY holding `texture2D` scaled; null for a null texture or a
    // size below one pixel.
    static std::shared_ptr<engine::Texture> Resize(const engine::Texture* texture2D, int targetX,
                                                   int targetY);
    // The size multiplied by `scale`, truncated to whole pixels.
    static std::shared_ptr<engine::Texture> Resize(const engine::Texture* texture2D, float scale);

    // A copy of the list in random order (Fisher-Yates); the input is unchanged.
    template <typename T>
    static std::vector<T> RandomizeListOrder(const std::vector<T>& inputList) {
        std::vector<T> list(inputList);
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(n)], list[static_cast<size_t>(k)]);
        }
        return list;
    }
};
