#pragma once
// The UI demo's behaviour: the button counts its clicks on its label, the toggle shows or dims the
// card (its fade group fades, and while off it is not interactable and lets input through).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class FadeGroup;
class Text;
class Toggle;
}  // namespace engine

namespace content {

struct UIDemoControllerDef {
    engine::Button* button = nullptr;
    engine::Text* buttonLabel = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::FadeGroup* card = nullptr;
    float dimmedAlpha = 0.3f;
    float fadeSeconds = 0.25f;  // unscaled
};

class UIDemoController : public engine::Component {
  public:
    explicit UIDemoController(UIDemoControllerDef def);
    int clicks() const { return clicks_; }
    // The button label's text for a number of clicks.
    static std::string ClickText(int clicks);

  protected:
    void Awake() override;

  private:
    void OnClick();
    void OnToggle(bool on, bool animate);

    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::Toggle> toggle_;
    engine::Ref<engine::FadeGroup> card_;
    float dimmedAlpha_;
    float fadeSeconds_;
    int clicks_ = 0;
    engine::ScopedSubscription clickSub_;
    engine::ScopedSubscription toggleSub_;
};

}  // namespace content
