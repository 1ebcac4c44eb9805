/*
 * Carries the network's answers, which may come on any thread, over to the main thread.
 * OnNativeAdLoaded stores the advert and raises a flag under adMutex_; Update takes the flag and
 * lays the advert out after releasing the lock. Errors, clicks and impressions are queued through
 * OnMainThread instead, while revenue is queued without depending on the view. OnEnable and
 * OnDisable keep the shared list of views that BlockNative walks, and each view counts its own
 * block depth.
 */
#include "game/VeskoSDK/Native/NativeAdsUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/Scripts/Utils/Configs/GameConfig.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobExtension.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"
#include "platform/admob/NativeAdNetwork.h"

using platform::admob::NativeAd;
using platform::admob::NativeAdError;
using platform::admob::NativeAdValue;
using VeskoSDK::Ads::Core::AdService;
using VeskoSDK::Ads::Runtime::Utils::ActionUtility;

namespace {

struct AllNativeAds {
    std::vector<NativeAdsUI*> views;
};

// Looked up in the current engine on each call, so the list belongs to that engine and not to the
// process.
std::vector<NativeAdsUI*>& Views() {
    return engine::Engine::Current().slots().Get<AllNativeAds>().views;
}

// A raw image shows the texture whole, or nothing at all when the advert has none.
void ShowTexture(engine::Image* image, const std::shared_ptr<engine::Texture>& texture) {
    if (!image) return;
    // A missing texture also clears the sprite, so a picture from an earlier advert does not
    // linger.
    image->SetSprite(texture ? std::make_shared<engine::Sprite>(texture) : nullptr);
    image->SetEnabled(texture != nullptr);
}

void ShowPlainText(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(text);
}

}  // namespace

const std::vector<NativeAdsUI*>& NativeAdsUI::allNativeAds() {
    return Views();
}

void NativeAdsUI::OnEnable() {
    auto& views = Views();
    // A view listed twice would be blocked and unblocked twice by a single BlockNative call.
    if (std::find(views.begin(), views.end(), this) == views.end()) views.push_back(this);
}

void NativeAdsUI::OnDisable() {
    std::erase(Views(), this);
}

void NativeAdsUI::Start() {
    // Gathered only here, so colliders added under the object later are not switched by blocking.
    for (auto* collider : sceneObject()->GetComponentsInChildren<engine::Collider2D>())
        allCollids_.emplace_back(collider);
    RequestNativeAd();
    // Cannot hide an advert that has already arrived, because showing one is left to Update.
    ShowContent(false);
}

void NativeAdsUI::RequestNativeAd() {
    const std::string unit =
        GameConfig::AdmodUseIdTest ? std::string(platform::admob::NativeAdNetwork::kTestUnit) : NativeAdID;
    loader_ = platform::admob::NativeAdLoader::ForNativeAd(unit);
    // On a repeated request this detaches the handlers of the earlier loader, so its late answers
    // no longer reach the view.
    loaderSubscriptions_.clear();
    loaderSubscriptions_.emplace_back(loader_->onNativeAdLoaded.Subscribe(
        [this](std::shared_ptr<NativeAd> ad) { OnNativeAdLoaded(std::move(ad)); }));
    loaderSubscriptions_.emplace_back(loader_->onAdFailedToLoad.Subscribe(
        [this](const NativeAdError& error) { OnNativeAdFailedToLoad(error); }));
    loaderSubscriptions_.emplace_back(loader_->onNativeAdClicked.Subscribe([this] { OnNativeAdClicked(); }));
    loaderSubscriptions_.emplace_back(
        loader_->onNativeAdImpression.Subscribe([this] { OnNativeAdImpression(); }));
    // Comes after the subscriptions, so that even an immediate answer finds its handlers.
    loader_->LoadAd(platform::admob::NativeAdRequest{});
}

std::shared_ptr<NativeAd> NativeAdsUI::nativeAd() const {
    std::lock_guard lock(adMutex_);
    return nativeAd_;
}

// The caller must hold adMutex_, which is not taken here. Destroy is called explicitly because a
// caller of nativeAd() may still share the pointer, so dropping ours need not end the advert.
void NativeAdsUI::DetachAd() {
    paidSubscription_.Reset();
    if (nativeAd_) nativeAd_->Destroy();
    nativeAd_.reset();
}

void NativeAdsUI::OnNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    if (!ad) return;
    {
        // Replacing the advert, subscribing to its revenue and raising the flag form one step for
        // Update. If two adverts arrive between frames, the first is destroyed and only the second
        // is laid out.
        std::lock_guard lock(adMutex_);
        DetachAd();
        nativeAd_ = std::move(ad);
        paidSubscription_ =
            nativeAd_->onPaidEvent.Subscribe([this](const NativeAdValue& value) { OnAdPaid(value); });
        nativeAdLoaded_ = true;
    }
    engine::Log::Info("Native load success");
}

void NativeAdsUI::OnNativeAdFailedToLoad(const NativeAdError& error) {
    engine::Log::Error("Native load faild : {}", error.ToString());
    // The text is copied into the action, since the error reference may be gone by the time the
    // main thread runs it.
    OnMainThread([this, text = error.ToString()] { OnNativeLoadFailed.Invoke(text); });
}

