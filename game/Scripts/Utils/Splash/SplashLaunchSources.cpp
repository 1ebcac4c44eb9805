/*
 * Builds both sets of questions as functions that look up the advert manager or the Firebase
 * service at each call, not when Live runs. A launch can therefore begin waiting before either
 * exists and notice it on a later poll.
 */
#include "game/Scripts/Utils/Splash/SplashLaunchSources.h"

#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

using VeskoSDK::Ads::Core::FirebaseService;
using VeskoSDK::Ads::Runtime::AdManager;
using VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig;

SplashAdLayerStatus SplashAdLayerStatus::Live() {
    return {
        .isInit = [] { return AdManager::Instance() && AdManager::Instance()->IsInit(); },
        .isAoaReady = [] { return AdManager::Instance() && AdManager::Instance()->IsAoaReady(); },
        .showAoa =
            [] {
                if (auto* ads = AdManager::Instance()) ads->ShowAoa();
            },
    };
}

SplashRemoteConfigStatus SplashRemoteConfigStatus::Live() {
    return {
        .isInitAndFetched =
            [] {
                const FirebaseService* service = FirebaseService::Instance();
                return service && service->IsInit() && service->IsFetchSuccess();
            },
        .firstOpenAdOn =
            [] {
                FirebaseService* service = FirebaseService::Instance();
                const RemoteConfig* config = service ? service->GetRemoteConfig<RemoteConfig>() : nullptr;
                // Without a service or a config, a freshly built RemoteConfig supplies the
                // default, so no second copy of that value has to be kept in step here.
                return config ? config->first_open_ad_on : RemoteConfig{}.first_open_ad_on;
            },
    };
}
