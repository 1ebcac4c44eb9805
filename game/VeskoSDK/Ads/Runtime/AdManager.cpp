#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace VeskoSDK::Ads::Runtime {

namespace {
struct Statics {
    engine::Ref<AdManager> instance;
};
}  // namespace

engine::Ref<AdManager>& AdManager::instance() {
    return engine::Engine::Current().slots().Get<Statics>().instance;
}

AdManager* AdManager::Instance() {
    return instance().Get();
}

void AdManager::Awake() {
    if (instance()) {
        // A duplicate removes its own object, at a safe point: outside a frame destruction would be
        // immediate, and this object is still being woken.
        engine::Ref<engine::SceneObject> self = sceneObject();
        engine::MainThread::Post([self] {
            if (auto* object = self.Get()) engine::SceneObject::Destroy(object);
        });
        return;
    }
    instance() = this;
    engine::SceneObject::DontDestroyOnLoad(sceneObject());

    auto* analytics = _analyticController.Get();
    if (!analytics) {
        engine::Log::Error("AdManager has no AnalyticController: analytics and remote config stay off");
        return;
    }
    analytics->InitFirebaseBody();
    _firebaseService = analytics->GetFirebaseService();
    // After the controller's own handler, which InitFirebaseBody subscribed first.
    remoteConfigUpdate_ =
        _firebaseService->onRemoteConfigUpdate.Subscribe([this] { OnFirebaseRemoteConfigUpdate(); });
    _firebaseService->Init();
    _remoteConfig = _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>();
}

void AdManager::OnFirebaseRemoteConfigUpdate() {
    _remoteConfig = _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>();
}

void AdManager::Init() {
    if (!_canCallInit) return;
    _canCallInit = false;
    gdprSuccess_ = true;
    if (auto* analytics = _analyticController.Get()) {
        analytics->InitMmpServiceBody();
        _mmpService = analytics->GetMmpService();
    }
    StartAdNetworks();
}

void AdManager::TrackMmpEvent(const std::string& eventKey,
                              AnalyticServices::MmpService::EventValues eventValues) {
    auto* analytics = _analyticController.Get();
    auto mmp = _mmpService ? _mmpService : (analytics ? analytics->GetMmpService() : nullptr);
    if (mmp) mmp->TrackCustomEvent(eventKey, std::move(eventValues), true);
}

float AdManager::ConvertDpToPixel(float dp) {
    return engine::Screen::dpi() / 160.0f * dp;
}

// ---- Advert operations without an advert network ------------------------------------------------
// No network controller exists in this build, so IsInit stays false and every operation answers as
// the manager does when no advert is ready: a refused interstitial runs its fail continuation at
// once; a rewarded advert that is not ready runs neither continuation; nothing is shown, loaded or
// ready. This block (and StartAdNetworks) is what the advert network work replaces.

void AdManager::StartAdNetworks() {
    engine::Log::Info("AdManager: no advert network in this build; adverts stay unavailable");
}

void AdManager::ShowInterstitial(std::function<void()> /*successCallback*/,
                                 std::function<void()> failCallback, const std::string& /*placement*/,
                                 bool /*isIgnorCappingTime*/) {
    if (failCallback) failCallback();
}
bool AdManager::CanShowInterAds() const {
    return false;
}
bool AdManager::IsInterstitialReady() const {
    return false;
}
void AdManager::ShowReward(std::function<void()> /*successCallback*/, std::function<void()> /*failCallback*/,
                           const std::string& /*placement*/, const std::string& /*reward*/) {}
bool AdManager::IsRewardReady() const {
    return false;
}
void AdManager::ShowNormalBanner() {}
void AdManager::HideNormalBanner() {}
void AdManager::StopBanner() {}
bool AdManager::BannerIsShow() const {
    return false;
}
void AdManager::ShowBottomMrec() {}
void AdManager::HideMrec() {}
void AdManager::UndoMrecState() {}
void AdManager::ResetMrec() {}
bool AdManager::IsMrecShowing() const {
    return false;
}
bool AdManager::IsMrecReady() const {
    return false;
}
void AdManager::ShowAoa() {}
void AdManager::ShowAoaIgnorRemoteValue() {}
bool AdManager::IsAoaReady() const {
    return false;
}
bool AdManager::CanShowAoaResume() const {
    return false;
}
void AdManager::BlockAoaWhenBackApp() {}

}  // namespace VeskoSDK::Ads::Runtime
