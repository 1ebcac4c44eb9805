#pragma once
// A row of dots under a paged card list (the main scene's tray and the list demo), the page in view filled
// in. Each dot is an Indicator whose "Current" child marks the page in view; the row follows the list every
// frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI {
class Indicator;
}
namespace Tolvarin::Runtime::UI::UnlockedElementList {
class UnlockedElementHandle;
}

namespace content {

class ListPageDots : public engine::Component {
  public:
    engine::Ref<Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle> list;
    float dotSize = 18;
    float gap = 16;

  protected:
    void LateUpdate() override;

  private:
    void Rebuild(int count);

    std::vector<engine::Ref<Tolvarin::Runtime::UI::Indicator>> dots;
};

}  // namespace content
