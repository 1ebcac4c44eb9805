/*
 * Ties the demo's widgets together: Awake subscribes to the button and the toggle and brings the
 * label and the card in line with their starting state, after which the two handlers react to
 * events. A missing widget only skips the steps that need it.
 */
#include "content/Demo/UIDemoController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UITweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

namespace content {

UIDemoController::UIDemoController(UIDemoControllerDef def)
    : button_(def.button),
      label_(def.buttonLabel),
      toggle_(def.toggle),
      card_(def.card),
      dimmedAlpha_(def.dimmedAlpha),
      fadeSeconds_(def.fadeSeconds) {}

std::string UIDemoController::ClickText(int clicks) {
    if (clicks == 0) return "Tap me";
    return clicks == 1 ? "Clicked once" : "Clicked " + std::to_string(clicks) + " times";
}

void UIDemoController::Awake() {
    if (auto* b = button_.Get()) clickSub_ = b->onClick.Subscribe([this] { OnClick(); });
    if (auto* t = toggle_.Get()) {
        toggleSub_ = t->onValueChanged.Subscribe([this](bool on) { OnToggle(on, true); });
        // The card takes the toggle's state at once here, so the scene does not open with a fade.
        OnToggle(t->isOn(), false);
    }
    if (auto* l = label_.Get()) l->SetText(ClickText(clicks_));
}

void UIDemoController::OnClick() {
    ++clicks_;
    if (auto* l = label_.Get()) l->SetText(ClickText(clicks_));
}

void UIDemoController::OnToggle(bool on, bool animate) {
    auto* card = card_.Get();
    if (!card) return;
    float alpha = on ? 1.0f : dimmedAlpha_;
    // A quick second toggle would otherwise leave two fades driving the same alpha.
    engine::Tweens::KillAll(card);
    if (animate)
        engine::Tweens::Fade(card, alpha, fadeSeconds_).SetUnscaled();
    else
        card->SetAlpha(alpha);
    // Input switches immediately, without waiting for the fade to finish.
    card->SetInteractable(on);
    card->SetBlocksRaycasts(on);
}

}  // namespace content
