#include "game/Scripts/Utils/FixCamSize.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

float ScreenRatio() {
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

}  // namespace

float FixCamSize::SizeFor(float defaultSize, float ratio) {
    return defaultSize * 1.7777778f * ratio;
}

void FixCamSize::Awake() {
    cam = sceneObject()->GetComponent<engine::Camera>();
    if (engine::Camera* camera = cam.Get()) defaultSize = camera->orthographicSize();
    UpdateCamSize();
}

void FixCamSize::Update() {
    if (ScreenRatio() != appliedRatio_) UpdateCamSize();
}

void FixCamSize::UpdateCamSize() {
    appliedRatio_ = ScreenRatio();
    if (engine::Camera* camera = cam.Get()) camera->SetOrthographicSize(SizeFor(defaultSize, appliedRatio_));
}
