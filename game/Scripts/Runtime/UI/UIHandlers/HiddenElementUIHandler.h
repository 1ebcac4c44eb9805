#pragma once
// The hidden-elements screen: every element the player could make right now but has not found, as
// cards in the catalogue's order, from a pool the screen keeps between openings. A tap on a card
// opens the recipe bubble over it with its two ingredients; any press hides a shown bubble first,
// and the tap's release then toggles it: a tap on the card whose bubble was just shown leaves it
// hidden, a tap on another card moves it there. After a tap elsewhere, one tap on a card shows its
// recipe again.

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::UI::HiddenElementUI {
class HiddenElementCard;
}

namespace Tolvarin::Runtime::UI::UIHandlers {

class HiddenElementUIHandler : public UIHandler {
  public:
    using HiddenElementCard = HiddenElementUI::HiddenElementCard;

    // Set by the builder.
    engine::Template hiddenElementCardPref;
    engine::Ref<engine::Transform> cardHolder;
    engine::Ref<engine::SceneObject> recipe;
    engine::Ref<engine::Image> r1;
    engine::Ref<engine::Image> r2;

    engine::Routine OnTurnOn() override;
    // Bound to the close button.
    void CloseBtnClick();
    void OnClickCard(HiddenElementCard* card);

    HiddenElementCard* ClickedCard() const { return clickedCard.Get(); }
    const std::vector<engine::Ref<HiddenElementCard>>& ShownCards() const { return outPool; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    HiddenElementCard* GetFromPool();
    void ReturnAllToPool();
    void ShowRecipe(bool show);

    engine::Ref<HiddenElementCard> clickedCard;
    // Whether the press that began the current tap found the bubble shown, and for which card.
    engine::Ref<HiddenElementCard> bubbleCardAtPress;
    std::deque<engine::Ref<HiddenElementCard>> pool;
    std::vector<engine::Ref<HiddenElementCard>> outPool;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
    engine::ScopedSubscription cardListener;
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
