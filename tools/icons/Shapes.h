#pragma once
// Anti-aliased shape coverage from signed distances: 1 well inside, 0 well outside, a one-pixel ramp
// across the edge. Coordinates are pixel centres (x + 0.5, y + 0.5).

namespace icons {

// Signed distance to a circle's edge (negative inside).
float CircleDistance(float x, float y, float cx, float cy, float radius);
// Signed distance to the edge of a rounded rectangle centred at (cx, cy).
float RoundedRectDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight,
                          float radius);
// Coverage of a pixel by a shape whose signed distance at the pixel's centre is `distance`.
float Coverage(float distance);

}  // namespace icons
