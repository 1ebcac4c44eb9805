/*
 * Runs the tea-break timer as a chain of routines. Awake() reads the settings and the saved count,
 * then starts either the first-break routine or, if enough elements are known already, the
 * repeating one. The first routine hands over to the second after its own break, so just one of
 * them is counting at a time. Both count down through WaitTime_IE() and end each wait in
 * ShowTeaBreakPopup(), which may decline.
 */
#include "game/Scripts/Runtime/UI/AdsBreak/AdsBreakController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Core/Interfaces/ICommandHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Commands/CommandOrder.h"
#include "game/Scripts/Runtime/UI/Commands/ShowTeabreakCommand.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace Tolvarin::Runtime::UI::AdsBreak {

using Core::Interfaces::ICommandHandler;
using DataAssets::ElementsSO;
using VeskoSDK::Ads::Core::FirebaseService;
using VeskoSDK::Ads::Runtime::AdManager;
using VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig;

float AdsBreakController::UsableDelay(float seconds) {
    // The finite check must come first: std::max(NaN, 1) returns NaN, which would end a wait at
    // once, and an infinite delay would never run out. 0.2 becomes 1, and 90 stays 90.
    return std::isfinite(seconds) ? std::max(seconds, kMinDelay) : kMinDelay;
}

void AdsBreakController::Awake() {
    childPopupHandler = GetComponent<ChildPopupHandler>();
    // The queue is kept as a component reference and cast back to the interface at each use;
    // without a queue it stays null and no break is queued.
    if (auto* queue = GetComponent<ICommandHandler>())
        commandHandler = dynamic_cast<engine::Component*>(queue);

    const RemoteConfig defaults;
    FirebaseService* analytics = FirebaseService::Instance();
    const RemoteConfig* remote = analytics ? analytics->GetRemoteConfig<RemoteConfig>() : nullptr;
    const RemoteConfig& config = remote ? *remote : defaults;
    firstDelay = UsableDelay(config.inter_ad_first_delay);
    otherDelay = UsableDelay(config.inter_ad_capping_time);
    // NaN is unequal to everything, so a broken value is reported here as well as one that was
    // raised.
    if (firstDelay != config.inter_ad_first_delay || otherDelay != config.inter_ad_capping_time)
        engine::Log::Warning("AdsBreakController: tea-break delays {} and {} s are used as {} and {} s",
                             config.inter_ad_first_delay, config.inter_ad_capping_time, firstDelay,
                             otherDelay);
    element_call_ads = config.element_call_ads;

    // The count is known before the first break can be queued.
    openTeabreakCount = engine::SaveStore::Main().Load<int>(OpenTeabreakCounSaveKey, 0);
    if (EnoughDiscovered())
        StartRoutine(ShowDefaultAdsBreak_IE());
    else
        StartRoutine(ShowFirstAdsBreak_IE());
}

// With element_call_ads at 8, this turns true at 13 discovered elements.
bool AdsBreakController::EnoughDiscovered() const {
    return element_call_ads + 5 <= static_cast<float>(ElementsSO::Instance().UnlockedIds().size());
}

bool AdsBreakController::PopupOpen() const {
    const ChildPopupHandler* popups = childPopupHandler.Get();
    return popups && popups->GetChildCount() > 0;
}

engine::Routine AdsBreakController::ShowFirstAdsBreak_IE() {
    Runtime::WaitForMember<AdsBreakController> discovered{this, &AdsBreakController::EnoughDiscovered};
    co_await discovered;
    co_await WaitTime_IE(firstDelay);
    ShowTeaBreakPopup();
    StartRoutine(ShowDefaultAdsBreak_IE());
}

engine::Routine AdsBreakController::ShowDefaultAdsBreak_IE() {
    for (;;) {
        co_await WaitTime_IE(otherDelay);
        ShowTeaBreakPopup();
    }
}

engine::Routine AdsBreakController::WaitTime_IE(float waitTime) {
    // Time is taken off in whole ticks, so a wait is rounded up: 1.2 s takes three free ticks, 1.5
    // s in all. A tick that ends with a popup open is not counted.
    while (waitTime > 0) {
        co_await Brasko::GameUtilities::GetWait(kTick);
        if (!PopupOpen()) waitTime -= kTick;
    }
}

void AdsBreakController::ShowTeaBreakPopup() {
    AdManager* ads = AdManager::Instance();
    // A declined break is not retried early; the next chance comes after another full otherDelay.
    if (!ads || !ads->CanShowInterAds()) return;
    if (lastTeabreak && !lastTeabreak->Done()) return;
    auto* queue = dynamic_cast<ICommandHandler*>(commandHandler.Get());
    if (!queue) return;
    lastTeabreak = std::make_shared<ShowTeabreakCommand>(teaBreakUIHandler.Get(), CommandOrder::Teabreak);
    queue->AddCommand(lastTeabreak);
    // Counts breaks when they are queued, not when they are shown.
    engine::SaveStore::Main().Save(OpenTeabreakCounSaveKey, ++openTeabreakCount);
}

}  // namespace Tolvarin::Runtime::UI::AdsBreak
