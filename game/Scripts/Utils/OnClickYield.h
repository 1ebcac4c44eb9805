#pragma once
// A routine wait that ends at a button's next click: it listens to the button's click from its
// creation and stops listening at the first click. Routines copy their waits, so the copies share
// one state; the listener goes away with the last copy if no click ever came.
//
//   co_await ButtonExtension::OnClickWait(okButton);

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"

class OnClickYield {
  public:
    explicit OnClickYield(engine::Button* button);

    // True until the button has been clicked once (also while the button is gone).
    bool KeepWaiting() const { return !state_->_isDone; }

  private:
    struct State {
        engine::Ref<engine::Button> _button;
        engine::ScopedSubscription _action;
        bool _isDone = false;
    };
    std::shared_ptr<State> state_;
};
