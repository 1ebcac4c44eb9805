/*
 * Fills the picker with selectors once on waking, then treats opening and closing as a pair:
 * OnTurnOn plays the scale and asks for the advert, TurnOff plays the reverse scale and takes the
 * request back. mrecRequested links the two, so an undo is sent just for a request that was made.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/CategoryUIHandler.h"

#include "engine/core/SceneObject.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategorySelector.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using VeskoSDK::Ads::Runtime::AdManager;

void CategoryUIHandler::Awake() {
    categoryPack = ServiceContainer::Scene().Factory<Category::CategoryPack>(true);
    // Needs categoryPack from the line above; without a pack, parent or template it leaves the
    // picker empty.
    SpawnSelectors();
    // Last: a missing sound service throws here (a set-up fault the engine logs).
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void CategoryUIHandler::SpawnSelectors() {
    engine::Transform* parent = content.Get();
    if (!parent || !categorySelectorPref || !categoryPack) return;
    for (const auto& category : categoryPack->Categories()) {
        engine::SceneObject* copy = categorySelectorPref.Instantiate(parent);
        if (!copy) continue;
        copy->SetActive(true);
        if (auto* selector = copy->GetComponent<CategorySelector>()) selector->Init(category, categoryPack);
    }
}

engine::Routine CategoryUIHandler::OnTurnOn() {
    if (PopupScale* scale = popupScale.Get()) scale->ScaleOut();
    // The flag keeps a repeated opening from asking twice.
    if (AdManager* ads = AdManager::Instance(); ads && !mrecRequested) {
        ads->ShowBottomMrec();
        mrecRequested = true;
    }
    // The scale and the request are already under way here; this wait is what makes the body a
    // coroutine.
    co_await engine::NextFrame{};
}

void CategoryUIHandler::CloseBtnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    TurnOff();
}

void CategoryUIHandler::TurnOff() {
    if (PopupScale* scale = popupScale.Get()) scale->ScaleIn();
    // One undo per request: a second close during the fade must not pop another screen's state.
    if (AdManager* ads = AdManager::Instance(); ads && mrecRequested) ads->UndoMrecState();
    mrecRequested = false;
    UIHandler::TurnOff();
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
