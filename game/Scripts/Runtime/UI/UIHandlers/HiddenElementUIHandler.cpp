/*
 * Lists the elements on pooled cards and drives one shared recipe bubble from two inputs: the raw
 * mouse press polled in Update and the card click that arrives through a static event. Update
 * records which card's bubble the press has just hidden, and OnClickCard compares that record with
 * the tapped card, so the press has to be seen before the click is delivered.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/HiddenElementUIHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Runtime/UI/HiddenElementUI/HiddenElementCard.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

void HiddenElementUIHandler::Awake() {
    ServiceContainer::Global().TryGet(soundHandler);
}

void HiddenElementUIHandler::OnEnable() {
    // The event belongs to the card class rather than to one card, so a single subscription covers
    // the whole pool, and it lasts only while the screen is enabled.
    cardListener = HiddenElementCard::OnClickCard().Subscribe(
        [self = engine::Ref<HiddenElementUIHandler>(this)](HiddenElementCard* card) {
            if (HiddenElementUIHandler* screen = self.Get()) screen->OnClickCard(card);
        });
}

void HiddenElementUIHandler::OnDisable() {
    cardListener.Reset();
}

void HiddenElementUIHandler::ShowRecipe(bool show) {
    if (engine::SceneObject* bubble = recipe.Get()) bubble->SetActive(show);
}

engine::Routine HiddenElementUIHandler::OnTurnOn() {
    clickedCard = nullptr;
    bubbleCardAtPress = nullptr;
    ShowRecipe(false);
    std::vector<Core::Elements::HiddenElement> list =
        DataAssets::ElementsSO::Instance().GetAllHiddenElement();
    // The last opening's cards must go back before the loop draws from the pool: with 5 cards
    // pooled and 7 elements, only two are instantiated.
    ReturnAllToPool();
    for (size_t i = 0; i < list.size(); ++i) {
        HiddenElementCard* card = GetFromPool();
        if (!card) break;
        card->SetData(list[i]);
        // A reused card keeps its old place among the holder's children, so the index is set again
        // to match the list.
        card->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    co_await engine::NextFrame{};
}

HiddenElementUIHandler::HiddenElementCard* HiddenElementUIHandler::GetFromPool() {
    HiddenElementCard* card = nullptr;
    // Entries whose card no longer exists come out null and are dropped until a live one turns up.
    while (!card && !pool.empty()) {
        card = pool.front().Get();
        pool.pop_front();
    }
    if (!card) card = hiddenElementCardPref.Instantiate<HiddenElementCard>(cardHolder.Get());
    if (!card) return nullptr;
    card->sceneObject()->SetActive(true);
    outPool.emplace_back(card);
    return card;
}

void HiddenElementUIHandler::ReturnAllToPool() {
    for (const auto& ref : outPool) {
        if (HiddenElementCard* card = ref.Get()) {
            card->sceneObject()->SetActive(false);
            pool.push_back(ref);
        }
    }
    outPool.clear();
}

void HiddenElementUIHandler::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::SceneObject* bubble = recipe.Get();
    const bool shown = bubble && bubble->activeSelf();
    // Null when no bubble was shown; it then matches no tapped card, and OnClickCard opens the
    // bubble.
    bubbleCardAtPress = shown ? clickedCard.Get() : nullptr;
    if (shown) ShowRecipe(false);
}

void HiddenElementUIHandler::OnClickCard(HiddenElementCard* card) {
    if (!card) return;
    if (bubbleCardAtPress.Get() == card) {
        // This tap's press hid the bubble of this very card: leave it hidden.
        bubbleCardAtPress = nullptr;
        clickedCard = nullptr;
        ShowRecipe(false);
        return;
    }
    bubbleCardAtPress = nullptr;
    clickedCard = card;
    ShowRecipe(true);
    if (engine::SceneObject* bubble = recipe.Get())
        bubble->transform()->SetPosition(card->transform()->position());
    const std::vector<int> ids = card->GetListIdInRecipe();
    if (ids.empty()) return;
    // A list with one id puts the same icon in both images.
    ElementArtView::ShowIcon(r1.Get(), ids.front());
    ElementArtView::ShowIcon(r2.Get(), ids.back());
}

void HiddenElementUIHandler::CloseBtnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    TurnOff();
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
