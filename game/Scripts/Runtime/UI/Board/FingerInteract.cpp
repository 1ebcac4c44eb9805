/*
 * Turns press and release times into a tap count and keeps the pressed card or piece beside it. A
 * press must call OnMouseDown before the two setters, because starting a new series clears the
 * lists they fill. After the release has been counted, IsOneElementClicked tells whether the
 * series names a single element.
 */
#include "game/Scripts/Runtime/UI/Board/FingerInteract.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"

namespace Tolvarin::Runtime::UI {

namespace {

// Keeps the list at one entry while the same element is pressed again; anything else empties it.
template <typename T>
void Track(std::vector<engine::Ref<T>>& clicked, T* element) {
    engine::Ref<T> ref(element);
    if (std::find(clicked.begin(), clicked.end(), ref) != clicked.end()) return;
    clicked.push_back(ref);
    // With A in the list, pressing B makes two entries and empties it; pressing B again then
    // leaves B alone in the list.
    if (clicked.size() != 1) clicked.clear();
}

template <typename T>
const T* OnlyEntry(const std::vector<engine::Ref<T>>& clicked) {
    return clicked.size() == 1 ? clicked.front().Get() : nullptr;
}

}  // namespace

void FingerInteract::OnMouseDown() {
    mouseDownTime = engine::Time::timeAsDouble();
    // After a release at 1.0 s, a press at 1.3 s continues the series and one at 1.5 s starts a
    // new one.
    if (mouseDownTime - mouseUpTime > spamTime) ResetClickCount();
}

void FingerInteract::OnMouseUp() {
    mouseUpTime = engine::Time::timeAsDouble();
    if (mouseUpTime - mouseDownTime > clickDurationMax)
        ResetClickCount();
    else
        ++clickCount;
}

void FingerInteract::SetEntityClicked(ElementEntity* entityClicked) {
    if (entityClicked) cardsClicked.clear();
    Track(entitiesClicked, entityClicked);
}

void FingerInteract::SetCardClicked(ElementCard* cardClicked) {
    if (cardClicked) entitiesClicked.clear();
    Track(cardsClicked, cardClicked);
}

bool FingerInteract::IsOneElementClicked(int& id, ClickedType& type) const {
    // The outputs are set first, so a false result leaves -1 and None.
    id = -1;
    type = ClickedType::None;
    if (const ElementCard* card = OnlyEntry(cardsClicked)) {
        id = card->Id();
        type = ClickedType::Card;
        return true;
    }
    if (const ElementEntity* piece = OnlyEntry(entitiesClicked)) {
        id = piece->Id();
        type = ClickedType::Entity;
        return true;
    }
    return false;
}

void FingerInteract::ResetClickCount() {
    clickCount = 0;
    cardsClicked.clear();
    entitiesClicked.clear();
}

}  // namespace Tolvarin::Runtime::UI
