/*
 * Passes a full-screen advert's show and destroy calls on to the SDK for as long as it exists.
 */
#include "platform/admob/FullScreenAd.h"

#include "platform/admob/AdmobSdk.h"

namespace platform::admob {

FullScreenAd::FullScreenAd(std::weak_ptr<AdmobSdk*> sdk, adsim::AdFormat format, std::string unit,
                           ResponseInfo response, double revenue)
    : sdk_(std::move(sdk)),
      format_(format),
      unit_(std::move(unit)),
      response_(std::move(response)),
      revenue_(revenue) {}

void FullScreenAd::Show() {
    if (auto sdk = sdk_.lock()) (*sdk)->Show(shared_from_this());
}

void FullScreenAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    // Stored before Show, so the reward callback is in place when the SDK takes over.
    onReward_ = std::move(onUserEarnedReward);
    Show();
}

void FullScreenAd::Destroy() {
    // The exchange lets only the first call through, so destruction is recorded once.
    if (destroyed_.exchange(true)) return;
    if (auto sdk = sdk_.lock()) (*sdk)->recorder().Add("destroy", AdmobSdk::Describe(format_, unit_));
}

}  // namespace platform::admob
