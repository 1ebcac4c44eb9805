/*
 * Sets the canvas scaler's match value from the screen's height / width, once in Awake and again
 * from Update when that ratio changes.
 */
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/Scripts/Utils/ScreenUtility.h"

float ScaleScreenController::MatchFor(float ratio) {
    constexpr float kSixteenNinths = 16.0f / 9.0f;
    // 1080 x 2400 has ratio 2.22, above 1.78, and follows the width; 1536 x 2048 has 1.33 and
    // follows the height.
    if (ratio > kSixteenNinths) return 0;
    if (ratio < kSixteenNinths) return 1;
    return 0.5f;
}

void ScaleScreenController::Awake() {
    canvas_ = sceneObject()->GetComponent<engine::Canvas>();
    ScaleScreen();
}

void ScaleScreenController::Update() {
    if (Game::Utilities::ScreenUtility::HeightOverWidth() != appliedRatio_) ScaleScreen();
}

void ScaleScreenController::ScaleScreen() {
    // Stored even without a canvas, so Update does not retry every frame.
    appliedRatio_ = Game::Utilities::ScreenUtility::HeightOverWidth();
    if (engine::Canvas* canvas = canvas_.Get()) canvas->SetMatchWidthOrHeight(MatchFor(appliedRatio_));
}
