/*
 * Shows one element as a board piece and plays its motion. Two groups of tweens are kept apart:
 * appearing and vanishing act on the piece's own transform and fade group, while selection and
 * shaking act on the child `visual` through their own handles. Each animation first stops the
 * earlier ones of its kind, because a reused piece can still be moving when the next state
 * arrives.
 */
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"

namespace Tolvarin::Runtime::UI {

void ElementEntity::Awake() {
    canvasGroup = GetComponent<engine::FadeGroup>();
}

void ElementEntity::SetID(int newId) {
    id = newId;
    ElementArtView::ShowIcon(icon.Get(), id);
    ElementArtView::ShowBackground(background.Get(), id);
}

bool ElementEntity::IsOverlaps(const std::vector<engine::Rect>& rects) const {
    const engine::Image* plate = background.Get();
    if (!plate) return false;
    engine::Rect own = GameUtils::GetWorldRect(plate->rectTransform());
    for (const engine::Rect& area : rects)
        if (own.Overlaps(area)) return true;
    return false;
}

// Only the scale tween is killed, so a shake started just before the piece is deselected plays on.
void ElementEntity::SelectState(bool isSelected) {
    visualScale.Kill();
    if (engine::Transform* v = visual.Get())
        visualScale = engine::Tweens::Scale(v, isSelected ? 1.2f : 1.0f, 0.3f);
}

void ElementEntity::ShakeVisual() {
    visualPunch.Kill();
    engine::Transform* v = visual.Get();
    if (!v) return;
    // A killed punch leaves the visual wherever it was; without this reset the next punch would
    // swing around that offset and leave the piece's picture displaced.
    v->SetLocalPosition({});
    visualPunch = engine::Tweens::PunchPosition(v, {50, 0, 0}, 0.3f, 20, 1);
}

void ElementEntity::StopOwnTweens() {
    engine::Tweens::KillAll(transform());
    if (engine::FadeGroup* group = canvasGroup.Get()) engine::Tweens::KillAll(group);
}

void ElementEntity::OutPoolAnim() {
    // Killing without completing also drops a running vanish's deactivation.
    StopOwnTweens();
    if (engine::FadeGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.5f);
        engine::Tweens::Fade(group, 1, 0.15f);
    }
    transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Scale(transform(), 1.0f, 0.15f).SetEase(engine::Ease::OutBack);
}

void ElementEntity::InPoolAnim(bool useInBack) {
    StopOwnTweens();
    if (engine::FadeGroup* group = canvasGroup.Get())
        engine::Tweens::Fade(group, 0, 0.4f).SetEase(engine::Ease::InQuart);
    // Stops the endless pulse and clears the type, so that the piece comes out of the pool
    // unhighlighted.
    Highlight(ElementHightlightType::None);
    // The shrink, not the longer fade, decides when the piece is deactivated. At 0.3 s the InQuart
    // fade has covered only 0.75^4, about 0.32, of its way, so the piece disappears mainly by
    // size.
    engine::Tweens::Scale(transform(), 0.0f, 0.3f)
        .SetEase(useInBack ? engine::Ease::InBack : engine::Ease::InOutSine)
        .OnComplete([self = engine::Ref<ElementEntity>(this)] {
            if (ElementEntity* piece = self.Get()) piece->sceneObject()->SetActive(false);
        });
}

void ElementEntity::Highlight(ElementHightlightType type) {
    hightlightType = type;
    if (engine::SceneObject* glow = lightFx.Get()) glow->SetActive(type != ElementHightlightType::None);
    engine::Image* pulsing = PulsingImage();
    if (!pulsing) return;
    engine::Transform* t = pulsing->transform();
    // The pulse loops without end, so it has to be killed even for None. Resetting the scale to 1
    // keeps a repeated highlight from starting mid-pulse; the new pulse then runs between 1 and
    // 1.2, 0.5 s each way.
    engine::Tweens::KillAll(t);
    t->SetLocalScale(engine::Vec3::One());
    if (type != ElementHightlightType::None)
        engine::Tweens::Scale(t, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Tolvarin::Runtime::UI
