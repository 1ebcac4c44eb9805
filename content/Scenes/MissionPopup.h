#pragma once
// The mission screens of the main scene: the mission bar on the board's top edge (it slides down
// from above the screen), the mission popups (offer, complete, failed) over everything else, the
// received-hints flyer the complete popup sends, and the bridge from the mission service on the UI
// root. The bar is built before the other popups, so they cover it; the popups after them.

namespace engine {
class RectTransform;
}
namespace Tolvarin::Runtime::UI::Mission {
class MissionBar;
}

namespace content {

// "MissionBar", hidden, and its off-screen anchor.
Tolvarin::Runtime::UI::Mission::MissionBar* BuildMissionBar(engine::RectTransform* canvas);
// "MissionUIHandler", hidden, its flyer, and the bridge on `canvas` (the UI root with the queue).
void BuildMissionPopups(engine::RectTransform* canvas, Tolvarin::Runtime::UI::Mission::MissionBar* bar);

}  // namespace content
