#pragma once
// A screen component that shows one native advert of the second advert network in authored UI
// parts: its icon, its AdChoices logo, and its headline, call-to-action and advertiser texts. It
// asks for the advert before its first frame and lays it out in the frame after it arrives (the
// network's handler only keeps it, as it may come from any thread). The texts are shown as plain
// text: they are the advertiser's, so markup in them is shown, never obeyed. An asset the advert
// lacks leaves its part empty. Revenue goes to analytics and attribution like every other advert's,
// and a click tells the advert manager not to greet the player with an app-open advert on return.
//
// Every enabled view is in allNativeAds(), in the order they were enabled, so that their click
// colliders can be switched off together (BlockNative) while something covers them. Blocks nest:
// each block deepens the view's depth and each unblock lifts one level, and the colliders come back
// on only when the last block is lifted (an unblock with none open switches them on).

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/Collider2D.h"
#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "platform/admob/NativeAd.h"
#include "platform/admob/NativeAdLoader.h"
#include "platform/admob/NativeAdNetwork.h"
#include "platform/admob/NativeAdTypes.h"

class NativeAdsUI : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> _content;  // hidden until an advert is laid out
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _adChoices;
    engine::Ref<engine::Text> _adHeadline, _adCallToAction, _adAdvertiser;
    engine::Ref<engine::SceneObject> fakeButton;  // not used
    std::string NativeAdID = platform::admob::NativeAdNetwork::kTestUnit;

    // The enabled views of the current world, in the order they were enabled.
    static const std::vector<NativeAdsUI*>& allNativeAds();
    // Blocks (or unblocks) the colliders of every view of allNativeAds(), in list order.
    static void BlockNative(bool isBlock);
    void OnBlockNative(bool isBlock);
    // Lifts one block level: the colliders come back on when none is left open.
    void ReturnLastState();
    void ColliderActivity(bool isActive);
    void ShowContent(bool isShow);
    const std::string& GetID() const { return NativeAdID; }
    // Asks for one advert: the network's test unit when the game is set to test ids, else
    // NativeAdID.
    void RequestNativeAd();

    // The advert held (null before one arrived).
    std::shared_ptr<platform::admob::NativeAd> nativeAd() const;
    bool currentBlock() const { return blockDepth_ > 0; }
    int blockDepth() const { return blockDepth_; }
    const std::vector<engine::Ref<engine::Collider2D>>& allCollids() const { return allCollids_; }

    // The network's answers (any thread; the screen changes wait for the next Update).
    void OnNativeAdLoaded(std::shared_ptr<platform::admob::NativeAd> ad);
    void OnNativeAdFailedToLoad(const platform::admob::NativeAdError& error);
    void OnNativeAdClicked();
    void OnNativeAdImpression();
    void OnAdPaid(const platform::admob::NativeAdValue& value);

    // For the screen that hosts the view (main thread), after the view's own handling.
    engine::Event<> OnNativeImpression;
    engine::Event<> OnNativeClicked;
    engine::Event<const std::string&> OnNativeLoadFailed;  // the error's text

    // The revenue record of one paid impression of a native advert of `unit`.
    static VeskoSDK::Ads::Core::AdService::AdValue ConvertToBaseAdValue(
        const platform::admob::NativeAdValue& value, const std::string& unit);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void LayOut(platform::admob::NativeAd& ad);
    void DetachAd();
    // Runs `action` on the main thread while this view exists.
    void OnMainThread(std::function<void()> action);

    mutable std::mutex adMutex_;  // guards nativeAd_ and nativeAdLoaded_, set from the network's thread
    std::shared_ptr<platform::admob::NativeAd> nativeAd_;
    engine::ScopedSubscription paidSubscription_;
    bool nativeAdLoaded_ = false;
    std::shared_ptr<platform::admob::NativeAdLoader> loader_;
    std::vector<engine::ScopedSubscription> loaderSubscriptions_;
    std::vector<engine::Ref<engine::Collider2D>> allCollids_;
    int blockDepth_ = 0;
};
