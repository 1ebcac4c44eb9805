#pragma once
// Loads native adverts of one advert unit from the simulated network: build one for a unit
// (ForNativeAd), subscribe to its events, then LoadAd. Every load answers once, never inside the
// call: with a loaded advert (onNativeAdLoaded) or an error (onAdFailedToLoad). The adverts it
// loaded report their clicks and impressions through it. Events are raised on the network's worker
// thread (the main thread waits meanwhile); a loader that is gone by then gets nothing.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/admob/NativeAd.h"
#include "platform/admob/NativeAdTypes.h"

namespace platform::admob {

class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
  public:
    static std::shared_ptr<NativeAdLoader> ForNativeAd(std::string unit);

    // Main thread.
    void LoadAd(const NativeAdRequest& request = {});
    const std::string& unit() const { return unit_; }

    engine::Event<std::shared_ptr<NativeAd>> onNativeAdLoaded;
    engine::Event<const NativeAdError&> onAdFailedToLoad;
    engine::Event<> onNativeAdClicked;
    engine::Event<> onNativeAdImpression;

  private:
    explicit NativeAdLoader(std::string unit) : unit_(std::move(unit)) {}

    std::string unit_;
};

}  // namespace platform::admob
