/*
 * Forwards a popup's advert requests to the AdManager instance, which is looked up again on each
 * call.
 */
#include "game/Scripts/Runtime/UI/Popups/PopupAdverts.h"

#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace Tolvarin::Runtime::UI {

using VeskoSDK::Ads::Runtime::AdManager;

void PopupAdverts::ShowBottomMrec() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowBottomMrec();
}

void PopupAdverts::UndoMrecState() {
    if (AdManager* ads = AdManager::Instance()) ads->UndoMrecState();
}

void PopupAdverts::ShowReward(std::function<void()> successCallback, const std::string& placement,
                              const std::string& reward) {
    // Without a manager the callback is discarded unrun, so a caller must not depend on it to
    // continue.
    if (AdManager* ads = AdManager::Instance())
        ads->ShowReward(std::move(successCallback), {}, placement, reward);
}

}  // namespace Tolvarin::Runtime::UI
