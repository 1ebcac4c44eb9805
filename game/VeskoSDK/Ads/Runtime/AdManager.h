#pragma once
// The single entry point for adverts: the game asks it for every interstitial, rewarded advert,
// banner, MREC and app-open advert and never talks to a network itself. It lives for the whole run
// on the advert layer's object (which it keeps across scene loads) and starts analytics when it is
// created: the analytics service, its remote-config update, its Init, and the first read of the
// record. The advert networks start in Init, after consent.
//
// This build has no advert network yet: every advert operation answers as the manager does when no
// advert is ready (see the last block of AdManager.cpp, the one place the network work replaces).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace VeskoSDK::Ads::Runtime {

class AdManager : public engine::Component {
  public:
    // The single manager of the current Engine's world (empty before one is created and once it is
    // destroyed).
    static AdManager* Instance();

    // Set by the builder.
    engine::Ref<AnalyticController> _analyticController;

    // The main advert network has finished initialising.
    bool IsInit() const { return isInit_; }
    // The consent flow has finished and Init ran.
    bool GdprSuccess() const { return gdprSuccess_; }
    // Starts attribution and the advert networks, once; later calls do nothing. Called by the
    // consent flow.
    void Init();
    // An attribution custom event, "af_" + `eventKey`.
    void TrackMmpEvent(const std::string& eventKey, AnalyticServices::MmpService::EventValues eventValues);

    // The record read at creation and after every remote-config update (null if analytics could not
    // start).
    const FirebaseServices::RemoteConfig* remoteConfig() const { return _remoteConfig; }

    // Advert operations (main thread). The continuations take no arguments and may be empty.
    void ShowInterstitial(std::function<void()> successCallback, std::function<void()> failCallback,
                          const std::string& placement, bool isIgnorCappingTime = false);
    bool CanShowInterAds() const;
    bool IsInterstitialReady() const;
    void ShowReward(std::function<void()> successCallback, std::function<void()> failCallback,
                    const std::string& placement, const std::string& reward);
    bool IsRewardReady() const;
    void ShowNormalBanner();
    void HideNormalBanner();
    void StopBanner();
    bool BannerIsShow() const;
    void ShowBottomMrec();
    void HideMrec();
    void UndoMrecState();
    void ResetMrec();
    bool IsMrecShowing() const;
    bool IsMrecReady() const;
    void ShowAoa();
    void ShowAoaIgnorRemoteValue();
    bool IsAoaReady() const;
    bool CanShowAoaResume() const;
    void BlockAoaWhenBackApp();

    // Density-independent pixels as screen pixels: the screen's dpi / 160 × dp. The MREC is 250 dp
    // high.
    static float ConvertDpToPixel(float dp);

  protected:
    void Awake() override;

  private:
    void OnFirebaseRemoteConfigUpdate();
    void StartAdNetworks();

    static engine::Ref<AdManager>& instance();

    std::shared_ptr<Core::FirebaseService> _firebaseService;
    FirebaseServices::RemoteConfig* _remoteConfig = nullptr;
    std::shared_ptr<AnalyticServices::MmpService> _mmpService;
    bool _canCallInit = true;
    bool isInit_ = false;
    bool gdprSuccess_ = false;
    engine::ScopedSubscription remoteConfigUpdate_;
};

}  // namespace VeskoSDK::Ads::Runtime
