#pragma once
// The received-hints flyer: a pill with "You get N" and a light bulb, invisible until shown, and
// the burst that replaces the bulb at a bonus ending.

namespace engine {
class Transform;
}

namespace Tolvarin::Runtime::UI {
class ReceiveHintFX;
}

namespace content {

// "ReceiveHintFX" under `parent` (keep it outside every popup that uses it, over them all), flying
// from `startAnchor` to `endAnchor` unless a caller names other anchors.
Tolvarin::Runtime::UI::ReceiveHintFX* BuildReceiveHintFX(engine::Transform* parent,
                                                         engine::Transform* startAnchor,
                                                         engine::Transform* endAnchor);

}  // namespace content
