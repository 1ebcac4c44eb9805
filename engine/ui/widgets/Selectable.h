#pragma once
// Base of the pressable widgets: the interactable flag (combined with the fade groups above) and the
// colour-tint transition of a target graphic between normal, highlighted (hovered), pressed and
// disabled, faded over a short unscaled time. The tint multiplies into the graphic's own colour.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::Hex(0xf5f5f5);
    Color pressed = Color::Hex(0xc8c8c8);
    Color disabled = Color::Hex(0xc8c8c8, 0.5f);
    float fadeDuration = 0.1f;  // unscaled seconds
};

enum class SelectableTransition { None, ColorTint };

struct SelectableDef {
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors{};
    Graphic* targetGraphic = nullptr;  // null: the graphic on the same object
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    explicit Selectable(SelectableDef def = {});

    bool interactable() const { return def_.interactable; }
    void SetInteractable(bool value);
    // Interactable, and every fade group above allows interaction.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return def_.colors; }
    void SetColors(const ColorBlock& c) { def_.colors = c; }

    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    State CurrentState() const;
    void Transition(bool instant);

    SelectableDef def_;
    Ref<Graphic> target_;
    bool inside_ = false;
    bool down_ = false;
    State shown_ = State::Normal;
    uint64_t seenGroups_ = 0;
    bool seenInteractable_ = true;
    Color fadeFrom_, fadeTo_;
    float fadeTime_ = 0;
    bool fading_ = false;
};

}  // namespace engine
