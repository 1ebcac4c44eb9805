/*
 * Holds the options and the chosen index, and builds the list from scratch at every opening. Show
 * creates a layer under the root canvas and stores it in list_, which is also what marks the
 * drop-down as open; BuildItems fills it, and a click on an item goes through Pick to Hide and
 * SetValue. Value changes by index pass through Set, which clamps, refreshes the caption and
 * notifies. The subscriptions to the list's widgets live in itemSubscriptions_ and are dropped
 * whenever the list goes.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/DropdownItem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

Dropdown::Dropdown(DropdownDef def)
    : Selectable(def.selectable),
      def_(std::move(def)),
      caption_(def_.captionText),
      captionImage_(def_.captionImage) {}

void Dropdown::Awake() {
    Selectable::Awake();
    // Brings the configured value into range without an event. Set returns early when nothing
    // changes, so the caption is refreshed separately.
    Set(def_.value, false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // Disabling may be part of tearing down the canvas the list lives in: hide it now and leave its
    // destruction to the next frame rather than change the hierarchy in the middle of that.
    if (FadeGroup* g = listGroup_.Get()) {
        g->SetAlpha(0);
        g->SetBlocksRaycasts(false);
    }
    if (Ref<SceneObject> list = list_) {
        // The task holds its own reference to the list, so list_ can be reset right away and
        // isExpanded() is already false. The object is looked up again when the task runs, as it
        // may have been destroyed with its canvas by then.
        MainThread::Post([list] {
            if (SceneObject* o = list.Get()) SceneObject::Destroy(o);
        });
    }
    list_.Reset();
    itemSubscriptions_.clear();
    items_.clear();
    Selectable::OnDisable();
}

void Dropdown::Update() {
    Selectable::Update();
    if (isExpanded() && Input::GetKeyDown(KeyCode::Escape)) Hide();
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    def_.options = std::move(options);
    // The index may stay the same while the option behind it is a new one, so the caption is
    // refreshed even when Set finds no change.
    Set(def_.value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) def_.options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    def_.options.clear();
    def_.value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With 3 options a value of 7 becomes 2. With no options the upper bound is held at 0, so the
    // value is 0.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(def_.options.size()) - 1));
    if (value == def_.value) return;
    def_.value = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    // With no options the value 0 is out of range; the caption then becomes empty and its image is
    // switched off.
    const DropdownOption* o = def_.value < static_cast<int>(def_.options.size())
                                  ? &def_.options[static_cast<size_t>(def_.value)]
                                  : nullptr;
    if (Text* t = caption_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* img = captionImage_.Get()) {
        img->SetSprite(o ? o->image : nullptr);
        img->SetEnabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

std::vector<DropdownItem*> Dropdown::items() const {
    std::vector<DropdownItem*> out;
    for (auto& ref : items_)
        if (DropdownItem* i = ref.Get()) out.push_back(i);
    return out;
}

void Dropdown::Show() {
    if (isExpanded() || !isActiveAndEnabled()) return;
    if (!def_.itemTemplate) {
        Log::Error("Dropdown '{}' has no item template", name());
        return;
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* own = sceneObject()->transformAs<RectTransform>();
    if (!canvas || !own) return;
    // Parenting to the root canvas lets the layer stretch over all of it, however deep the
    // drop-down sits.
    RectTransform* rootRect = canvas->rootCanvas()->rectTransform();

    // A layer over the whole canvas, drawn above everything: a click on its empty part closes the list.
    auto* layer = RectTransform::Create("Dropdown List", rootRect, RectDef::Stretch());
    layer->sceneObject()->AddComponent<Canvas>(
        CanvasDef{.sortingOrder = def_.sortingOrder, .overrideSorting = true});
    auto* blocker = RectTransform::Create("Blocker", layer, RectDef::Stretch());
    blocker->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* close =
        blocker->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    // The callback goes through a Ref, so it does nothing once the drop-down is gone.
    Ref<Dropdown> self(this);
    itemSubscriptions_.emplace_back(close->onClick.Subscribe([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    }));

    // The list opens under the drop-down, or above it where there is no room below.
    auto corners = own->GetWorldCorners();
    // Both corners are taken into the layer's space, where the panel is placed, so the list
    // matches the drop-down's width at any nesting or scale.
    Vec2 low = layer->InverseTransformPoint(corners[0]).xy(),
         high = layer->InverseTransformPoint(corners[2]).xy();
    const int count = static_cast<int>(def_.options.size());
    // At least one row is shown, even for an empty option list. With 12 options, 5 visible, a
    // height of 80 and padding 8, the panel is 5 * 80 + 16 = 416 tall.
    const int shown = std::clamp(count, 1, std::max(1, def_.maxVisibleItems));
    const float height = static_cast<float>(shown) * def_.itemHeight + 2 * def_.listPadding;
    const bool below = low.y - height >= layer->rect().yMin();
    // The pivot sits on the edge that touches the drop-down: the panel's top hangs from the lower
    // edge, or its bottom stands on the upper edge.
    auto* panel =
        RectTransform::Create("List", layer,
                              RectDef{.pivot = {0.5f, below ? 1.0f : 0.0f},
                                      .anchoredPosition = {(low.x + high.x) / 2, below ? low.y : high.y},
                                      .sizeDelta = {high.x - low.x, height}});
    auto* background = panel->sceneObject()->AddComponent<Image>(ImageDef{.color = def_.listColor});
    if (!def_.listSprite.empty()) {
        background->SetSprite(def_.listSprite);
        background->SetType(ImageType::Sliced);
    }
    const float pad = def_.listPadding;
    auto* viewport = RectTransform::Create("Viewport", panel, RectDef::Stretch(pad, pad, pad, pad));
    viewport->sceneObject()->AddComponent<RectMask>();
    viewport->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    // The content is as tall as all the options together and hangs from the viewport's top; the
    // mask cuts off what does not fit.
    auto* content =
        RectTransform::Create("Content", viewport,
                              RectDef{.anchorMin = {0, 1},
                                      .anchorMax = {1, 1},
                                      .pivot = {0.5f, 1},
                                      .sizeDelta = {0, static_cast<float>(count) * def_.itemHeight}});
    auto* scroll = viewport->sceneObject()->AddComponent<ScrollView>(
        ScrollViewDef{.content = content, .horizontal = false, .movementType = ScrollMovement::Clamped});
    list_ = layer->sceneObject();
    BuildItems(content);
    // The chosen option in sight.
    if (count > shown) {
        // The normalized position is 1 at the top and 0 at the bottom. With 10 options, 5 shown
        // and a height of 80, maxScroll is 400: value 2 gives 1 - 160 / 400 = 0.6, and value 7 is
        // capped to 0. The check above keeps maxScroll from being zero through equal counts.
        float top = static_cast<float>(def_.value) * def_.itemHeight;
        float maxScroll = static_cast<float>(count - shown) * def_.itemHeight;
        scroll->SetVerticalNormalizedPosition(1 - std::min(top, maxScroll) / maxScroll);
    }
}

void Dropdown::BuildItems(RectTransform* content) {
    // Only the items are cleared here: itemSubscriptions_ already holds the blocker's
    // subscription, which must last as long as the list.
    items_.clear();
    for (int i = 0; i < static_cast<int>(def_.options.size()); ++i) {
        const DropdownOption& o = def_.options[static_cast<size_t>(i)];
        SceneObject* made = def_.itemTemplate.Instantiate(content);
        auto* rt = made ? made->transformAs<RectTransform>() : nullptr;
        auto* item = made ? made->GetComponent<DropdownItem>() : nullptr;
        if (!rt || !item) {
            Log::Error("Dropdown '{}': the item template makes no DropdownItem", name());
            if (made) SceneObject::Destroy(made);
            // A failed item leaves its row empty. Later ones keep their place and their option,
            // since both come from i, but positions in items_ no longer match option indices.
            continue;
        }
        // Rows are stacked down from the content's top: with a height of 80, item 2 sits at -160.
        rt->Apply(RectDef{.anchorMin = {0, 1},
                          .anchorMax = {1, 1},
                          .pivot = {0.5f, 1},
                          .anchoredPosition = {0, -static_cast<float>(i) * def_.itemHeight},
                          .sizeDelta = {0, def_.itemHeight}});
        if (Text* t = item->text()) t->SetText(o.text);
        if (Image* img = item->image()) {
            img->SetSprite(o.image);
            img->SetEnabled(o.image != nullptr);
        }
        Ref<Dropdown> self(this);
        auto pick = [self, i] {
            if (Dropdown* d = self.Get()) d->Pick(i);
        };
        if (Toggle* toggle = item->toggle()) {
            // Set before subscribing and without an event, so that checking the current option
            // does not count as a pick.
            toggle->SetIsOnWithoutNotify(i == def_.value);
            // Switching off counts as well: clicking the option already chosen closes the list,
            // and Set then finds no change to report.
            itemSubscriptions_.emplace_back(toggle->onValueChanged.Subscribe([pick](bool) { pick(); }));
        } else if (auto* button = made->GetComponent<Button>()) {
            itemSubscriptions_.emplace_back(button->onClick.Subscribe(pick));
        }
        items_.emplace_back(item);
    }
}

void Dropdown::Pick(int index) {
    // Closed before the value is set, so listeners of onValueChanged find the drop-down closed and
    // may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    // While closed, nothing here has an effect, as there are no items, subscriptions or list.
    itemSubscriptions_.clear();
    items_.clear();
    if (SceneObject* list = list_.Get()) SceneObject::Destroy(list);
    list_.Reset();
}

}  // namespace engine
