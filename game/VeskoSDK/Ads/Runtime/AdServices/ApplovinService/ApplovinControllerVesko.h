#pragma once
// The main mediation network: the advert service over the mediation SDK, serving interstitial,
// rewarded, banner and MREC adverts by unit id, and app-open adverts, which the game takes from the
// second network instead (a failed app-open load is retried every 7 s, a closed one reloaded at once). It
// turns the manager's calls into SDK calls, the SDK's callbacks into the service's notifications, reloads a
// full-screen advert 0.5 s after it closes or fails to display, retries failed loads on the reload schedule,
// and turns revenue into AdValue records.
//
// The SDK answers on its own thread; every callback is moved to the main thread here, before any
// handler runs, so the notifications, the manager's handlers and its counters all run there. A
// callback that arrives after the controller is gone does nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Core/IAOAProvider.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/ApplovinService/ApplovinConfig.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"

namespace platform::mediation {
class MediationSdk;
struct AdInfo;
enum class ViewPosition;
}  // namespace platform::mediation

namespace VeskoSDK::Ads::Runtime::AdServices::ApplovinService {

class ApplovinControllerVesko : public Core::AdService, public Core::IAOAProvider {
  public:
    ApplovinControllerVesko(ApplovinConfig config, std::shared_ptr<Core::FirebaseService> firebaseService,
                            std::shared_ptr<AnalyticServices::MmpService> mmpService);

    void Init() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadReward() override;
    bool IsRewardReady() override;
    void ShowReward() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadMrec() override;
    void ShowMrec() override;
    void HideMrec() override;
    bool IsMrecReady() override;
    void SetMrecPosition(engine::Vec2 dpPos) override;
    void Dispose() override;

    void LoadAOA() override;
    void ShowAOA() override;
    bool IsAOAReady() override;
    engine::Event<>& onAOADisplay() override { return onAOADisplay_; }

    // Moves the MREC to a view position; the custom position stays as it was.
    void SetMrecPosition(platform::mediation::ViewPosition position);
    const std::string& GetMRecId() const { return _config.mrecID; }

    // The interval after which a closed or failed full-screen advert is loaded again.
    static constexpr float kReloadAfterCloseSecs = 0.5f;
    // The wait before a failed app-open load is tried again.
    static constexpr float kAoaRetrySecs = 7;

  private:
    void OnSdkInitialized();
    void SubscribeCallbacks();
    // Runs `handler` on the main thread while this controller lives.
    void OnMain(std::function<void(ApplovinControllerVesko&)> handler);
    void ReloadLater(void (ApplovinControllerVesko::*load)(), float seconds = kReloadAfterCloseSecs);
    // Loads `unit` unless its id is empty, the SDK is not initialised or an advert is ready, then
    // raises `loadRequest`.
    void LoadFullScreen(const std::string& unit, const char* name, bool (ApplovinControllerVesko::*isReady)(),
                        void (platform::mediation::MediationSdk::*load)(const std::string&),
                        const engine::Event<>& loadRequest);
    void RaisePaid(Core::AdService::AdType type, const platform::mediation::AdInfo& info);

    platform::mediation::MediationSdk& sdk_;
    ApplovinConfig _config;
    std::shared_ptr<Core::FirebaseService> _firebaseService;
    std::shared_ptr<AnalyticServices::MmpService> _mmpService;
    static constexpr engine::Vec2 _invalidPosition{-10000, -10000};
    engine::Vec2 _mrecCustomPosition = _invalidPosition;
    bool _isMrecLoaded = false;
    engine::Event<> onAOADisplay_;

    // Reads empty once the controller is gone, so a callback still on its way does nothing.
    std::shared_ptr<ApplovinControllerVesko*> lifetime_ = std::make_shared<ApplovinControllerVesko*>(this);
    // Last: dropped first, before anything a callback reaches.
    engine::ScopedSubscription initSubscription_;
    std::vector<engine::ScopedSubscription> callbacks_;
};

}  // namespace VeskoSDK::Ads::Runtime::AdServices::ApplovinService
