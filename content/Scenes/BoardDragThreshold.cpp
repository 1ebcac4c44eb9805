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
    float viewHeight = camera ? 2 * camera->orthographicSize() : static_cast<float>(engine::Screen::height());
    return worldUnits * static_cast<float>(engine::Screen::height()) / viewHeight;
}

void BoardDragThreshold::Update() {
    if (engine::Screen::height() != appliedHeight) Apply();
}

void BoardDragThreshold::Apply() {
    using Tolvarin::Runtime::UI::MainSceneUIController;
    appliedHeight = engine::Screen::height();
    float pixels = PixelsFor(MainSceneStyle::kDragThresholdShare * MainSceneUIController::kDragStartDistance);
    engine::EventSystem::Get().SetDragThreshold(std::max(1.0f, pixels));
}

}  // namespace content
