/*
 * Builds the card list, its search bar and the tray around them as object trees in code, then
 * wires the components to one another through their public fields. BuildCardTray is the outermost
 * step: it makes the panel, calls BuildUnlockedElementList for the list, and passes the resulting
 * handle to both the page dots and BuildSearchBar. That handle is what the parts share, so the
 * list has to be built before the other two. Pages are not built here but described by a template
 * that the handle receives.
 */
#include "content/Templates/ListTemplates.h"

#include <algorithm>

#include "content/Templates/BoardStyle.h"
#include "content/Templates/ElementTemplates.h"
#include "content/Templates/ListPageDots.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/CellView.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/FlickSnap.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/SearchBar.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::FlickSnap;
using Tolvarin::Runtime::UI::UnlockedElementList::CellView;
using Tolvarin::Runtime::UI::UnlockedElementList::SearchBar;
using Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle;

namespace {

// Builder passed to the page template. The page stretches over whatever parent it is given, and
// the grid fills cards from the upper left, so a page that is not full leaves its gaps at the end.
SceneObject* BuildPage(Transform* parent, const std::string& name) {
    auto* rt = RectTransform::Create(name, parent, RectDef::Stretch());
    rt->sceneObject()->AddComponent<GridLayoutGroup>(GridLayoutDef{
        .padding = {kListPaddingSide, kListPaddingSide, kListPaddingTopBottom, kListPaddingTopBottom},
        .cellSize = kListCardSize,
        .spacing = kListSpacing,
        .childAlignment = TextAnchor::UpperLeft});
    // CellView and the grid sit on the same object; the view is given the card template here,
    // while the grid decides card size and spacing.
    rt->sceneObject()->AddComponent<CellView>()->elementCardPref = ElementCardTemplate();
    return rt->sceneObject();
}

}  // namespace

// The function-local static makes one template on the first call, and every later caller gets a
// reference to that same object.
const Template& UnlockedPageTemplate() {
    static const Template page("UnlockedPage", BuildPage);
    return page;
}

UnlockedElementHandle* BuildUnlockedElementList(Transform* parent, const RectDef& rect) {
    ConstructionScope scope;  // everything wakes with its fields filled in
    auto* rt = RectTransform::Create("UnlockedElementList", parent, rect);
    SceneObject* object = rt->sceneObject();
    // Something to catch drags between the cards, so a swipe anywhere on the list turns a page.
    object->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    // Pages lie side by side in a horizontal list, so the mask is what hides the neighbours of the
    // page in view.
    object->AddComponent<RectMask>();
    auto* list =
        object->AddComponent<RecyclingList>(RecyclingListDef{.orientation = ListOrientation::Horizontal});
    // The snapper and the handle below both point at the same RecyclingList on this object. A
    // change of scroller has to be made in both places.
    auto* flick = object->AddComponent<FlickSnap>();
    flick->scroller = list;
    flick->snapTweenType = ScrollTween::Eased(Ease::OutCubic);
    flick->snapTweenTime = kFlickTime;
    auto* handle = object->AddComponent<UnlockedElementHandle>();
    handle->scroller = list;
    handle->cellViewPref = UnlockedPageTemplate();
    return handle;
}

