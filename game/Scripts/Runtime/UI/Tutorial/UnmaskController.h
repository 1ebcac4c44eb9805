#pragma once
// The tutorial's highlight: a full-screen dim with one rectangular opening over the control the
// player should press. Presses inside the opening reach the control; everywhere else they are held
// back (the engine's HoleOverlay on the same object draws and filters).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tolvarin::Runtime::UI::Tutorial {

class UnmaskController : public engine::Component {
  public:
    // Set by the builder: the opening's rectangle.
    engine::Ref<engine::RectTransform> hole;

    // Shows the overlay with the opening centred on the world point `pos`, `size` canvas units large
    // (0 x 0: no opening, everything is held back).
    void Follow(engine::Vec3 pos, engine::Vec2 size);
    void Hide();
};

}  // namespace Tolvarin::Runtime::UI::Tutorial
