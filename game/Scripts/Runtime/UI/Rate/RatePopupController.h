#pragma once
// The rating prompt, opened by the popup queue (ShowRateCommand) after a set number of discoveries.
// The player picks one to five stars and presses rate: four or five open the store's page of the
// game, fewer open the feedback form. "Later" and "never" close it. Two strikes (a low rating or a
// "later", in any order) set "NeverRate", which, like "IsRated", stops the prompt for good. The
// pointing hand shows only on the first showing the player ever sees.
//
// Save keys (bool, default false, written when they change): "IsRated", "NeverRate",
// "Rated disadvantage" (the first strike).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Manager {
class GameManager;
}

namespace Tolvarin::Runtime::UI::Rate {

class RateFeedback;

class RatePopupController : public engine::Component {
  public:
    static constexpr int MINIMUM_RATE_SUBMIT = 4;
    static constexpr const char* disadvantageKey = "Rated disadvantage";

    // Set by the builder. The form must not be the prompt's child: the prompt closes as it opens.
    engine::Ref<engine::SceneObject> handTut;
    engine::Ref<RateFeedback> rateFeedback;

    const engine::Ref<RateFeedback>& RateFeedbackPanel() const { return rateFeedback; }
    int CurrentRate() const { return currentRate; }

    void OnClickItem(int id);
    // Bound to the rate, "never" and "later" buttons.
    void Rate();
    void NeverBtn();
    void LasterBtn();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Strike() const;
    void PlayClick() const;

    int currentRate = -1;
    Manager::GameManager* gameManager = nullptr;  // a run-long global service
    engine::ScopedSubscription starListener;
};

}  // namespace Tolvarin::Runtime::UI::Rate
