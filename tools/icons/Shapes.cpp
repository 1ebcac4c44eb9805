/*
 * Computes signed distances to simple shapes and turns them into pixel coverage.
 */
#include "icons/Shapes.h"

#include <algorithm>
#include <cmath>

namespace icons {

float CircleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

float RoundedRectDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight,
                          float radius) {
    // Folds the point into one quadrant, relative to the corner arc's centre; `radius` must not
    // exceed either half side.
    float qx = std::abs(x - cx) - (halfWidth - radius);
    float qy = std::abs(y - cy) - (halfHeight - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// An edge running through the pixel's centre gives 0.5.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace icons
