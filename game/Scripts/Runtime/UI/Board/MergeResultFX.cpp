/*
 * Runs each preview icon as a chain of tweens and recycles its Image. An icon leaves `pool`, or is
 * built from the template, waits in `outPool` while it flies and fades, and goes back to `pool`
 * from the last tween's callback. The callbacks hold Refs instead of bare pointers, so they do
 * nothing once the component or the icon is gone.
 */
#include "game/Scripts/Runtime/UI/Board/MergeResultFX.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"

namespace Tolvarin::Runtime::UI {

engine::Image* MergeResultFX::TakeIcon() {
    // A pooled Ref whose icon no longer exists is dropped and the next one tried; a new icon is
    // built only when the pool runs out.
    while (!pool.empty()) {
        engine::Image* image = pool.front().Get();
        pool.pop_front();
        if (image) return image;
    }
    engine::Image* image = fxPref.Instantiate<engine::Image>(transform());
    if (!image) engine::Log::Error("MergeResultFX: the preview template '{}' builds no Image", fxPref.name());
    return image;
}

void MergeResultFX::ReturnIcon(engine::Image* image) {
    std::erase(outPool, engine::Ref<engine::Image>(image));
    pool.emplace_back(image);
    image->sceneObject()->SetActive(false);
}

void MergeResultFX::ShowFx(int id, engine::Vec2 startPos, engine::Vec2 endPos) {
    engine::Image* image = TakeIcon();
    if (!image) return;
    // A recycled icon comes back faded to alpha 0 and inactive, so both are undone before it
    // flies.
    image->SetColor(engine::Color::White());
    image->sceneObject()->SetActive(true);
    outPool.emplace_back(image);

    ElementArtView::ShowIcon(image, id);
    engine::Transform* t = image->transform();
    t->SetPosition(engine::Vec3(startPos.x, startPos.y, 0));
    t->SetLocalScale({0, 0, 0});

    // Both tweens last `time`, so the icon reaches full size as it lands; the fade hangs on the
    // move alone.
    engine::Tweens::Scale(t, 1.0f, time);
    engine::Tweens::Move(t, engine::Vec3(endPos.x, endPos.y, 0), time)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self = engine::Ref<MergeResultFX>(this), icon = engine::Ref<engine::Image>(image)] {
            MergeResultFX* fx = self.Get();
            engine::Image* img = icon.Get();
            if (!fx || !img) return;
            engine::Tweens::Fade(img, 0, fx->time).SetEase(engine::Ease::InQuad).OnComplete([self, icon] {
                if (MergeResultFX* owner = self.Get())
                    if (engine::Image* done = icon.Get()) owner->ReturnIcon(done);
            });
        });
}

}  // namespace Tolvarin::Runtime::UI
