/*
 * Converts a fixed advert height from dp to pixels to canvas units and sets it as the rectangle's
 * lower offset.
 */
#include "game/Scripts/Runtime/UI/AvoidElement/IgnorBottomMrecArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

void IgnorBottomMrecArea::Awake() {
    auto* rect = sceneObject()->transformAs<engine::RectTransform>();
    if (!rect) return;
    float height = VeskoSDK::Ads::Runtime::AdManager::ConvertDpToPixel(250);
    // Offsets are canvas units: a scaled canvas draws each of them over scaleFactor pixels.
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    // 500 pixels at a scale factor of 2 become 250 units; a factor of 0 is skipped to avoid
    // dividing by it.
    if (canvas && canvas->scaleFactor() > 0) height /= canvas->scaleFactor();
    rect->SetOffsetMin({rect->offsetMin().x, height});
}
