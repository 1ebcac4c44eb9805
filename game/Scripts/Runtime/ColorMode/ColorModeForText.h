#pragma once
// Themes the colour of the text label on its own object.

#include "engine/core/Ref.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/ColorMode/ColorModeElement.h"

namespace Tolvarin::Runtime::ColorMode {

class ColorModeForText : public ColorModeElement {
  protected:
    void Awake() override { label = GetComponent<engine::Text>(); }
    void ApplyColor(engine::Color color) override {
        if (engine::Text* text = label.Get()) text->SetColor(color);
    }

  private:
    engine::Ref<engine::Text> label;
};

}  // namespace Tolvarin::Runtime::ColorMode
