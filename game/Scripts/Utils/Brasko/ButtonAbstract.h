#pragma once
// Base of the HUD buttons: when created it wires its button's click to OnClick and resolves the
// sound service from the global registry for the subclasses. It plays nothing itself: each OnClick
// begins by playing "CLICK_BUTTON" at volume scale 1 through soundHandler.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"

class ButtonAbstract : public engine::Component {
  public:
    // The button on the same object, found when the component is created.
    engine::Ref<engine::Button> button;

    virtual void OnClick() = 0;

  protected:
    // A registry service, alive for the whole run; null when the registry has none (the lookup
    // threw, and the engine logged it).
    Tolvarin::Core::Interfaces::ISoundHandler* soundHandler = nullptr;

    void Awake() override;

  private:
    engine::ScopedSubscription clickListener_;
};
