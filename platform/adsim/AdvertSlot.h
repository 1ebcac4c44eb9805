#pragma once
// The one full-screen advert a simulated network has opening or on screen, with the player's close
// and click asked for from outside (tests, the window's buttons, play scripts) until the network's
// next frame passes them on. Safe from any thread; the advert itself belongs to the main thread.

#include <memory>
#include <mutex>

#include "platform/adsim/FullScreenAdvert.h"

namespace platform::adsim {

class AdvertSlot {
  public:
    // An advert is opening (a show waits for its display) or on screen.
    bool busy() const;
    bool showing() const;
    // Takes the slot for a show; false when it is busy.
    bool Reserve();
    // The reserved show failed.
    void Cancel();
    // The reserved show displays: its advert is on screen from host time `now` (the application
    // paused). True when it paused the application (it was not in the background already).
    bool Open(FullScreenDef def, double now);
    // False when nothing is on screen.
    bool RequestClose();
    bool RequestClick();
    // The advert on screen with the close and click asked for since the last call passed on to it
    // (main thread); null when none.
    FullScreenAdvert* Current();
    // The closed advert, leaving the slot free.
    std::unique_ptr<FullScreenAdvert> Take();

  private:
    mutable std::mutex mutex_;
    bool opening_ = false;
    bool closeRequested_ = false, clickRequested_ = false;
    std::unique_ptr<FullScreenAdvert> advert_;
};

}  // namespace platform::adsim
