/*
 * Converts the drag distance from world units to pixels each frame and tells the event system when
 * the result changes.
 */
#include "content/Scenes/BoardDragThreshold.h"

#include <algorithm>

#include "content/Scenes/MainSceneStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"

namespace content {

float BoardDragThreshold::PixelsFor(float worldUnits) {
    const engine::Camera* camera = engine::Camera::main();
    // orthographicSize is half the view's height: at size 5, 0.5 units on a 1920 pixel screen are
    // 96 pixels. Without a camera the heights cancel out and worldUnits comes back unchanged.
    float viewHeight = camera ? 2 * camera->orthographicSize() : static_cast<float>(engine::Screen::height());
    return worldUnits * static_cast<float>(engine::Screen::height()) / viewHeight;
}

void BoardDragThreshold::Update() {
    Apply();
}

void BoardDragThreshold::Apply() {
    using Tolvarin::Runtime::UI::MainSceneUIController;
    // The screen's size and the camera's both change how many pixels a world unit is.
    float pixels = PixelsFor(MainSceneStyle::kDragThresholdShare * MainSceneUIController::kDragStartDistance);
    if (pixels == appliedPixels) return;
    appliedPixels = pixels;
    engine::EventSystem::Get().SetDragThreshold(std::max(1.0f, pixels));
}

}  // namespace content
