#pragma once
// Shows a full-screen advert with the banner and MREC moved out of its way: the banner and MREC are
// hidden, half a second of real time later the advert is asked for (an app-open advert without the
// `open_ad_on` switch, or an interstitial that ignores capping), and at the end of that frame the
// MREC state is undone and the banner asked for again. The component's object is active only while
// this runs. Nothing in the game calls it; it sits inactive on the advert layer.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace VeskoSDK::Ads::Runtime {

class BackAppAds : public engine::Component {
  public:
    void ShowAoa();
    void ShowInter();

    static constexpr float kWaitSecs = 0.5f;

  private:
    engine::Routine Show_IE(bool appOpen);
};

}  // namespace VeskoSDK::Ads::Runtime
