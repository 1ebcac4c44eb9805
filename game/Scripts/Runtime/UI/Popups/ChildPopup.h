#pragma once
// Marks a modal popup: while the marker is live (its object active in the hierarchy) the popup is
// counted by the ChildPopupHandler on the marker's object or its nearest ancestor that has one.
// Without such a registry the marker does nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI {

class ChildPopupHandler;

class ChildPopup : public engine::Component {
  public:
    ChildPopupHandler* Registry() const { return childPopupHandler.Get(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<ChildPopupHandler> childPopupHandler;
};

}  // namespace Tolvarin::Runtime::UI
