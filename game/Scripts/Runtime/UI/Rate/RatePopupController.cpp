/*
 * Turns the chosen star into one of two outcomes and records in the save store whether the player
 * may be asked again. The stars report through RateItem's shared event, which sets currentRate;
 * Rate, NeverBtn and LasterBtn then write their flags and deactivate the prompt.
 */
#include "game/Scripts/Runtime/UI/Rate/RatePopupController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/UI/Rate/LinkSettings.h"
#include "game/Scripts/Runtime/UI/Rate/RateFeedback.h"
#include "game/Scripts/Runtime/UI/Rate/RateItem.h"
#include "game/Scripts/Utils/Configs/GameConfig.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::Rate {

void RatePopupController::Awake() {
    // Held beyond OnDisable, so the -1 that stars raise when enabled again clears the previous
    // choice.
    starListener = RateItem::OnClickItem().Subscribe([self = engine::Ref<RatePopupController>(this)](int id) {
        if (RatePopupController* popup = self.Get()) popup->OnClickItem(id);
    });
    ServiceContainer::Global().TryGet(gameManager);
    // The flag has to be read before the next line sets it, or the hand would never show. Without
    // a game manager the hand stays hidden.
    if (engine::SceneObject* hand = handTut.Get()) hand->SetActive(gameManager && !gameManager->ShowedRate());
    if (gameManager) gameManager->SetShowedRate(true);
}

void RatePopupController::OnDisable() {
    if (engine::SceneObject* hand = handTut.Get()) hand->SetActive(false);
}

// Turns the zero-based index into a star count: 3 becomes 4 stars, and the reset value -1 becomes
// 0.
void RatePopupController::OnClickItem(int id) {
    currentRate = id + 1;
}

void RatePopupController::Strike() const {
    engine::SaveStore& save = engine::SaveStore::Main();
    // Tests the first strike before writing it. The first call finds false and only stores the
    // key; the second finds true and sets NEVER_RATE as well.
    if (save.Load<bool>(disadvantageKey, false)) save.Save(GameConfig::NEVER_RATE, true);
    save.Save(disadvantageKey, true);
}

void RatePopupController::PlayClick() const {
    Core::Interfaces::ISoundHandler* sound = nullptr;
    if (ServiceContainer::Global().TryGet(sound) && sound) sound->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
}

void RatePopupController::Rate() {
    // Covers both the initial -1 and the 0 after a reset, so nothing is saved or closed until a
    // star is chosen.
    if (currentRate <= 0) return;
    PlayClick();
    if (currentRate < MINIMUM_RATE_SUBMIT) {
        Strike();
        if (RateFeedback* form = rateFeedback.Get()) form->sceneObject()->SetActive(true);
    } else {
        // Saved whether or not a store address is set.
        engine::SaveStore::Main().Save(GameConfig::IS_RATED, true);
        const LinkSettings& links = LinkSettings::Current();
        if (links.storeHost.empty())
            engine::Log::Warning("Rate: no store address is set; the store page is not opened");
        else
            engine::Application::OpenURL(links.StorePage(engine::Application::identifier()));
    }
    sceneObject()->SetActive(false);
}

void RatePopupController::NeverBtn() {
    PlayClick();
    engine::SaveStore::Main().Save(GameConfig::NEVER_RATE, true);
    sceneObject()->SetActive(false);
}

void RatePopupController::LasterBtn() {
    PlayClick();
    Strike();
    sceneObject()->SetActive(false);
}

}  // namespace Tolvarin::Runtime::UI::Rate
