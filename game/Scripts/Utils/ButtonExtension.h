#pragma once
// Helpers on buttons for routines.

#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Utils/OnClickYield.h"

class ButtonExtension {
  public:
    // A wait that ends at the button's next click.
    static OnClickYield OnClickWait(engine::Button* button) { return OnClickYield(button); }
};
