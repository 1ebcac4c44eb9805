/*
 * Runs the break as one routine up to the advert request, then continues from whichever callback
 * the advert manager calls. Success starts a second routine that hands over to the gift box and
 * waits for it; failure, or having no manager, closes the popup through the normal TurnOff.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/TeaBreakUIHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using VeskoSDK::Ads::Runtime::AdManager;

engine::Routine TeaBreakUIHandler::OnTurnOn() {
    // The previous break left the bar at 0, so it is refilled before the fade-in shows it.
    if (engine::Image* fill = cooldownFill.Get()) fill->SetFillAmount(1);
    co_await Brasko::GameUtilities::GetWait(fadeInDur);
    if (engine::Image* fill = cooldownFill.Get()) {
        // Linear easing makes the bar read as a clock: with 3 seconds in all, it stands at half
        // after 1.5.
        engine::Tween countdown =
            engine::Tweens::FillAmount(fill, 0, cooldownTime).SetEase(engine::Ease::Linear);
        co_await countdown;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        OnInterFailure();
        co_return;
    }
    // The continuations may come after this popup is gone; they hold it weakly.
    engine::Ref<TeaBreakUIHandler> self(this);
    ads->ShowInterstitial(
        [self] {
            if (TeaBreakUIHandler* popup = self.Get()) popup->OnInterSuccess();
        },
        [self] {
            if (TeaBreakUIHandler* popup = self.Get()) popup->OnInterFailure();
        },
        kPlacement, false);
}

void TeaBreakUIHandler::OnInterFailure() {
    TurnOff();
}

void TeaBreakUIHandler::OnInterSuccess() {
    // A routine needs an active object to run on, and the popup may have been hidden while the
    // advert was up.
    if (sceneObject()->activeInHierarchy()) StartRoutine(OpenGiftbox_IE());
}

engine::Routine TeaBreakUIHandler::OpenGiftbox_IE() {
    // The popup is made invisible rather than deactivated, because this routine must stay alive to
    // wait for the box; letting raycasts through leaves the taps to the box.
    if (engine::FadeGroup* group = FadeGroup()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    OpenGiftboxUIHandler* giftbox = openGiftboxUIHandler.Get();
    if (giftbox) {
        // Show has to come before the wait, since a box that is still inactive would end it at
        // once.
        giftbox->Show(kGiftHints);
        co_await PopupWaits::UntilInactive(giftbox->sceneObject());
    }
    sceneObject()->SetActive(false);
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
