#pragma once
// Drawing the UI's own sprites in code: signed distances of simple shapes and a white shape texture
// whose alpha is the shape's coverage, anti-aliased over one pixel. A sprite takes milliseconds to
// draw, so each is drawn once per run (PutOnce) and handed out again from then on.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content::SpriteShapes {

// Coverage of a pixel by a shape whose signed distance (negative inside) is d.
float Coverage(float d);
// Signed distance to a rectangle of half-size `half` with corners rounded by `radius`, centred at 0.
float RoundedBoxDistance(engine::Vec2 p, engine::Vec2 half, float radius);
// Distance to the segment from a to b.
float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);

// A white square texture of `size` pixels with `alpha(p)` at each pixel centre; p is y up with its
// origin at the centre.
std::shared_ptr<engine::Texture> ShapeTexture(int size, const std::function<float(engine::Vec2)>& alpha);
std::shared_ptr<engine::Sprite> ShapeSprite(int size, const std::function<float(engine::Vec2)>& alpha);

// Puts the sprite that `draw` makes into Resources under `name`. Only the run's first call for a name
// draws; later ones put the same sprite back (the resource cache may have been cleared since), so
// building a piece, a card or a popup draws nothing. Main thread only.
void PutOnce(const std::string& name, const std::function<std::shared_ptr<engine::Sprite>()>& draw);
// How many shape textures have been drawn in this run.
int DrawnCount();

}  // namespace content::SpriteShapes
