#pragma once
// The callbacks of one full-screen format of the mediation SDK stand-in, by advert unit id. They are
// raised on the SDK's worker thread while the main thread waits, so subscribing from either thread
// (also from inside a callback) is safe; a handler subscribed after initialisation sees every later
// callback.

#include <string>

#include "engine/core/Event.h"
#include "platform/mediation/MediationTypes.h"

namespace platform::mediation {

struct FullScreenEvents {
    engine::Event<const std::string&, const AdInfo&> onAdLoaded;
    engine::Event<const std::string&, const ErrorInfo&> onAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> onAdDisplayed;
    engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> onAdDisplayFailed;
    engine::Event<const std::string&, const AdInfo&> onAdClicked;
    engine::Event<const std::string&, const AdInfo&> onAdHidden;
    engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
};

// The callbacks of a banner or MREC view; a view reports every advert it loads.
struct ViewEvents {
    engine::Event<const std::string&, const AdInfo&> onAdLoaded;
    engine::Event<const std::string&, const ErrorInfo&> onAdLoadFailed;
    engine::Event<const std::string&, const AdInfo&> onAdClicked;
    engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
};

struct RewardedEvents : FullScreenEvents {
    engine::Event<const std::string&, const Reward&, const AdInfo&> onAdReceivedReward;
};

}  // namespace platform::mediation
