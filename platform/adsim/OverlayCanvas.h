#pragma once
// What a real SDK draws over the game in the window (its full-screen advert, its consent form): a
// top-most canvas on its own root object that survives scene loads, made of plain rectangles, labels
// and buttons. The backdrop takes every pointer, so nothing of the game under it can be touched.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

namespace platform::adsim {

class OverlayCanvas {
  public:
    // Above every canvas of the game (the drop-down lists sit at 30000).
    static constexpr int kSortingOrder = 32000;

    // A root object `name` kept across scene loads, with a canvas at `sortingOrder` and a full-screen
    // backdrop of `backdrop` (taking every pointer unless not `blocksPointers`); returns the
    // backdrop's rectangle, to build on.
    static engine::RectTransform* Create(const std::string& name, int sortingOrder, engine::Color backdrop,
                                         bool blocksPointers = true);
    static engine::Text* Label(engine::Transform* parent, const std::string& name,
                               const engine::RectDef& rect, const std::string& text, float size,
                               engine::TextAnchor alignment);
    // A button of a plain colour with a centred label (the label's Text is its first child's).
    static engine::Button* TextButton(engine::Transform* parent, const std::string& name,
                                      const engine::RectDef& rect, const std::string& label,
                                      engine::Color color);
};

}  // namespace platform::adsim
