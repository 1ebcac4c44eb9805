#pragma once
// Sits on the gift box's animated object and passes the unbox clip's closing event on to whatever
// the scene bound to it (the gift box's OnOpenGiftboxSuccess).

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tolvarin::Runtime::UI::Tutorial {

class GiftboxAnimListener : public engine::Component {
  public:
    // The name of the unbox clip's event that calls OnUnboxGiftboxSuccess.
    static constexpr const char* kUnboxEvent = "OnUnboxGiftboxSuccess";

    engine::Event<> onUnboxGiftboxSuccess;

    void OnUnboxGiftboxSuccess() { onUnboxGiftboxSuccess.Invoke(); }

  protected:
    // Listens to the Timeline on the same object, if there is one.
    void Awake() override;

  private:
    engine::ScopedSubscription timelineListener;
};

}  // namespace Tolvarin::Runtime::UI::Tutorial
