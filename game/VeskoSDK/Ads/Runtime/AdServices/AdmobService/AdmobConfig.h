#pragma once
// The second advert network's data asset: its five advert unit ids (an empty id switches that format
// off), where the MREC goes without a custom position, and four switches. Reset() puts the test
// units in, which are the SDK stand-in's own: they always serve its simulated adverts.

#include <string>

#include "platform/admob/AdmobSdk.h"

namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService {

struct AdmobConfig {
    std::string interID;
    std::string rewardID;
    std::string mrecID;
    std::string aoaID;
    std::string bannerID;
    platform::admob::AdPosition mrecAdPosition = platform::admob::AdPosition::Bottom;
    // The banner's revenue is reported as banner_collapsible instead of banner.
    bool bannerIsCollapsible = false;
    // Every banner load first makes a new banner view.
    bool shouldDestroyBannerWhenLoad = false;
    bool shouldReloadBannerIfLoadedFail = false;  // not read
    // No new app-open advert is loaded after one has been closed.
    bool onlyShowAoaOnce = false;

    const std::string& InterID() const { return interID; }
    const std::string& RewardID() const { return rewardID; }
    const std::string& MrecID() const { return mrecID; }
    const std::string& AoaID() const { return aoaID; }
    const std::string& BannerID() const { return bannerID; }

    static constexpr const char* interIdTest = platform::admob::AdmobSdk::kTestInterstitialUnit;
    static constexpr const char* rewardIdTest = platform::admob::AdmobSdk::kTestRewardedUnit;
    static constexpr const char* aoaIdTest = platform::admob::AdmobSdk::kTestAppOpenUnit;
    static constexpr const char* bannerIdTest = platform::admob::AdmobSdk::kTestBannerUnit;
    static constexpr const char* mrecIdTest = platform::admob::AdmobSdk::kTestMrecUnit;

    // The five ids become the test units; the position and switches are left as they are.
    void Reset() {
        interID = interIdTest;
        rewardID = rewardIdTest;
        aoaID = aoaIdTest;
        bannerID = bannerIdTest;
        mrecID = mrecIdTest;
    }
};

}  // namespace VeskoSDK::Ads::Runtime::AdServices::AdmobService
