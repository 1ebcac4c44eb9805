/*
 * Routes clicks and both setters through Set, which checks with the group before switching off,
 * stores the value, has the group switch the others off, then updates the check graphic and raises
 * the event if asked to. A toggle is registered with its group while enabled and leaves it when
 * disabled.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

Toggle::Toggle(ToggleDef def)
    : Selectable(def.selectable), isOn_(def.isOn), check_(def.checkGraphic), group_(def.group) {}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->Register(this);
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && isActiveAndEnabled()) old->Unregister(this);
    group_ = group;
    if (group && isActiveAndEnabled()) group->Register(this);
    // A toggle that joins while on wins: registered ones that are on get switched off, with their
    // events raised.
    if (group && isOn_) group->NotifyToggleOn(this);
}

void Toggle::SetCheckGraphic(Graphic* g) {
    check_ = g;
    ShowCheck();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff() && !g->AnyOtherOn(this)) return;
    // Stored before the group is told, so listeners of the toggles being switched off already see
    // this one as on.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowCheck();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheck() {
    if (Graphic* c = check_.Get()) c->SetTint(c->tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
