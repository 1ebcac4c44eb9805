#pragma once
// Slides an element in from an off-screen anchor and back out (the mission bar). Show always starts
// at the anchor and Hide at the element's authored place, so a shown element ends exactly where it
// was authored and a hidden one ends inactive. Motion on game time, the library's default ease.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Core/Interfaces/IHideable.h"
#include "game/Scripts/Core/Interfaces/IShowable.h"

namespace Tolvarin::Runtime::UI {

class UIElementToggler : public engine::Component,
                         public Core::Interfaces::IShowable,
                         public Core::Interfaces::IHideable {
  public:
    enum class AnimationType { Show = 0, Hide = 1 };

    // Set by the builder: the off-screen anchor the element slides to and from.
    engine::Ref<engine::Transform> target;
    engine::Event<> onShowComplete;
    engine::Event<> onHideComplete;  // raised before the element is deactivated

    // Activates the element at the anchor and slides it home in 0.5 s.
    void Show() override;
    // Activates the element at home and slides it to the anchor in 0.5 s, then deactivates it.
    void Hide() override;
    void ShowAnim(AnimationType animationType);

    engine::Vec3 InitPosition() const { return initPosition; }

  protected:
    void Awake() override;

  private:
    engine::Vec3 TargetPosition() const;

    engine::Vec3 initPosition{};
    // A new slide replaces the one still running, so an old slide's end never undoes a new one.
    engine::Tween move_;
};

}  // namespace Tolvarin::Runtime::UI
