/*
 * Compares the label's layout count with the last one it bent, late in each frame, and bends again
 * when they differ.
 */
#include "content/Demo/WarpOnLayout.h"

#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/WarpText.h"

namespace content {

void WarpOnLayout::Start() {
    text_ = GetComponent<engine::Text>();
    warp_ = GetComponent<WarpText>();
    Bend();
}

void WarpOnLayout::LateUpdate() {
    engine::Text* text = text_.Get();
    if (text && text->layoutCount() != seenLayouts_) Bend();
}

void WarpOnLayout::Bend() {
    engine::Text* text = text_.Get();
    WarpText* warp = warp_.Get();
    if (!text || !warp) return;
    warp->Wrap();
    // Read after Wrap, so a layout made during the bend counts as seen and does not set off
    // another.
    seenLayouts_ = text->layoutCount();
}

}  // namespace content
