#pragma once
// The screen areas of the main scene where board pieces may not lie: the world rectangles of the
// AvoidArea components registered now, in registration order (one area may be listed more than
// once). The board refuses drops on them and pushes pieces out of each new one.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tolvarin::Runtime::UI::AvoidElement {

class AvoidAreaHandler : public engine::Component {
  public:
    const std::vector<engine::Rect>& AvoidAreas() const { return avoidAreas; }

    // Appends `rect`, then raises OnIncreaseAvoidArea.
    void Add(engine::Rect rect);
    // Removes the first rectangle equal to `rect` in all four values, if any; raises nothing.
    void Remove(engine::Rect rect);

    // Raised after every addition. An event with no listener is safe to raise.
    engine::Event<> OnIncreaseAvoidArea;

  private:
    std::vector<engine::Rect> avoidAreas;
};

}  // namespace Tolvarin::Runtime::UI::AvoidElement
