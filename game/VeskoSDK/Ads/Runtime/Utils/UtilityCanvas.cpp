/*
 * Switches the loading veil and spawns notices; parts that were not set are tolerated, so callers
 * need no checks of their own.
 */
#include "game/VeskoSDK/Ads/Runtime/Utils/UtilityCanvas.h"

#include "engine/core/Log.h"

namespace VeskoSDK::Ads::Runtime::Utils {

void UtilityCanvas::DisplayAdLoadingPopup(bool isDisplay) {
    if (auto* veil = _loadingAdPopup.Get()) veil->SetActive(isDisplay);
}

bool UtilityCanvas::IsAdLoadingPopupShowing() const {
    auto* veil = _loadingAdPopup.Get();
    return veil && veil->activeSelf();
}

void UtilityCanvas::NotifyAdNotReady() {
    if (!_notifyTextTemplate) {
        engine::Log::Warning("UtilityCanvas has no notice template");
        return;
    }
    // The notice is not kept: it destroys itself, and repeated calls can show several at once.
    auto* notice = _notifyTextTemplate.Instantiate<FloatingAndFadeOutText>(transform());
    if (notice) notice->Play(kNotReadyText);
}

}  // namespace VeskoSDK::Ads::Runtime::Utils
