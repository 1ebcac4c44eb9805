/*
 * Builds the sticker collection screen as a hidden tree and wires its parts into a
 * CollectionUIHandler, which drives it from then on. Two panes share the space under the header: a
 * column of category rows, and a recycling list of sticker rows with a progress panel above it.
 * Rows and stickers are not created here; they are described by nested templates, where the list
 * gets a row template, the row a sticker template and the category button its bar templates. A
 * new-sticker popup and a flying icon are added after the panes, so they draw over them. Both
 * panes, the popup, the icon and the book itself start inactive.
 */
#include "content/Scenes/StickerBook.h"

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/StickerParts.h"
#include "content/Scenes/StickerSprites.h"
#include "content/Scenes/StickerStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/ImageMask.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/effects/ShineEffect.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryBar.h"
#include "game/Scripts/Runtime/UI/Collection/CategoryButton.h"
#include "game/Scripts/Runtime/UI/Collection/CellView.h"
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"
#include "game/Scripts/Runtime/UI/Collection/Peel.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"

namespace content {

using namespace engine;
using namespace StickerStyle;
using namespace StickerParts;
using BoardStyle::kAccentRole;
using BoardStyle::kBackgroundRole;
using BoardStyle::kPanelRole;
using BoardStyle::kPrimaryTextRole;
using BoardStyle::kSecondaryTextRole;
using MainSceneStyle::kBannerStripHeight;
using MainSceneStyle::kDim;
using Tolvarin::Runtime::UI::Peel;
using Tolvarin::Runtime::UI::Collection::CellView;
using Tolvarin::Runtime::UI::Collection::ElementSticker;
using Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler;
namespace Collection = Tolvarin::Runtime::UI::Collection;

namespace {

// A part that covers its parent's width under the book's header, down to the banner's strip.
RectDef UnderHeader(float top = kHeaderHeight, float bottom = kBannerStripHeight + 24) {
    // The arguments run left, bottom, right, top. The default bottom leaves 24 units of air above
    // the banner's strip, and both panes use the defaults, so they cover the same area.
    return RectDef::Stretch(0, bottom, 0, top);
}

// The root is the touch area and the inner "Sticker" box holds what is seen, so the two sizes can
// be tuned separately. Child order is draw order: slot, silhouette, icon, then the peel on top. No
// element picture is set here; the image pointers go to the Peel and ElementSticker components,
// which sit on the root beside the button.
SceneObject* BuildSticker(Transform* parent, const std::string& name) {
    auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = {kStickerHit, kStickerHit}});
    ClearButton(root);
    auto* stickerRect = Box("Sticker", root, {}, {kStickerSize, kStickerSize});
    Image* rootImg = Picture(stickerRect, ImageDef{.color = Color::Clear()});

