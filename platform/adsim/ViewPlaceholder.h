#pragma once
// A banner or MREC advert as a simulated network draws it in the window: a plain box naming its
// format and network, placed in dp like the real view (one dp is dpi / 160 pixels), on a canvas of
// its own above the game. Only the box takes pointers; a tap on it is a click on the advert.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/adsim/AdFormat.h"

namespace platform::adsim {

struct ViewPlacement {
    enum class Anchor { TopCenter, BottomCenter, TopLeft };
    Anchor anchor = Anchor::BottomCenter;
    engine::Vec2 dp{};    // the top-left corner, for TopLeft
    engine::Vec2 size{};  // dp
};

class ViewPlaceholder {
  public:
    ViewPlaceholder(AdFormat format, const std::string& network, const ViewPlacement& placement,
                    std::function<void()> onClick);
    ~ViewPlaceholder();
    ViewPlaceholder(const ViewPlaceholder&) = delete;
    ViewPlaceholder& operator=(const ViewPlaceholder&) = delete;

    void Place(const ViewPlacement& placement);
    const ViewPlacement& placement() const { return placement_; }
    engine::SceneObject* box() const { return box_.Get(); }

    // Canvas units (the overlay's 1080-wide reference) per dp on the current screen.
    static float CanvasUnitsPerDp();

  private:
    ViewPlacement placement_;
    engine::Ref<engine::SceneObject> root_, box_;
    engine::ScopedSubscription clickSubscription_;
};

}  // namespace platform::adsim
