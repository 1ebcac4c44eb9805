#pragma once
// The open-popup registry of the main scene: the marked popups whose objects are active now, in
// the order they opened. The board, the mission popups and the tea-break timer hold back while the
// count is above zero.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI {

class ChildPopup;

class ChildPopupHandler : public engine::Component {
  public:
    // Appends `popup` unless it is listed already.
    void AddPopup(ChildPopup* popup);
    // Removes `popup` if it is listed.
    void RemovePopup(ChildPopup* popup);
    int GetChildCount() const { return static_cast<int>(popupList.size()); }

  private:
    std::vector<engine::Ref<ChildPopup>> popupList;
};

}  // namespace Tolvarin::Runtime::UI
