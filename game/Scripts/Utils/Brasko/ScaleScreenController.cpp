#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/Canvas.h"

namespace {

float ScreenRatio() {
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

}  // namespace

float ScaleScreenController::MatchFor(float ratio) {
    constexpr float kSixteenNinths = 16.0f / 9.0f;
    if (ratio > kSixteenNinths) return 0;
    if (ratio < kSixteenNinths) return 1;
    return 0.5f;
}

void ScaleScreenController::Awake() {
    canvas_ = sceneObject()->GetComponent<engine::Canvas>();
    ScaleScreen();
}

void ScaleScreenController::Update() {
    if (ScreenRatio() != appliedRatio_) ScaleScreen();
}

void ScaleScreenController::ScaleScreen() {
    appliedRatio_ = ScreenRatio();
    if (engine::Canvas* canvas = canvas_.Get()) canvas->SetMatchWidthOrHeight(MatchFor(appliedRatio_));
}