    auto* slot = RectTransform::Create("Slot", stickerRect, RectDef::Stretch());
    // The group sits on the slot alone, so kSlotAlpha fades the empty plate and leaves the icons
    // beside it at full strength.
    slot->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = kSlotAlpha, .blocksRaycasts = false});
    Picture(slot, ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}, kSecondaryTextRole);
    const float inset = kStickerIconInset;
    // The silhouette, the icon and the peeling face share this size and centre, so they cover one
    // another exactly. As an illustration, a 200 unit sticker with an inset of 20 would give 160.
    const Vec2 iconSize{kStickerSize - 2 * inset, kStickerSize - 2 * inset};
    Image* iconBack = Picture(Box("IconBack", stickerRect, {}, iconSize),
                              ImageDef{.color = kSilhouette, .preserveAspect = true, .silhouette = true});
    Image* icon = Picture(Box("Icon", stickerRect, {}, iconSize), ImageDef{.preserveAspect = true});

    // The peel: the mask clips the face and the flap to the face side of the fold.
    auto* maskRect = Box("Mask", stickerRect, {}, {kStickerSize * 2, kStickerSize * 2});
    // At twice the sticker's size, the mask's box reaches half a sticker past every edge, which
    // leaves room for the flap when it folds outside the sticker.
    Image* mask = Picture(maskRect, ImageDef{.color = Color::Clear()});
    maskRect->sceneObject()->AddComponent<ImageMask>(false);
    auto* faceRect = Box("Face", maskRect, {}, iconSize);
    Image* face = Picture(faceRect, ImageDef{.preserveAspect = true});
    auto* shine = faceRect->sceneObject()->AddComponent<ShineEffect>(ShineDef{.duration = kShineSeconds});
    // The shine is built switched off, and the peel gets the pointer to it below.
    shine->SetEnabled(false);
    // The flap is the paper back of the whole sticker, so it has the full sticker size, whereas
    // the face is only as large as the icon.
    auto* flapRect = Box("Flap", maskRect, {}, {kStickerSize, kStickerSize});
    Image* flap =
        Picture(flapRect, ImageDef{.sprite = "UI/Rounded", .color = kPaper, .type = ImageType::Sliced});
    // A child of the flap, so it moves and turns with it. Stretching with the same inset on four
    // sides gives it the size of the face.
    Image* flapPicture =
        Picture(RectTransform::Create("Picture", flapRect, RectDef::Stretch(inset, inset, inset, inset)),
                ImageDef{.color = kPaperPicture, .preserveAspect = true});
    // At rest the mask, face and flap are all off, and only the slot and the two icon layers can
    // show.
    maskRect->sceneObject()->SetActive(false);

    // The lower image is the face still lying on the page and the upper one is the flap folded
    // over it; upperVisual is the picture on the flap's back.
    auto* peel = root->sceneObject()->AddComponent<Peel>();
    peel->rootImg = rootImg;
    peel->lowerImg = face;
    peel->upperImg = flap;
    peel->upperVisual = flapPicture;
    peel->mask = mask;
    peel->shiny = shine;
    auto* sticker = root->sceneObject()->AddComponent<ElementSticker>();
    sticker->iconBack = iconBack;
    sticker->icon = icon;
    return root->sceneObject();
}

// Makes an empty row: a left-aligned strip and the template for the stickers that go in it. The
// height is the handler's own kRowHeight, so the row and the handler work from a single number;
// change it there, not here.
SceneObject* BuildStickerRow(Transform* parent, const std::string& name) {
    auto* root =
        RectTransform::Create(name, parent, RectDef{.sizeDelta = {0, CollectionUIHandler::kRowHeight}});
    auto* content = RectTransform::Create("Content", root, RectDef{.sizeDelta = {0, kStickerHit}});
    content->sceneObject()->AddComponent<HorizontalLayoutGroup>(
        LinearLayoutDef{.spacing = kStickerSpacing, .childAlignment = TextAnchor::MiddleLeft});
    auto* row = root->sceneObject()->AddComponent<CellView>();
    row->elementStickerPref = StickerTemplate();
    row->content = content;
    return root->sceneObject();
}

