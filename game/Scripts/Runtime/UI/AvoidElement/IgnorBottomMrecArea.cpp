#include "game/Scripts/Runtime/UI/AvoidElement/IgnorBottomMrecArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

void IgnorBottomMrecArea::Awake() {
    auto* rect = sceneObject()->transformAs<engine::RectTransform>();
    if (!rect) return;
    float height = VeskoSDK::Ads::Runtime::AdManager::ConvertDpToPixel(250);
    rect->SetOffsetMin({rect->offsetMin().x, height});
}
