/*
 * Without a button nothing subscribes, so the wait never ends.
 */
#include "game/Scripts/Utils/OnClickYield.h"

#include "engine/core/Log.h"

OnClickYield::OnClickYield(engine::Button* button) : state_(std::make_shared<State>()) {
    state_->_button = button;
    if (!button) {
        engine::Log::Error("OnClickYield: no button to wait for");
        return;
    }
    // The state owns this subscription, so a strong pointer in the callback would form a cycle and
    // keep both alive after the last copy.
    state_->_action = button->onClick.Subscribe([weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock()) {
            state->_isDone = true;
            state->_action.Reset();
        }
    });
}
