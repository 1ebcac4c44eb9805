/*
 * Runs both kinds of full-screen advert through one routine, Show_IE, whose flag picks the
 * request. The advert manager is looked up again after each wait, so if it has gone in the
 * meantime the remaining steps are skipped.
 */
#include "game/VeskoSDK/Ads/Runtime/BackAppAds.h"

#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace VeskoSDK::Ads::Runtime {

void BackAppAds::ShowAoa() {
    sceneObject()->SetActive(true);
    StartRoutine(Show_IE(true));
}

void BackAppAds::ShowInter() {
    sceneObject()->SetActive(true);
    StartRoutine(Show_IE(false));
}

engine::Routine BackAppAds::Show_IE(bool appOpen) {
    if (auto* ads = AdManager::Instance()) {
        ads->HideNormalBanner();
        ads->HideMrec();
    }
    co_await engine::WaitForSecondsRealtime{kWaitSecs};
    if (auto* ads = AdManager::Instance()) {
        if (appOpen)
            ads->ShowAoaIgnorRemoteValue();
        else
            ads->ShowInterstitial(nullptr, nullptr, "Resume ads", true);
    }
    // Waits for the end of the frame, not for the advert to be closed.
    co_await engine::WaitForEndOfFrame{};
    if (auto* ads = AdManager::Instance()) {
        ads->UndoMrecState();
        ads->ShowNormalBanner();
    }
    // Runs even when no manager was found, so the object does not stay active.
    sceneObject()->SetActive(false);
}

}  // namespace VeskoSDK::Ads::Runtime