// A category bar on a panel; `tinted` lays a faint accent wash over it, so neighbouring rows differ.
Template CategoryBarTemplate(const char* name, bool tinted) {
    // The flag is captured by value because the template keeps the function after this call has
    // returned.
    return Template(name, [tinted](Transform* parent, const std::string& barName) {
        auto* root = RectTransform::Create(barName, parent, RectDef::Stretch());
        Rounded(root, kPanelRole, false);
        // The wash is created before the icon and texts, so it lies under them. It has its own
        // object for the fade group, since a group on the root would fade the texts to 0.08 as
        // well.
        if (tinted) {
            auto* wash = RectTransform::Create("Wash", root, RectDef::Stretch());
            wash->sceneObject()->AddComponent<FadeGroup>(
                FadeGroupDef{.alpha = 0.08f, .blocksRaycasts = false});
            Picture(wash, ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}, kAccentRole);
        }
        auto* bar = root->sceneObject()->AddComponent<CategoryBar>();
        const CategoryRowParts parts = CategoryRow(root, kCategoryIconSize, 40, 110);
        bar->categoryIcon = parts.icon;
        bar->categoryName = parts.name;
        bar->categoryProgress = parts.progress;
        // The chevron is held to the right edge: its centre is 60 units in and it is 48 wide, so
        // it covers the span from 36 to 84 units from that edge.
        Picture(RectTransform::Create("Chevron", root,
                                      RectDef{.anchorMin = {1, 0.5f},
                                              .anchorMax = {1, 0.5f},
                                              .anchoredPosition = {-60, 0},
                                              .sizeDelta = {48, 48}}),
                ImageDef{.sprite = "UI/Chevron"}, kSecondaryTextRole)
            ->transform()
            ->SetLocalRotation(90);
        return root->sceneObject();
    });
}

// The row itself is only a clear button of fixed height. What the player sees comes from one of
// the bar templates, which stretch to fill whatever parent they are given.
Template CategoryRowTemplate() {
    return Template("CategoryButton", [](Transform* parent, const std::string& name) {
        auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = {0, kCategoryRowHeight}});
        // A layout group sizes its children from their layout element, so the row height is stated
        // here as well as in the rectangle. Keep the two equal.
        root->sceneObject()->AddComponent<LayoutElement>(
            LayoutElementDef{.preferredHeight = kCategoryRowHeight});
        ClearButton(root);
        auto* button = root->sceneObject()->AddComponent<Collection::CategoryButton>();
        // Order matters to whoever indexes this list: entry 0 is the plain bar and entry 1 the
        // tinted one.
        button->categoryBarPrefs = {CategoryBarTemplate("CategoryBar", false),
                                    CategoryBarTemplate("CategoryBar", true)};
        return root->sceneObject();
    });
}

// The header hangs from the top edge and stretches with the width; the negative width delta takes
// one side margin off each end. A margin of 40, for example, would leave 1000 units of a 1080 wide
// canvas.
void BuildHeader(RectTransform* root, CollectionUIHandler* book) {
    auto* header = RectTransform::Create("Header", root,
                                         RectDef{.anchorMin = {0, 1},
                                                 .anchorMax = {1, 1},
                                                 .pivot = {0.5f, 1},
                                                 .sizeDelta = {-2 * kSideMargin, kHeaderHeight}});
    // The right inset is the close button's width plus 20, so a long title shrinks to fit instead
    // of running under the cross.
    Label("Title", header, RectDef::Stretch(0, 30, kStickerHit + 20, 40),
          {.text = kBookTitle,
           .font = MainSceneStyle::kTitleFont,
           .fontSize = kTitleMaxSize,
           .alignment = TextAnchor::MiddleLeft,
           .bestFit = true,
           .bestFitMinSize = kTitleMinSize,
           .bestFitMaxSize = kTitleMaxSize},
          kPrimaryTextRole);
    Button* close = CrossButton("Close", header,
                                RectDef{.anchorMin = {1, 0.5f},
                                        .anchorMax = {1, 0.5f},
                                        .pivot = {1, 0.5f},
                                        .anchoredPosition = {0, -5},
                                        .sizeDelta = {kStickerHit, kStickerHit}});
    OnClick(close, book, &CollectionUIHandler::CloseBtnClick);
    book->closeBtn = close->sceneObject();
}

// A scrolling column of the category rows.
void BuildCategoryPane(RectTransform* root, CollectionUIHandler* book) {
    auto* pane = RectTransform::Create("CategoryState", root, UnderHeader());
    // The column helper returns the object that the rows are to be parented to, not the scrolling
    // view around it. That holder is what the handler needs.
    RectTransform* holder = ScrollingColumn(pane, RectDef::Stretch(kSideMargin, 0, kSideMargin, 0),
                                            "ButtonHolder", kCategoryRowSpacing);
    book->categoryState = pane->sceneObject();
    book->buttonHolder = holder;
    book->categoryButtonPref = CategoryRowTemplate();
    pane->sceneObject()->SetActive(false);
}

