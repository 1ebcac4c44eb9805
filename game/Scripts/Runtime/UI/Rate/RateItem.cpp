/*
 * Keeps a row of rating stars in step through one shared event. A tap raises the event with the
 * star's index, and each subscribed star, the tapped one included, compares that index with its
 * own to set its sprites.
 */
#include "game/Scripts/Runtime/UI/Rate/RateItem.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Tolvarin::Runtime::UI::Rate {

namespace {
struct Statics {
    engine::Event<int> onClickItem;
};
}  // namespace

engine::Event<int>& RateItem::OnClickItem() {
    return engine::Engine::Current().slots().Get<Statics>().onClickItem;
}

void RateItem::SetStarRate(int id) {
    OnClickItem().Invoke(id);
}

void RateItem::OnEnable() {
    listener = OnClickItem().Subscribe([self = engine::Ref<RateItem>(this)](int id) {
        if (RateItem* star = self.Get()) star->OnClickHandler(id);
    });
    // Must follow the subscription, or this star would miss its own reset.
    SetStarRate(-1);
}

void RateItem::OnDisable() {
    listener.Reset();
}

void RateItem::OnClick() {
    SetStarRate(m_Index);
}

// With indices from 0, a tap on index 2 lights 0, 1 and 2, while -1 lights none.
void RateItem::OnClickHandler(int id) {
    SetEnable(id >= m_Index);
}

void RateItem::SetEnable(bool isEnable) {
    m_IsEnable = isEnable;
    if (engine::SceneObject* lit = m_EnableSprite.Get()) lit->SetActive(isEnable);
    if (engine::SceneObject* unlit = m_DisableSprite.Get()) unlit->SetActive(!isEnable);
}

}  // namespace Tolvarin::Runtime::UI::Rate
