#pragma once
// What the loading screen asks of the advert layer and of remote config while it waits: two small
// sets of questions, answered live by AdManager::Instance() and FirebaseService::Instance() (Live),
// or by a test's fakes. An absent manager or service answers "not yet" (and shows nothing), so the
// launch still ends on its budget.

#include <functional>

struct SplashAdLayerStatus {
    std::function<bool()> isInit;
    std::function<bool()> isAoaReady;
    std::function<void()> showAoa;

    static SplashAdLayerStatus Live();
};

struct SplashRemoteConfigStatus {
    // Analytics has started and remote config has been fetched.
    std::function<bool()> isInitAndFetched;
    // Remote config's `first_open_ad_on` (its built-in default without a service).
    std::function<bool()> firstOpenAdOn;

    static SplashRemoteConfigStatus Live();
};
