#pragma once
// A tap on a world object: a press on the object's 2D collider and a release within 0.05 pixels and
// 0.1 seconds of game time raise clickEvent. A press that lands on the UI is ignored (the UI keeps
// the touch); the release does not test the UI again.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/events/EventHandlers.h"

class ClickDetector : public engine::Component, public engine::IColliderPointerHandler {
  public:
    static constexpr float kMaxDistancePixels = 0.05f;
    static constexpr double kMaxSeconds = 0.1;

    engine::Event<> clickEvent;
    // The screen position (pixels) and the game time (seconds, kept in double so the 0.1 s test
    // stays exact late in a run) of the last press taken.
    engine::Vec3 clickPos{};
    double clickTime = 0;

    void OnMouseDown() override;
    void OnMouseUp() override;
};
