#pragma once
// A card of the discovered-elements list: icon, background and the element's name in title case.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace Tolvarin::Runtime::UI {

class ElementCard : public engine::Component {
  public:
    // Set by the card template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> elementName;

    int Id() const { return id; }
    void SetID(int newId);

  private:
    int id = 0;
};

}  // namespace Tolvarin::Runtime::UI
