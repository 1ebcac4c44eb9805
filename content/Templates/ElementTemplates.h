#pragma once
// Templates of the board's element views: the piece, the card of the discovered list, a preview icon
// of the merge feedback, and the drop-target ring. Each copy is a fresh build named as the template.

#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace Tolvarin::Runtime::UI {
class TargetBubble;
}

namespace content {

// "ElementEntity": a tile with the icon on it and a glow behind (a FadeGroup and an ElementEntity
// at the root; the tile pulses while highlighted).
const engine::Template& ElementPieceTemplate();
// "ElementCard": a themed panel with the tile, the icon and the name (an ElementCard at the root).
// The card fills whatever cell it is given.
const engine::Template& ElementCardTemplate();
// "PreviewIcon": one icon image for MergeResultFX.
const engine::Template& PreviewIconTemplate();
// The ring that marks the drop target, hidden, under `parent`.
Tolvarin::Runtime::UI::TargetBubble* BuildTargetBubble(engine::Transform* parent);

}  // namespace content
