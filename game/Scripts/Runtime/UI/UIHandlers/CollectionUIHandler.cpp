/*
 * Runs the book as a small state machine: ChangeState pushes the pane being left onto a stack, and
 * CloseBtnClick pops it to walk back. The openers set the state, then TurnOn leads to OnTurnOn,
 * which measures how many stickers fit and shows the matching pane. LoadData cuts the category's
 * ids into rows in _data, and the list reads them back through the delegate methods. The unlock
 * sequence is a second routine over those rows; it holds its sticker through a Ref and looks it up
 * again after a wait.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"

#include <algorithm>

#include "engine/store/SaveStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryVisual.h"
#include "game/Scripts/Runtime/UI/Collection/CategoryButton.h"
#include "game/Scripts/Runtime/UI/Collection/CellView.h"
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"
#include "game/Scripts/Runtime/UI/Collection/StickerRows.h"
#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using Collection::CellView;
using Collection::ElementSticker;
using DataAssets::ElementsSO;

namespace {

constexpr float kPopupInSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;

// Until the sticker has peeled in (or is gone, or switched off, which ends its peel).
struct UntilPeeled {
    // A Ref rather than a pointer, since the sticker may be destroyed between two checks.
    engine::Ref<ElementSticker> sticker;
    bool KeepWaiting() const {
        const ElementSticker* s = sticker.Get();
        return s && s->sceneObject()->activeInHierarchy() && s->PeelAniming();
    }
};

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void CollectionUIHandler::Awake() {
    // Kept now because UpdateProgressByCategory later changes this image and passes the builder's
    // sprite along with the category's name.
    if (engine::Image* icon = categoryIcon.Get()) defaultIcon = icon->sprite();
    if (engine::RecyclingList* list = scroller.Get()) list->SetDelegate(this);
    ElementsSO& catalogue = ElementsSO::Instance();
    allElementId = catalogue.SortByAlphabet(catalogue.GetAllId());
    categoryPack = ServiceContainer::Scene().Factory<Category::CategoryPack>(true);
    // The handler captures this, so OnDestroy must reset the subscription before the book is gone.
    stickerListener = ElementSticker::OnClickSticker().Subscribe([this](int id) { OnClickSticker(id); });
    // Last: a missing sound service throws here (a set-up fault the engine logs).
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void CollectionUIHandler::OnDestroy() {
    // The two vectors grow together in SpawnCategoryButtons, so index i names a button and its own
    // listener. A button that is already gone is skipped.
    for (size_t i = 0; i < categoryButtons.size() && i < categoryListeners.size(); ++i)
        if (Collection::CategoryButton* button = categoryButtons[i].Get())
            button->OnSelectCategory.Unsubscribe(categoryListeners[i]);
    categoryListeners.clear();
    stickerListener.Reset();
}

const std::shared_ptr<Category::Category>& CollectionUIHandler::CurrentCategory() {
    // Filled on demand: after an opener clears the choice, the next read settles on the pack's
    // first category. The result is null when the pack is missing or empty, so callers test it.
    if (!currentCategory && categoryPack && !categoryPack->Categories().empty())
        currentCategory = categoryPack->Categories().front();
    return currentCategory;
}

void CollectionUIHandler::ChangeState(State state) {
    // Pushes the state being left, not the new one. Opening by the button from None gives states
    // {None} with Category current; choosing a category then gives {None, Category} with Sticker
    // current.
    states.push_back(currentState);
    currentState = state;
}

void CollectionUIHandler::ShowByBtn() {
    ChangeState(State::Category);
    currentCategory = nullptr;
    // State and category are set by now because OnTurnOn picks the pane from them.
    TurnOn();
}

void CollectionUIHandler::ShowUnlockAnimFor(std::vector<int> ids) {
    ChangeState(State::Sticker);
    currentCategory = nullptr;
    TurnOn();
    // A routine needs an active object, so nothing plays while a parent keeps the book inactive.
    // The ids are moved into the coroutine's by-value parameter and so outlive this call, across
    // its waits.
    if (sceneObject()->activeInHierarchy()) StartRoutine(SetupAndShowAnim_IE(std::move(ids)));
}

engine::Routine CollectionUIHandler::OnTurnOn() {
    SetScrolling(true);
    // LoadData splits the ids by the count measured next, and that count depends on the list's
    // width, so measuring waits for the end of the frame and comes before either pane is shown.
    co_await engine::WaitForEndOfFrame{};
    MaxElementInColumn();
    if (currentState == State::Sticker)
        ShowStickerWindow();
    else
        ShowCategoryWindow();
}

void CollectionUIHandler::SetScrolling(bool on) {
    if (engine::RecyclingList* list = scroller.Get())
        if (engine::ScrollView* view = list->scrollView()) view->SetVertical(on);
}

void CollectionUIHandler::MaxElementInColumn() {
    maxElementInColumn = 0;
    engine::RecyclingList* list = scroller.Get();
    if (!list) return;
    // A negative width means not probed yet. A template without a CellView gives width 0, so it is
    // not probed again. The count itself is worked out anew at each opening from the list's
    // current width.
    if (stickerWidth < 0) {
        // A copy under an inactive holder never wakes: it only shows what the template builds.
        engine::SceneObject* holder = engine::SceneObject::Create("Row Template Probe", transform(), false);
        engine::SceneObject* row = cellViewPref.Instantiate(holder->transform());
        const CellView* view = row ? row->GetComponent<CellView>() : nullptr;
        const engine::Transform* content = view ? view->content.Get() : nullptr;
        const auto* layout =
            content ? content->sceneObject()->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
        stickerSpacing = layout ? layout->spacing() : 0;
        stickerWidth = view ? view->GetContentWidth() : 0;
        // Width and spacing are copied out by now, so the probe and its row can go at once.
        engine::SceneObject::DestroyImmediate(holder);
    }
    const auto* rect = list->sceneObject()->transformAs<engine::RectTransform>();
    maxElementInColumn = Collection::StickerRows::MaxElementInColumn(rect ? rect->rect().width : -1,
                                                                     stickerWidth, stickerSpacing);
}

void CollectionUIHandler::ShowCategoryWindow() {
    SetActive(stickerState, false);
    SetActive(categoryState, true);
    SpawnCategoryButtons();
}

void CollectionUIHandler::SpawnCategoryButtons() {
    if (categorySpawned || !categoryPack) return;
    // Set ahead of the checks below, so the pane makes a single attempt and later visits reuse its
    // buttons.
    categorySpawned = true;
    engine::Transform* parent = buttonHolder.Get();
    if (!parent || !categoryButtonPref) return;
    const auto& categories = categoryPack->Categories();
    for (size_t i = 0; i < categories.size(); ++i) {
        engine::SceneObject* copy = categoryButtonPref.Instantiate(parent);
        auto* button = copy ? copy->GetComponent<Collection::CategoryButton>() : nullptr;
        if (!button) continue;
        // This is the index in the pack, which runs ahead of the position in categoryButtons once
        // a copy has been skipped.
        button->Initialize(categories[i], static_cast<int>(i));
        categoryListeners.push_back(button->OnSelectCategory.Subscribe(
            [this](std::shared_ptr<Category::Category> category) { OnSelectCategory(category); }));
        categoryButtons.emplace_back(button);
    }
}

void CollectionUIHandler::OnSelectCategory(const std::shared_ptr<Category::Category>& category) {
    // Must precede ShowStickerWindow, because LoadData reads the choice through CurrentCategory.
    currentCategory = category;
    ChangeState(State::Sticker);
    ShowStickerWindow();
}

void CollectionUIHandler::ShowStickerWindow() {
    SetActive(categoryState, false);
    LoadData();
}

void CollectionUIHandler::LoadData() {
    SetActive(stickerState, true);
    const auto& category = CurrentCategory();
    const std::vector<int> ids =
        category ? ElementsSO::Instance().FiltByCategory(allElementId, category->ArrayKeys())
                 : std::vector<int>{};
    _data = Collection::StickerRows::Split(ids, maxElementInColumn);
    // _data is replaced first, since the list asks the delegate methods for the new rows. Without
    // a category there are no ids to split.
    if (engine::RecyclingList* list = scroller.Get()) list->ReloadData(0);
    UpdateProgressByCategory();
}

void CollectionUIHandler::UpdateProgressByCategory() {
    const auto& category = CurrentCategory();
    // With no category, the text and icon keep what they last showed.
    if (!category) return;
    if (engine::Text* text = processTxt.Get())
        text->SetText(
            CategoryVisual::Progress(CategoryVisual::Found(*category), CategoryVisual::Total(*category)));
    CategoryVisual::ShowIcon(categoryIcon.Get(), category->visualName, defaultIcon);
}

int CollectionUIHandler::GetNumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(_data.size());
}

float CollectionUIHandler::GetCellViewSize(engine::RecyclingList&, int) {
    return kRowHeight;
}

engine::RecyclingCellView* CollectionUIHandler::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    auto* view = list.GetCellView<CellView>(cellViewPref);
    // An index outside _data returns the view as the list supplied it, with no new contents.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(_data.size()))
        view->SetData(_data[static_cast<size_t>(dataIndex)], maxElementInColumn);
    return view;
}

int CollectionUIHandler::RowOf(int id) const {
    // With rows {3, 7} and {9}, id 9 gives 1 and id 5 gives -1; on -1 the sequence skips the jump,
    // the flight and the peel.
    for (size_t row = 0; row < _data.size(); ++row) {
        const std::vector<int>& ids = _data[row].ids;
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return static_cast<int>(row);
    }
    return -1;
}

engine::Routine CollectionUIHandler::SetupAndShowAnim_IE(std::vector<int> ids) {
    // The opening routine, started first, has built the rows by the time this resumes.
    co_await engine::WaitForEndOfFrame{};
    // Held still so that the row found below stays in place while the popup and the flight run.
    SetScrolling(false);
    SetActive(closeBtn, false);
    for (int id : ids) {
        engine::SaveStore& save = engine::SaveStore::Main();
        // Read for each id and saved as false at once: on a first run with two ids, the hand shows
        // for the first and is off for the second.
        const bool firstTime = save.Load<bool>(IsFirstTime, true);
        if (firstTime) save.Save(IsFirstTime, false);
        SetActive(hand, firstTime);

        engine::Ref<ElementSticker> sticker;
        const int row = RowOf(id);
        if (engine::RecyclingList* list = scroller.Get(); list && row >= 0) {
            // The jump comes before the lookup because a recycling list keeps views just for the
            // rows around its visible part. A missing view leaves sticker empty.
            list->JumpToDataIndex(row, 0.5f, 0.5f, true);
            if (auto* view = dynamic_cast<CellView*>(list->GetCellViewAtDataIndex(row)))
                sticker = view->GetElementSticker(id);
        }
        // Disabled before the popup opens, so the sticker is not shown as enabled until
        // PlayEnableAnim reveals it.
        if (ElementSticker* s = sticker.Get()) s->SetState(ElementSticker::State::Disable);

        co_await ShowNewStickerPopup_IE(id);

        // An element in no row of "All" still had its popup; there is nothing to fly to or peel.
        if (ElementSticker* s = sticker.Get()) co_await FlyIconTo(id, s->transform()->position());
        if (ElementSticker* s = sticker.Get()) {
            s->PlayEnableAnim();
            if (soundHandler) soundHandler->PlaySFXByPublicSource("sfx_add_sticker", 2.0f);
            UntilPeeled peeled{sticker};
            co_await peeled;
        }
    }
    // An empty id list falls straight through to here, undoing the two switches made at the start.
    SetScrolling(true);
    SetActive(closeBtn, true);
}

engine::Routine CollectionUIHandler::FlyIconTo(int id, engine::Vec3 target) {
    engine::Image* fx = iconFx.Get();
    if (!fx) co_return;
    ElementArtView::ShowIcon(fx, id);
    fx->sceneObject()->SetActive(true);
    // An earlier flight left the icon at scale 0 on its target, so scale and position are reset
    // before the tweens start.
    fx->transform()->SetLocalScale(engine::Vec3::One());
    fx->transform()->SetLocalPosition({});
    engine::Tweens::Move(fx->transform(), target, kFlightSeconds);
    engine::Tween shrink = engine::Tweens::Scale(fx->transform(), 0.0f, kFlightSeconds);
    // Move and shrink both last kFlightSeconds, so waiting for the shrink covers the flight too.
    co_await shrink;
}

engine::Routine CollectionUIHandler::ShowNewStickerPopup_IE(int id) {
    engine::SceneObject* popup = newStickerPopup.Get();
    if (!popup) co_return;
    popup->SetActive(true);
    ElementArtView::ShowIcon(newStickerIcon.Get(), id);
    // Hidden until the scale-in ends, so a tap cannot dismiss the popup while it is still growing.
    SetActive(newStickerTapButton, false);
    if (engine::Transform* middle = newStickerMiddle.Get()) {
        middle->SetLocalScale(engine::Vec3{0, 0, 0});
        engine::Tween in =
            engine::Tweens::Scale(middle, 1.0f, kPopupInSeconds).SetEase(engine::Ease::OutBack);
        co_await in;
    }
    SetActive(newStickerTapButton, true);
    if (soundHandler) soundHandler->PlaySFXByPublicSource("sfx_new_sticker", 1.0f);
    auto tapped = PopupWaits::UntilInactive(newStickerPopup.Get());
    co_await tapped;
}

void CollectionUIHandler::CloseBtnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    if (states.empty()) {
        currentState = State::None;
        TurnOff();
        return;
    }
    // From {None, Category} with Sticker current, the first close pops Category and shows its
    // pane; the second pops None and turns the book off.
    currentState = states.back();
    states.pop_back();
    if (currentState == State::Category)
        ShowCategoryWindow();
    else if (currentState == State::None)
        TurnOff();
}

void CollectionUIHandler::OnClickSticker(int id) {
    if (ElementInforUIHandler* info = elementInforUIHandler.Get()) info->ShowWithID(id);
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
