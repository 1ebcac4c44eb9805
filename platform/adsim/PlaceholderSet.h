#pragma once
// The window placeholders of one simulated network's banner and MREC views: each frame the network
// says which views are on screen (shown and holding an advert) and where; views no longer wanted
// lose their box, new ones get one, moved ones are placed again. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/adsim/ViewPlaceholder.h"

namespace platform::adsim {

class PlaceholderSet {
  public:
    struct Wanted {
        AdFormat format = AdFormat::Banner;
        std::string network;  // as the box names it
        ViewPlacement placement;
        std::function<void()> onClick;
    };

    // `wanted` by a key of the network's own (one per view).
    void Sync(const std::map<std::string, Wanted>& wanted);
    void Clear() { boxes_.clear(); }

  private:
    std::map<std::string, std::unique_ptr<ViewPlaceholder>> boxes_;
};

}  // namespace platform::adsim
