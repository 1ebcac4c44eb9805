#pragma once
// The player's hands on whichever simulated network's full-screen advert is up: the play-script
// actions `close-advert` and `click-advert` go to every advert SDK stand-in in turn, and succeed
// when one of them has an advert up. Each stand-in joins when it is made. One per engine.

#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace platform::adsim {

class AdvertHands final : public engine::EngineSystem {
  public:
    static AdvertHands& Get();
    AdvertHands();

    // `close` and `click` act on the stand-in's advert at its next frame; false when it has none up.
    void Join(std::function<bool()> close, std::function<bool()> click);

    static constexpr const char* kCloseAction = "close-advert";
    static constexpr const char* kClickAction = "click-advert";

  private:
    struct Hands {
        std::function<bool()> close, click;
    };
    std::vector<Hands> hands_;
};

}  // namespace platform::adsim
