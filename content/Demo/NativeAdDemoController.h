#pragma once
// The native advert demo's status lines: whether the advert has arrived, whether its impression was
// recorded, and how many times it was clicked, as the native view reports them.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Text.h"
#include "game/VeskoSDK/Native/NativeAdsUI.h"

namespace content {

class NativeAdDemoController : public engine::Component {
  public:
    engine::Ref<NativeAdsUI> view;
    engine::Ref<engine::Text> status, impression, clicks;

    static std::string ClickText(int count);

  protected:
    void Start() override;
    void Update() override;

  private:
    int clickCount_ = 0;
    engine::ScopedSubscription impressionSubscription_, clickSubscription_, failSubscription_;
    bool failed_ = false;
};

}  // namespace content
