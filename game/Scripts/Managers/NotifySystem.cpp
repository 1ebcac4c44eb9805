/*
 * Shows short floating texts: TakeLabel finds or builds a label, ShowNotify chains a move tween to
 * a delayed fade, and Park returns the label to pools for a later call. The tween callbacks can
 * fire after this component or the label has gone, so they hold engine::Ref handles and check them
 * instead of keeping raw pointers. The instance sits in a slot of the current Engine, not in a
 * plain static.
 */
#include "game/Scripts/Managers/NotifySystem.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UITweens.h"

namespace Tolvarin::Manager {
namespace {

struct Statics {
    engine::Ref<NotifySystem> instance;
};

Statics& S() {
    return engine::Engine::Current().slots().Get<Statics>();
}

}  // namespace

NotifySystem* NotifySystem::Instance() {
    engine::Engine* world = engine::Engine::CurrentOrNull();
    return world ? S().instance.Get() : nullptr;
}

void NotifySystem::Awake() {
    if (NotifySystem* first = S().instance.Get(); first && first != this) {
        // Outside a frame a destroy is immediate, and this object is still being set up by the
        // engine: let the next frame's main-thread drain destroy it (at that frame's end).
        if (engine::Engine::Current().InFrame()) {
            engine::SceneObject::Destroy(sceneObject());
        } else {
            // The object may be gone by the time the posted call runs, hence the Ref and the
            // check.
            engine::MainThread::Post([self = engine::Ref<engine::SceneObject>(sceneObject())] {
                if (engine::SceneObject* duplicate = self.Get()) engine::SceneObject::Destroy(duplicate);
            });
        }
        return;
    }
    S().instance = this;
    if (isDontDestroyOnLoad) engine::SceneObject::DontDestroyOnLoad(sceneObject());
}

void NotifySystem::OnDestroy() {
    // A duplicate is destroyed through here too, and must not clear the slot that the first one
    // holds.
    if (S().instance.Is(this)) S().instance = {};
}

// Parked labels are tried oldest first, and those destroyed meanwhile are dropped on the way.
// Returns null if the template yields no label; the useless copy is destroyed so that it does not
// linger under this object.
engine::Text* NotifySystem::TakeLabel() {
    while (!pools.empty()) {
        engine::Text* parked = pools.front().Get();
        pools.pop_front();
        if (parked && !parked->IsDestroyed()) return parked;
    }
    engine::SceneObject* copy = pref.Instantiate(transform());
    engine::Text* label = copy ? copy->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!label) {
        engine::Log::Error("NotifySystem: the notice template '{}' builds no text label", pref.name());
        if (copy) engine::SceneObject::Destroy(copy);
    }
    return label;
}

// A label is busy for 1.5 s in all, so a second notice 1 s after the first needs another label,
// while one 2 s after it can reuse the first.
void NotifySystem::ShowNotify(std::string text) {
    engine::Text* label = TakeLabel();
    if (!label) return;
    engine::SceneObject* object = label->sceneObject();
    object->SetActive(true);
    if (engine::Transform* start = startPos.Get()) object->transform()->SetPosition(start->position());
    label->SetText(std::move(text));
    engine::Tweens::Move(object->transform(), transform()->position(), kMoveSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self = engine::Ref<NotifySystem>(this), ref = engine::Ref<engine::Text>(label)] {
            engine::Text* shown = ref.Get();
            if (!shown) return;
            // Read before the fade lowers the alpha; without restoring it, a reused label would
            // stay invisible.
            const engine::Color colour = shown->color();
            engine::Tweens::Fade(shown, 0, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([self, ref, colour] {
                engine::Text* faded = ref.Get();
                if (!faded) return;
                faded->SetColor(colour);
                if (NotifySystem* owner = self.Get())
                    owner->Park(faded);
                else
                    faded->sceneObject()->SetActive(false);
            });
        });
}

void NotifySystem::Park(engine::Text* label) {
    label->sceneObject()->SetActive(false);
    pools.emplace_back(label);
}

}  // namespace Tolvarin::Manager