SearchBar* BuildSearchBar(Transform* parent, const RectDef& rect, UnlockedElementHandle* list) {
    // Puts "UI/Rounded" and "UI/Search" into Resources before the images below refer to them by
    // name. Repeated calls are cheap, because the sprites are drawn only once.
    RegisterUISprites();
    ConstructionScope scope;
    auto* bar = RectTransform::Create("SearchBar", parent, rect);

    // Pinned to the bar's left edge at full height, and as wide as the closed bar. With the pivot
    // at x = 0, a larger width extends the pill to the right while its left end stays put.
    auto* background = RectTransform::Create("Background", bar,
                                             RectDef{.anchorMin = {0, 0},
                                                     .anchorMax = {0, 1},
                                                     .pivot = {0, 0.5f},
                                                     .sizeDelta = {SearchBar::MinimumWidth, 0}});
    Image* pill = background->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced});
    ThemeImage(pill, kPanelRole);

    // The field starts where the button's hit rectangle ends.
    const float toggleHitWidth = std::max(SearchBar::MinimumWidth, kMinTouchTarget);
    // The toggle is centred at MinimumWidth / 2, so its right edge is that plus half its hit
    // width. For example, a minimum width of 80 and a hit width of 100 give 40 + 50 = 90. Starting
    // the field there keeps the two touch areas from overlapping.
    const float fieldLeft = (SearchBar::MinimumWidth + toggleHitWidth) / 2;
    // The negative insets let the field reach past the bar's top and bottom, which makes it taller
    // to touch than the bar looks.
    auto* fieldRect = RectTransform::Create(
        "Field", bar, RectDef::Stretch(fieldLeft, -kSearchHitOverhang, 36, -kSearchHitOverhang));
    auto* textRect = RectTransform::Create("Text", fieldRect, RectDef::Stretch());
    // Neither this text nor the placeholder is a raycast target, so touches land on the clear
    // image of the field that contains them.
    Text* text = textRect->sceneObject()->AddComponent<Text>(
        TextDef{.fontSize = kSearchTextSize,
                .alignment = TextAnchor::MiddleLeft,
                .horizontalOverflow = HorizontalWrapMode::Overflow,
                .raycastTarget = false});
    ThemeText(text, kPrimaryTextRole);
    auto* placeholderRect = RectTransform::Create("Placeholder", fieldRect, RectDef::Stretch());
    Text* placeholder =
        placeholderRect->sceneObject()->AddComponent<Text>(TextDef{.text = kSearchPlaceholder,
                                                                   .fontSize = kSearchTextSize,
                                                                   .alignment = TextAnchor::MiddleLeft,
                                                                   .raycastTarget = false});
    ThemeText(placeholder, kSecondaryTextRole);
    // The field's own hit area: a clear image over its rectangle.
    fieldRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* field = fieldRect->sceneObject()->AddComponent<InputField>(
        InputFieldDef{.textComponent = text,
                      .placeholder = placeholder,
                      .characterLimit = kSearchCharacterLimit,
                      .selectable = {.transition = SelectableTransition::None}});
    // The field starts inactive, leaving the pill and its toggle as the closed state. SearchBar
    // receives a reference to it below, so it does not have to look up an inactive object.
    fieldRect->sceneObject()->SetActive(false);

    // The hit rectangle is touch-target sized around the round button's centre.
    auto* toggleRect = RectTransform::Create("Toggle", bar,
                                             RectDef{.anchorMin = {0, 0.5f},
                                                     .anchorMax = {0, 0.5f},
                                                     .anchoredPosition = {SearchBar::MinimumWidth / 2, 0},
                                                     .sizeDelta = {toggleHitWidth, kMinTouchTarget}});
    // This clear image takes the touches for the button. The icon inside it is not a raycast
    // target and can stay smaller than the hit area.
    toggleRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* button = toggleRect->sceneObject()->AddComponent<Button>(
        SelectableDef{.transition = SelectableTransition::None});
    // The icon is inset equally on all sides of the round button, hence twice the inset off each
    // dimension; the aspect ratio of the sprite is kept within that box.
    auto* icon = RectTransform::Create("Icon", toggleRect,
                                       RectDef{.sizeDelta = {SearchBar::MinimumWidth - 2 * kSearchIconInset,
                                                             kSearchBarHeight - 2 * kSearchIconInset}});
    Image* magnifier = icon->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Search", .preserveAspect = true, .raycastTarget = false});
    ThemeImage(magnifier, kAccentRole);

    // Added last, once every part it refers to exists. The construction scope holds back its
    // waking until these fields are set.
    auto* search = bar->sceneObject()->AddComponent<SearchBar>();
    search->inputField = field;
    search->background = background;
    search->toggleBtn = button;
    search->unlockedElementHandle = list;
    return search;
}

UnlockedElementHandle* BuildCardTray(Transform* canvas, float above) {
    // The anchors span the canvas width, so the negative width in sizeDelta is taken off that
    // span. A margin of 40 on a canvas 1000 wide gives a tray of 960, with 20 free at each side.
    auto* tray = RectTransform::Create("Tray", canvas,
                                       RectDef{.anchorMin = {0, 0},
                                               .anchorMax = {1, 0},
                                               .pivot = {0.5f, 0},
                                               .anchoredPosition = {0, above + kTrayMargin},
                                               .sizeDelta = {-kTrayMargin, kTrayHeight}});
    tray->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Rounded", .color = kTray, .type = ImageType::Sliced, .raycastTarget = false});
    // From the tray's bottom up come the dots, the list and then the search bar, which hangs from
    // the top edge. kTrayHeight must cover kListHeight, kDotsHeight, kSearchBarHeight and two tray
    // margins, or the list and the bar overlap. Change these numbers together.
    auto* list = BuildUnlockedElementList(tray, RectDef{.anchorMin = {0, 0},
                                                        .anchorMax = {1, 0},
                                                        .pivot = {0.5f, 0},
                                                        .anchoredPosition = {0, kTrayMargin + kDotsHeight},
                                                        .sizeDelta = {-kTrayMargin, kListHeight}});
    // The dots are placed outward from the middle of this rectangle, so its width of 600 does not
    // space them; the dot size and gap in ListPageDots do.
    auto* dots = RectTransform::Create("PageDots", tray,
                                       RectDef{.anchorMin = {0.5f, 0},
                                               .anchorMax = {0.5f, 0},
                                               .pivot = {0.5f, 0},
                                               .anchoredPosition = {0, 20},
                                               .sizeDelta = {600, kDotsHeight}});
    dots->sceneObject()->AddComponent<ListPageDots>()->list = list;
    // The bar loses a full margin at each side, whereas the list loses half of one, so the list
    // runs slightly wider than the bar.
    BuildSearchBar(tray,
                   RectDef{.anchorMin = {0, 1},
                           .anchorMax = {1, 1},
                           .pivot = {0.5f, 1},
                           .anchoredPosition = {0, -kTrayMargin},
                           .sizeDelta = {-2 * kTrayMargin, kSearchBarHeight}},
                   list);
    return list;
}

}  // namespace content
