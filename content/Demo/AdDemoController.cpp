/*
 * Wires two buttons to the advert manager and reports its state through two labels. Start
 * subscribes the click handlers, Update polls readiness on a timer, and each Show method writes a
 * "requested" line that a later continuation replaces through Say. Widgets are reached through a
 * Ref and checked before use, so a missing button or label only silences its own part.
 */
#include "content/Demo/AdDemoController.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace content {

using VeskoSDK::Ads::Runtime::AdManager;

void AdDemoController::Start() {
    if (auto* button = interstitialButton.Get()) button->onClick.Subscribe([this] { ShowInterstitial(); });
    if (auto* button = rewardedButton.Get()) button->onClick.Subscribe([this] { ShowRewarded(); });
}

void AdDemoController::Update() {
    // Twice a second: every readiness question is a recorded SDK call.
    nextReadinessCheck_ -= engine::Time::unscaledDeltaTime();
    if (nextReadinessCheck_ > 0) return;
    // The countdown begins at 0, so the first frame asks at once. It is set back to a full 0.5 s
    // rather than topped up, so a late frame's overshoot is dropped.
    nextReadinessCheck_ = kReadinessInterval;
    auto* label = readiness.Get();
    auto* ads = AdManager::Instance();
    if (!label) return;
    if (!ads || !ads->IsInit()) {
        // A missing manager also reads as waiting for consent; only a live one whose GdprSuccess()
        // holds shows the starting text.
        label->SetText(ads && ads->GdprSuccess() ? "Adverts starting..." : "Waiting for consent...");
        return;
    }
    auto yes = [](bool ready) { return ready ? "ready" : "loading"; };
    label->SetText(fmt::format("Interstitial: {}   Rewarded: {}", yes(ads->IsInterstitialReady()),
                               yes(ads->IsRewardReady())));
}

void AdDemoController::Say(const std::string& text) {
    if (auto* label = outcome.Get()) label->SetText(text);
}

// The continuations may run after this scene has gone; they reach it only through a reference.
void AdDemoController::ShowInterstitial() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<AdDemoController> self = this;
    // Written before the request, so a continuation that runs at once is not overwritten by it.
    Say("Interstitial requested");
    // Capping ignored: the demo shows one whenever it is ready.
    ads->ShowInterstitial(
        [self] {
            if (auto* demo = self.Get()) demo->Say("Interstitial closed");
        },
        [self] {
            if (auto* demo = self.Get()) demo->Say("Interstitial refused");
        },
        kPlacement, true);
}

void AdDemoController::ShowRewarded() {
    auto* ads = AdManager::Instance();
    if (!ads) return;
    engine::Ref<AdDemoController> self = this;
    Say("Rewarded requested");
    ads->ShowReward(
        [self] {
            if (auto* demo = self.Get()) demo->Say("Reward earned");
        },
        [self] {
            if (auto* demo = self.Get()) demo->Say("Rewarded failed to display");
        },
        kPlacement, kReward);
}

}  // namespace content
