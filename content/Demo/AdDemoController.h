#pragma once
// The advert demo's buttons and status: "Interstitial" and "Rewarded" ask the real advert manager
// for an advert, and the status lines say what the manager and its continuations answered.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

namespace content {

class AdDemoController : public engine::Component {
  public:
    engine::Ref<engine::Button> interstitialButton;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Text> readiness;  // whether each advert is ready now
    engine::Ref<engine::Text> outcome;    // the last request's answer

    static constexpr const char* kPlacement = "AdDemo";
    static constexpr const char* kReward = "demo_reward";

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowInterstitial();
    void ShowRewarded();
    void Say(const std::string& text);

    static constexpr float kReadinessInterval = 0.5f;
    float nextReadinessCheck_ = 0;
};

}  // namespace content
