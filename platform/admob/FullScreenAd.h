#pragma once
// One loaded full-screen advert of the second network's SDK stand-in (an interstitial, rewarded or
// app-open advert), as its load callback hands it over. It can be shown once; a shown or destroyed
// advert cannot be shown again. Its events come while it is on screen (opened, impression, paid in
// micros, clicked, closed) or instead of that (failed to show), on the main thread or the SDK's
// worker as the SDK is set. A destroyed advert raises nothing more. Handles outlive the SDK safely:
// then they do nothing.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/admob/AdmobTypes.h"
#include "platform/adsim/AdFormat.h"

namespace platform::admob {

class AdmobSdk;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    FullScreenAd(std::weak_ptr<AdmobSdk*> sdk, adsim::AdFormat format, std::string unit,
                 ResponseInfo response, double revenue);

    adsim::AdFormat format() const { return format_; }
    const std::string& unit() const { return unit_; }
    const ResponseInfo& GetResponseInfo() const { return response_; }
    double revenue() const { return revenue_; }

    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Show();
    // A rewarded advert: `onUserEarnedReward` runs once the reward is earned.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    void Destroy();
    bool destroyed() const { return destroyed_; }

    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;

  private:
    friend class AdmobSdk;

    std::weak_ptr<AdmobSdk*> sdk_;
    adsim::AdFormat format_;
    std::string unit_;
    ResponseInfo response_;
    double revenue_;
    std::atomic<bool> shown_{false}, destroyed_{false};
    std::function<void(const Reward&)> onReward_;
};

}  // namespace platform::admob
