#pragma once
// Themes the colour of the image on its own object.

#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Runtime/ColorMode/ColorModeElement.h"

namespace Tolvarin::Runtime::ColorMode {

class ColorModeForImage : public ColorModeElement {
  protected:
    void Awake() override { img = GetComponent<engine::Image>(); }
    void ApplyColor(engine::Color color) override {
        if (engine::Image* image = img.Get()) image->SetColor(color);
    }

  private:
    engine::Ref<engine::Image> img;
};

}  // namespace Tolvarin::Runtime::ColorMode