// The panel and the list are stacked by insets alone: the list starts kInfoHeight + 24 below the
// pane's top, which leaves a gap of 24 under the panel. A change to the panel's height therefore
// moves the list with it.
void BuildStickerPane(RectTransform* root, CollectionUIHandler* book) {
    auto* pane = RectTransform::Create("StickerState", root, UnderHeader());
    auto* info = RectTransform::Create("Info", pane,
                                       RectDef{.anchorMin = {0, 1},
                                               .anchorMax = {1, 1},
                                               .pivot = {0.5f, 1},
                                               .sizeDelta = {-2 * kSideMargin, kInfoHeight}});
    Rounded(info, kPanelRole, false);
    // Half the icon's size is added because the position is that of its centre, which puts the
    // left edge at 30. With an icon of 100 it would span 30 to 130, and the progress text, inset
    // by another 30, would begin at 160.
    book->categoryIcon =
        Picture(RectTransform::Create("CategoryIcon", info,
                                      RectDef{.anchorMin = {0, 0.5f},
                                              .anchorMax = {0, 0.5f},
                                              .anchoredPosition = {30 + kInfoIconSize / 2, 0},
                                              .sizeDelta = {kInfoIconSize, kInfoIconSize}}),
                ImageDef{.sprite = "UI/Book", .preserveAspect = true});
    book->processTxt = Label("Progress", info, RectDef::Stretch(30 + kInfoIconSize + 30, 10, 30, 10),
                             {.font = MainSceneStyle::kTitleFont,
                              .fontSize = kInfoProgressSize,
                              .alignment = TextAnchor::MiddleLeft},
                             kPrimaryTextRole);

    auto* listRect = RectTransform::Create("Scroller", pane,
                                           RectDef::Stretch(kSideMargin, 0, kSideMargin, kInfoHeight + 24));
    // The clear image draws nothing, but gives a drag that starts between stickers a surface to
    // land on.
    listRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    listRect->sceneObject()->AddComponent<RectMask>();
    // Sideways scrolling is off to agree with the vertical list added to the same object.
    listRect->sceneObject()->AddComponent<ScrollView>(ScrollViewDef{.horizontal = false});
    auto* list = listRect->sceneObject()->AddComponent<RecyclingList>(
        RecyclingListDef{.orientation = ListOrientation::Vertical});
    book->scroller = list;
    book->cellViewPref = StickerRowTemplate();
    book->stickerState = pane->sceneObject();
    pane->sceneObject()->SetActive(false);
}

