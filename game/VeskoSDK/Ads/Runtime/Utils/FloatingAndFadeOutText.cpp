/*
 * Runs two tweens of equal length side by side, a fade on the label and a rise on the object; the
 * rise alone carries the clean-up.
 */
#include "game/VeskoSDK/Ads/Runtime/Utils/FloatingAndFadeOutText.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/effects/UITweens.h"

namespace VeskoSDK::Ads::Runtime::Utils {

void FloatingAndFadeOutText::Play(const std::string& text) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Vec2 start = rect ? rect->anchoredPosition() : engine::Vec2{};
    if (auto* label = _text.Get()) label->SetText(text);
    sceneObject()->SetActive(true);
    if (auto* label = _text.Get()) engine::Tweens::Fade(label, 0, kDuration).SetEase(engine::Ease::InQuart);
    // Held as a Ref because the object may be destroyed before the tween ends.
    engine::Ref<engine::SceneObject> self = sceneObject();
    auto done = [self] {
        if (auto* object = self.Get()) engine::SceneObject::Destroy(object);
    };
    // Without a RectTransform nothing can rise, so an empty tween serves as the timer that still
    // removes the object after kDuration.
    if (!rect) {
        engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, kDuration).OnComplete(done);
        return;
    }
    engine::Tweens::AnchorPos(rect, start + engine::Vec2{0, kRise}, kDuration).OnComplete(done);
}

}  // namespace VeskoSDK::Ads::Runtime::Utils
