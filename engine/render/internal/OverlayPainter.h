#pragma once
// Paints the debug overlay's commands (DebugOverlay) over a frame with plain SDL calls: boxes as
// filled rectangles, labels composed from the UI font's glyph coverage into one small texture each.
// Private to the renderer.

#include <SDL.h>

#include <vector>

#include "engine/render/DebugOverlay.h"

namespace engine::render {

// Draws into the renderer's current viewport (the game's view).
void PaintOverlay(SDL_Renderer* renderer, const std::vector<DebugOverlay::Command>& commands);

}  // namespace engine::render
