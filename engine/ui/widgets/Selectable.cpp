/*
 * Turns pointer events and interactability into one state and shows it as a tint on the target
 * graphic. The pointer handlers, SetInteractable and OnEnable go through Transition, which caches
 * the interactability, picks the state and either sets the tint at once or starts a fade that
 * Update advances each frame. Update also calls Transition when the fade-group generation has
 * changed.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

Selectable::Selectable(SelectableDef def) : def_(def), target_(def.targetGraphic) {}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
}

void Selectable::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    if (def_.interactable == value) return;
    def_.interactable = value;
    // An inactive widget only stores the flag; OnEnable picks the matching colour later.
    if (isActiveAndEnabled()) Transition(false);
}

bool Selectable::IsInteractable() const {
    return def_.interactable && FadeGroup::AllowsInteraction(sceneObject());
}

void Selectable::OnEnable() {
    seenGroups_ = 0;
    Transition(true);
}

void Selectable::OnDisable() {
    inside_ = down_ = false;
    if (Graphic* g = target_.Get(); g && def_.transition == SelectableTransition::ColorTint)
        g->SetTint(Color::White());
}

// Disabled wins over pressed, and pressed over highlighted, so a press still held after the
// pointer leaves shows as pressed. This reads the cached seenInteractable_, which Transition must
// refresh first.
Selectable::State Selectable::CurrentState() const {
    if (!seenInteractable_) return State::Disabled;
    if (down_) return State::Pressed;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Transition(bool instant) {
    seenInteractable_ = IsInteractable();
    seenGroups_ = CanvasSystem::Get().groupGeneration();
    State s = CurrentState();
    Graphic* g = target_.Get();
    if (!g || def_.transition != SelectableTransition::ColorTint) {
        shown_ = s;
        return;
    }
    const ColorBlock& c = def_.colors;
    Color to = s == State::Disabled      ? c.disabled
               : s == State::Pressed     ? c.pressed
               : s == State::Highlighted ? c.highlighted
                                         : c.normal;
    if (instant || c.fadeDuration <= 0) {
        g->SetTint(to);
        // A repeat call with the same state and colour leaves a running fade alone. Otherwise the
        // new fade starts from the tint now showing, so interrupting one causes no jump.
        fading_ = false;
    } else if (s != shown_ || to != fadeTo_) {
        fadeFrom_ = g->tint();
        fadeTo_ = to;
        fadeTime_ = 0;
        fading_ = true;
    }
    fadeTo_ = to;
    shown_ = s;
}

void Selectable::Update() {
    // A fade group or the interactable flag may have changed since the last look.
    if (seenGroups_ != CanvasSystem::Get().groupGeneration()) Transition(false);
    if (!fading_) return;
    Graphic* g = target_.Get();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeTime_ += Time::unscaledDeltaTime();
    // With a fadeDuration of 0.1, 0.05 seconds elapsed gives t = 0.5, a tint halfway between the
    // two; the clamp stops a long frame from overshooting.
    float t = Mathf::Clamp01(fadeTime_ / def_.colors.fadeDuration);
    g->SetTint(Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1) fading_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    down_ = true;
    Transition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    down_ = false;
    Transition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    Transition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    Transition(false);
}

}  // namespace engine
