#pragma once
// One card of the hidden-elements screen: an element the player can make right now, with its icon
// and its name as the catalogue stores it. A tap raises the event all cards share, which the screen
// answers with the recipe bubble. The event belongs to the current Engine's world.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Core/Elements/HiddenElement.h"

namespace Tolvarin::Runtime::UI::HiddenElementUI {

class HiddenElementCard : public engine::Component {
  public:
    // Set by the builder (the template).
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> elementName;

    static engine::Event<HiddenElementCard*>& OnClickCard();

    void SetData(const Core::Elements::HiddenElement& hiddenElement);
    const Core::Elements::HiddenElement& Data() const { return hiddenElement; }
    // The recipe's ids in their order.
    std::vector<int> GetListIdInRecipe() const;
    // Bound to the card's button.
    void OnClick();

  private:
    Core::Elements::HiddenElement hiddenElement;
};

}  // namespace Tolvarin::Runtime::UI::HiddenElementUI