// The popup covers the whole book. Its layers are the dimming sheet, the panel and, last, an
// invisible button over everything, so a tap anywhere dismisses it, on the panel as well as beside
// it.
void BuildNewStickerPopup(RectTransform* root, CollectionUIHandler* book) {
    auto* popup = RectTransform::Create("NewStickerPopup", root, RectDef::Stretch());
    Picture(RectTransform::Create("Dim", popup, RectDef::Stretch()), ImageDef{.color = kDim});
    auto* middle = Box("Middle", popup, {0, 60}, kNewStickerPanel);
    Rounded(middle, kPanelRole, false);
    // Positions in the panel count from its centre, so this is the y of its top edge and -top that
    // of the bottom. The title, centred at top - 100 and 100 high, starts 50 below the top; the
    // hint ends 40 above the bottom.
    const float top = kNewStickerPanel.y / 2;
    Label("Title", middle,
          RectDef{.anchoredPosition = {0, top - 100}, .sizeDelta = {kNewStickerPanel.x - 80, 100}},
          {.text = kNewStickerTitle,
           .font = MainSceneStyle::kTitleFont,
           .fontSize = kNewStickerTitleSize,
           .alignment = TextAnchor::MiddleCenter,
           .bestFit = true,
           .bestFitMinSize = 40,
           .bestFitMaxSize = kNewStickerTitleSize},
          kAccentRole);
    // The plate is 80 units larger than the icon, a rim of 40 all round.
    auto* plate = Box("Plate", middle, {0, -20}, {kNewStickerIconSize + 80, kNewStickerIconSize + 80});
    Picture(plate, ImageDef{.sprite = "UI/Dot"}, kBackgroundRole);
    book->newStickerIcon = Picture(Box("Icon", plate, {}, {kNewStickerIconSize, kNewStickerIconSize}),
                                   ImageDef{.preserveAspect = true});
    Label("TapToAdd", middle,
          RectDef{.anchoredPosition = {0, -top + 70}, .sizeDelta = {kNewStickerPanel.x - 80, 60}},
          {.text = kTapToAdd, .fontSize = kTapToAddSize, .alignment = TextAnchor::MiddleCenter},
          kSecondaryTextRole);
    const Vec2 handAt{kNewStickerIconSize / 2 + 60, -top + 200};
    auto* hand = Box("Hand", middle, handAt, {MainSceneStyle::kHandSize, MainSceneStyle::kHandSize});
    Picture(hand, ImageDef{.sprite = "UI/Hand", .preserveAspect = true}, kAccentRole);
    // The bobbing gets the same point the hand was placed at, so change handAt itself and not one
    // of its two uses.
    Bob(hand, handAt, 26, 0.9f);
    hand->sceneObject()->SetActive(false);

    auto* tapRect = RectTransform::Create("TapButton", popup, RectDef::Stretch());
    Button* tap = ClearButton(tapRect);
    // The handler keeps a Ref instead of a bare pointer and tests it on each tap, so it does
    // nothing if the popup is gone. It hides the popup without destroying it, so the same one can
    // be shown again.
    tap->onClick.Subscribe([ref = Ref<SceneObject>(popup->sceneObject())] {
        if (SceneObject* shown = ref.Get()) shown->SetActive(false);
    });
    book->newStickerPopup = popup->sceneObject();
    book->newStickerMiddle = middle;
    book->newStickerTapButton = tapRect->sceneObject();
    book->hand = hand->sceneObject();
    popup->sceneObject()->SetActive(false);
}

}  // namespace

Template StickerTemplate() {
    // The builder itself is passed, and its parent and name parameters let one description serve
    // any place in the tree.
    return Template("ElementSticker", BuildSticker);
}

Template StickerRowTemplate() {
    return Template("StickerRow", BuildStickerRow);
}

// The sprite tables are registered first because the parts below refer to sprites by name. The
// result is a component living on the new object under `parent`, so the caller does not own it,
// and the book stays hidden until something activates it.
CollectionUIHandler* BuildStickerBook(Transform* parent) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    RegisterStickerSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("CollectionUIHandler", parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* book = root->sceneObject()->AddComponent<CollectionUIHandler>();
    // Touches are turned on explicitly for the background, so that those missing the book's
    // controls stop here and do not reach what lies beneath.
    Picture(RectTransform::Create("Background", root, RectDef::Stretch()), ImageDef{}, kBackgroundRole)
        ->SetRaycastTarget(true);
    BuildHeader(root, book);
    BuildCategoryPane(root, book);
    BuildStickerPane(root, book);
    BuildNewStickerPopup(root, book);
    // Created after the panes and the popup, and directly under the root, so the flying icon draws
    // above them and no pane's mask can cut it off.
    auto* fx = Box("IconFx", root, {}, {kFlyingIconSize, kFlyingIconSize});
    book->iconFx = Picture(fx, ImageDef{.preserveAspect = true});
    fx->sceneObject()->SetActive(false);
    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return book;
}

}  // namespace content