void NativeAdsUI::OnMainThread(std::function<void()> action) {
    // The Ref is tested when the action runs, not when it is queued; this is what lets the queued
    // actions capture a bare pointer to the view.
    engine::Ref<NativeAdsUI> self(this);
    ActionUtility::StartActionOnMainThread([self, action = std::move(action)] {
        if (self.Get()) action();
    });
}

void NativeAdsUI::OnNativeAdClicked() {
    OnMainThread([this] {
        // The manager is told before the subscribers run, so the app-open block does not depend on
        // what they do.
        if (auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance()) ads->BlockAoaWhenBackApp();
        OnNativeClicked.Invoke();
    });
}

void NativeAdsUI::OnNativeAdImpression() {
    OnMainThread([this] { OnNativeImpression.Invoke(); });
}

AdService::AdValue NativeAdsUI::ConvertToBaseAdValue(const NativeAdValue& value, const std::string& unit) {
    return VeskoSDK::Ads::Runtime::AdServices::AdmobService::AdmobExtension::ConvertToBaseAdValue(
        platform::admob::AdValue{value.valueMicros, value.currencyCode}, AdService::AdType::native, unit);
}

void NativeAdsUI::OnAdPaid(const NativeAdValue& value) {
    // Reported under NativeAdID even when the test unit served it; the revenue is sent even if the
    // view is gone by the time the main thread runs it.
    AdService::AdValue adValue = ConvertToBaseAdValue(value, NativeAdID);
    ActionUtility::StartActionOnMainThread([adValue] {
        if (auto* firebase = VeskoSDK::Ads::Core::FirebaseService::Instance())
            firebase->LogAdPaidEvent(adValue);
        if (auto* analytics = VeskoSDK::Ads::Runtime::AnalyticController::Instance())
            if (auto mmp = analytics->GetMmpService()) mmp->TrackAdEvent(adValue);
    });
}

void NativeAdsUI::Update() {
    std::shared_ptr<NativeAd> ad;
    {
        // The flag is cleared and the pointer copied under one lock. Layout then runs outside it,
        // so a network thread is not held up, and the local copy keeps the object alive if another
        // advert replaces it meanwhile.
        std::lock_guard lock(adMutex_);
        if (!nativeAdLoaded_) return;
        nativeAdLoaded_ = false;
        ad = nativeAd_;
    }
    if (ad) LayOut(*ad);
}

void NativeAdsUI::LayOut(NativeAd& ad) {
    ShowContent(true);
    ShowTexture(_icon.Get(), ad.GetIconTexture());
    ShowTexture(_adChoices.Get(), ad.GetAdChoicesLogoTexture());
    ShowPlainText(_adCallToAction.Get(), ad.GetCallToActionText());
    ShowPlainText(_adHeadline.Get(), ad.GetHeadlineText());
    ShowPlainText(_adAdvertiser.Get(), ad.GetAdvertiserText());
    // A part that was not set yields a null object, which is still passed to the registration.
    auto objectOf = [](const auto& ref) { return ref.Get() ? ref.Get()->sceneObject() : nullptr; };
    ad.RegisterIconImageGameObject(objectOf(_icon));
    ad.RegisterAdChoicesLogoGameObject(objectOf(_adChoices));
    ad.RegisterHeadlineTextGameObject(objectOf(_adHeadline));
    ad.RegisterCallToActionGameObject(objectOf(_adCallToAction));
    ad.RegisterAdvertiserTextGameObject(objectOf(_adAdvertiser));
}

void NativeAdsUI::ShowContent(bool isShow) {
    if (auto* content = _content.Get()) content->SetActive(isShow);
}

void NativeAdsUI::BlockNative(bool isBlock) {
    // A snapshot: a view's handling may enable or disable others.
    const std::vector<NativeAdsUI*> views = Views();
    for (auto* view : views) view->OnBlockNative(isBlock);
}

void NativeAdsUI::OnBlockNative(bool isBlock) {
    if (isBlock) {
        ++blockDepth_;
        ColliderActivity(false);
    } else {
        ReturnLastState();
    }
}

void NativeAdsUI::ReturnLastState() {
    // Two blocks give depth 2: the first unblock leaves 1 and the colliders off, the second
    // reaches 0 and switches them on. Stopping at 0 keeps a surplus unblock from cancelling the
    // next block.
    blockDepth_ = std::max(blockDepth_ - 1, 0);
    ColliderActivity(blockDepth_ == 0);
}

void NativeAdsUI::ColliderActivity(bool isActive) {
    for (const auto& collider : allCollids_)
        if (auto* c = collider.Get()) c->SetEnabled(isActive);
}

void NativeAdsUI::OnDestroy() {
    // The loader's handlers go first, so that a later answer does not store a new advert in a view
    // that has already let go of its own.
    loaderSubscriptions_.clear();
    std::lock_guard lock(adMutex_);
    DetachAd();
}
