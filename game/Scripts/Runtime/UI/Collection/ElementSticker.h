#pragma once
// One sticker of the sticker book: the element's icon over its silhouette (iconBack, whose authored
// look hides what it is), shown in colour once the element is discovered. A tap on a discovered
// sticker raises OnClickSticker (the book opens the element's info popup); an undiscovered one
// ignores taps. PlayEnableAnim peels a newly discovered sticker onto its place.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/Image.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::UI {
class Peel;
}

namespace Tolvarin::Runtime::UI::Collection {

class ElementSticker : public engine::Component {
  public:
    enum class State { Disable = 0, Enable = 1 };

    // Set by the builder.
    engine::Ref<engine::Image> iconBack;
    engine::Ref<engine::Image> icon;

    // Raised with the id of a tapped discovered sticker; shared by every sticker of the world.
    static engine::Event<int>& OnClickSticker();

    void Initialize(int id, State state);
    void SetState(State state);
    // Peels the sticker in unless it shows its icon already.
    void PlayEnableAnim();
    engine::Routine EnableAnim_IE();
    // Bound to the sticker's button.
    void OnClick();

    int Id() const { return id; }
    State CurrentState() const { return currentState; }
    bool PeelAniming() const { return peelAniming; }
    Peel* GetPeel() const { return peel.Get(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void EndPeel();

    engine::Ref<Peel> peel;
    int id = 0;
    State currentState = State::Disable;
    bool peelAniming = false;
    engine::RoutineHandle peelCor;
    engine::ScopedSubscription clickListener;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::Collection
