#pragma once
// Names the image an element widget shows when it has nothing better (no widget reads it at present).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"

namespace Tolvarin::Runtime::UI {

class DefaultIcon : public engine::Component {
  public:
    engine::Ref<engine::Image> target;
};

}  // namespace Tolvarin::Runtime::UI
