/*
 * Rescales from the size stored at creation, not from the camera's current one, so repeated shape
 * changes never compound.
 */
#include "game/Scripts/Utils/FixCamSize.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Utils/ScreenUtility.h"

float FixCamSize::SizeFor(float defaultSize, float ratio) {
    // Size 5 stays about 5 at 1920 x 1080 (ratio 0.5625) and becomes about 15.8 at 1080 x 1920.
    return defaultSize * 1.7777778f * ratio;
}

void FixCamSize::Awake() {
    cam = sceneObject()->GetComponent<engine::Camera>();
    if (engine::Camera* camera = cam.Get()) defaultSize = camera->orthographicSize();
    UpdateCamSize();
}

void FixCamSize::Update() {
    if (Game::Utilities::ScreenUtility::HeightOverWidth() != appliedRatio_) UpdateCamSize();
}

void FixCamSize::UpdateCamSize() {
    appliedRatio_ = Game::Utilities::ScreenUtility::HeightOverWidth();
    if (engine::Camera* camera = cam.Get()) camera->SetOrthographicSize(SizeFor(defaultSize, appliedRatio_));
}
