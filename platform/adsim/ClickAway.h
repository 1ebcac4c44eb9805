#pragma once
// What a click on a banner or MREC does to the app on a phone: the advert's page opens in the
// browser, so the app goes to the background for a moment and comes back. The simulated networks
// pause the application at the next frame for the scripted seconds (host time) and then resume it,
// recording both ("app_paused"); an app that is in the background already is left alone.

#include <functional>

#include "platform/adsim/Timeline.h"
#include "platform/common/Recorder.h"

namespace platform::adsim {

class ClickAway {
  public:
    // `onReturn` (may be empty) runs once the app is back (at once in the next frame when `seconds`
    // is 0, and after `seconds` when the app was in the background already).
    static void Leave(Timeline& timeline, float seconds, Recorder& recorder,
                      std::function<void()> onReturn = {});
};

}  // namespace platform::adsim
