#pragma once
// A marker that shows a child object while its owner is the current one (the page dots of a paged list).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Tolvarin::Runtime::UI {

class Indicator : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> currentState;

    void SetCurrentState(bool isCurrent) {
        if (engine::SceneObject* marker = currentState.Get()) marker->SetActive(isCurrent);
    }
};

}  // namespace Tolvarin::Runtime::UI
