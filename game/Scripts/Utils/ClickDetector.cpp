#include "game/Scripts/Utils/ClickDetector.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

namespace {
// Frame times add up in steps that are not exact binary fractions: six frames of 1/60 s read as a
// hair over 0.1 s. The same tolerance as the engine's timed waits.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void ClickDetector::OnMouseDown() {
    if (Brasko::GameUtilities::IsPointerOverUIElement()) return;
    clickPos = engine::Input::mousePosition();
    clickTime = engine::Time::timeAsDouble();
}

void ClickDetector::OnMouseUp() {
    float distance = engine::Vec3::Distance(engine::Input::mousePosition(), clickPos);
    double elapsed = engine::Time::timeAsDouble() - clickTime;
    if (distance > kMaxDistancePixels || elapsed > kMaxSeconds + kTimeTolerance) return;
    clickEvent.Invoke();
}
