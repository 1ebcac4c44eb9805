#pragma once
// An on/off widget: a click flips isOn and raises onValueChanged; the check graphic shows while on.
// In a ToggleGroup, turning one on turns the others off, and (unless the group allows switching off)
// clicking the one that is on leaves it on.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

struct ToggleDef {
    bool isOn = false;
    Graphic* checkGraphic = nullptr;
    ToggleGroup* group = nullptr;
    SelectableDef selectable{};
};

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    explicit Toggle(ToggleDef def = {});

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* checkGraphic() const { return check_.Get(); }
    void SetCheckGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(bool on, bool notify);
    void ShowCheck();

    bool isOn_;
    Ref<Graphic> check_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
