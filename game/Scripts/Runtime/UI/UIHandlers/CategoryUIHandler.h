#pragma once
// The category picker: one selector per category of the scene's pack, made once when the picker is
// first opened and reused afterwards. Choosing a category does not close it. While it is open the
// bottom MREC advert is asked for; closing undoes that request.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace engine {
class Transform;
}
namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::Category {
class CategoryPack;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class CategoryUIHandler : public UIHandler {
  public:
    // Set by the builder: the selector template (a CategorySelector at its root) and its parent.
    engine::Template categorySelectorPref;
    engine::Ref<engine::Transform> content;
    engine::Ref<PopupScale> popupScale;

    engine::Routine OnTurnOn() override;
    void TurnOff() override;
    // Bound to the close button.
    void CloseBtnClick();
    void SpawnSelectors();

  protected:
    void Awake() override;

  private:
    std::shared_ptr<Category::CategoryPack> categoryPack;
    bool mrecRequested = false;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
