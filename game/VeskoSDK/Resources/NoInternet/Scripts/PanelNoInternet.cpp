/*
 * Shows or hides the no-internet notice as reachability changes, and keeps the MREC advert out of
 * the way meanwhile. Update calls OnShow or OnHide; OnShow starts a routine that hides the MREC
 * and later restores it, and mrecHidden_ tells OnHide whether that routine still has something to
 * restore.
 */
#include "game/VeskoSDK/Resources/NoInternet/Scripts/PanelNoInternet.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "platform/android/AndroidBridge.h"

using VeskoSDK::Ads::Runtime::AdManager;

namespace {
struct MrecShowing {
    bool KeepWaiting() const {
        const AdManager* ads = AdManager::Instance();
        return !ads || !ads->IsMrecShowing();
    }
};
}  // namespace

void PanelNoInternet::Awake() {
    if (auto* button = _btnOk.Get()) okClicked_ = button->onClick.Subscribe([this] { OnBtnOkClicked(); });
}

void PanelNoInternet::Update() {
    const bool reachable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // Both branches need a mismatch between the notice and the connection, so a steady state does
    // nothing.
    if (_isShow && reachable)
        OnHide();
    else if (!_isShow && !reachable)
        OnShow();
}

void PanelNoInternet::OnShow() {
    if (auto* content = _content.Get()) content->SetActive(true);
    // Set before the routine starts, because its second wait ends as soon as IsHidden is true.
    _isShow = true;
    // One hand-off at a time: one still waiting for the notice to hide goes on with this showing.
    if (!mrecHandOff_.IsRunning()) mrecHandOff_ = StartRoutine(WaitHideMrec_IE());
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    if (auto* content = _content.Get()) content->SetActive(false);
    // A hand-off that never hid the MREC has nothing to bring back.
    if (!mrecHidden_) StopRoutine(mrecHandOff_);
}

void PanelNoInternet::OnBtnOkClicked() {
    if (auto error = platform::android::AndroidBridge::Current().StartActivity(kWifiSettingsAction))
        engine::Log::Error("Exception: {}", *error);
}

engine::Routine PanelNoInternet::WaitHideMrec_IE() {
    mrecHidden_ = false;
    co_await MrecShowing{};
    if (auto* ads = AdManager::Instance()) ads->HideMrec();
    // From here OnHide leaves the routine running, since stopping it would skip UndoMrecState and
    // leave the MREC hidden.
    mrecHidden_ = true;
    Tolvarin::Runtime::WaitForMember<PanelNoInternet> hidden{this, &PanelNoInternet::IsHidden};
    co_await hidden;
    mrecHidden_ = false;
    if (auto* ads = AdManager::Instance()) ads->UndoMrecState();
}
