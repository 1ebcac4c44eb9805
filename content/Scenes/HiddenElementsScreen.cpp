/*
 * Builds a full-screen list of cards with a title bar, a recipe bubble, and a button on the board
 * that opens it. The list starts empty: the handler is given a holder and a card template to fill
 * it with. A tap on a card goes through the card's Button to HiddenElementCard::OnClick. One
 * bubble serves the whole list, so it is built once, hidden, outside the scrolling content, and is
 * meant to be moved onto the card it explains.
 */
#include "content/Scenes/HiddenElementsScreen.h"

#include <string>

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidArea.h"
#include "game/Scripts/Runtime/UI/HiddenElementUI/HiddenElementCard.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HiddenElementUIHandler.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using namespace PopupParts;
using Tolvarin::Runtime::UI::AvoidElement::AvoidArea;
using Tolvarin::Runtime::UI::HiddenElementUI::HiddenElementCard;
using Tolvarin::Runtime::UI::UIHandlers::HiddenElementUIHandler;

namespace {

constexpr float kTopBar = 300;
constexpr float kSide = 24;
constexpr Vec2 kBubbleSize{380, 170};
constexpr float kBubbleIcon = 130;
// Half a card, half a bubble (85) and a gap of 4, centre to centre: with the anchor on the card's
// centre, the bubble's lower edge ends 4 above the card's top.
constexpr float kBubbleRise = kCardSize.y / 2 + kBubbleSize.y / 2 + 4;  // above the card it names
constexpr float kOpenerSize = kMinTouchTarget;

// A card like the tray's: the icon above the name, the whole card a button.
Template CardTemplate() {
    // The builder captures nothing from here and uses just its arguments and constants, so the
    // handler may keep the template after the screen is built.
    return Template("HiddenElementCard", [](Transform* parent, const std::string& name) {
        auto* rt = RectTransform::Create(name, parent, RectDef{.sizeDelta = kCardSize});
        ThemeImage(rt->sceneObject()->AddComponent<Image>(
                       ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
                   kPanelRole);
        auto* card = rt->sceneObject()->AddComponent<HiddenElementCard>();
        // The card's own image takes the tap; the icon and the name have raycastTarget off so that
        // they stay out of its way.
        rt->sceneObject()
            ->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None})
            ->onClick.Subscribe([ref = Ref<HiddenElementCard>(card)] {
                if (HiddenElementCard* c = ref.Get()) c->OnClick();
            });
        card->icon = RectTransform::Create("Icon", rt,
                                           RectDef{.anchorMin = {0.5f, 1},
                                                   .anchorMax = {0.5f, 1},
                                                   .pivot = {0.5f, 1},
                                                   .anchoredPosition = {0, -12},
                                                   .sizeDelta = {118, 118}})
                         ->sceneObject()
                         ->AddComponent<Image>(ImageDef{.preserveAspect = true, .raycastTarget = false});
        // Stretched to the card's width less 16, so 8 free on each side, and 6 above its lower
        // edge. Long names shrink, down to kCardNameMinSize at the least.
        Text* label = RectTransform::Create("Name", rt,
                                            RectDef{.anchorMin = {0, 0},
                                                    .anchorMax = {1, 0},
                                                    .pivot = {0.5f, 0},
                                                    .anchoredPosition = {0, 6},
                                                    .sizeDelta = {-16, kCardNameHeight}})
                          ->sceneObject()
                          ->AddComponent<Text>(TextDef{.font = kCardNameFont,
                                                       .fontSize = kCardNameMaxSize,
                                                       .alignment = TextAnchor::MiddleCenter,
                                                       .raycastTarget = false,
                                                       .bestFit = true,
                                                       .bestFitMinSize = kCardNameMinSize,
                                                       .bestFitMaxSize = kCardNameMaxSize});
        ThemeText(label, kPrimaryTextRole);
        card->elementName = label;
        return rt->sceneObject();
    });
}

// Makes a zero-size anchor with the bubble's body fixed above it, so that placing the anchor on a
// card's centre is enough to place the whole bubble. Its images take no raycasts, so they do not
// block taps on the cards beneath.
void BuildBubble(HiddenElementUIHandler* screen, RectTransform* root) {
    // The bubble's pivot goes on the card; its body floats above it.
    auto* anchor = RectTransform::Create("Recipe", root, RectDef{.sizeDelta = {0, 0}});
    auto* body = RectTransform::Create(
        "Body", anchor, RectDef{.anchoredPosition = {0, kBubbleRise}, .sizeDelta = kBubbleSize});
    ThemeImage(body->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false}),
               kAccentRole);
    // Returns the inner image, not the plate, as that is the part whose picture depends on the
    // element. An inset of 14 on each side leaves 130 - 28 = 102 for it.
    auto icon = [&](const char* name, float x) {
        auto* plate = RectTransform::Create(
            name, body, RectDef{.anchoredPosition = {x, 0}, .sizeDelta = {kBubbleIcon, kBubbleIcon}});
        ThemeImage(
            plate->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .raycastTarget = false}),
            kPanelRole);
        return RectTransform::Create("Icon", plate, RectDef::Stretch(14, 14, 14, 14))
            ->sceneObject()
            ->AddComponent<Image>(ImageDef{.preserveAspect = true, .raycastTarget = false});
    };
    // Plates 130 wide, set 110 either side of the middle, run from 45 to 175, inside the body's
    // half width of 190, and leave 90 between them for the plus sign's 80.
    screen->r1 = icon("R1", -110);
    screen->r2 = icon("R2", 110);
    Label("Plus", body, RectDef{.sizeDelta = {80, 100}}, "<b>+</b>", 64, kAccentTextRole);
    anchor->sceneObject()->SetActive(false);
    screen->recipe = anchor->sceneObject();
}

// The opener is a child of the board, not of the screen, so it stays usable while the screen is
// inactive.
void BuildOpener(RectTransform* board, HiddenElementUIHandler* screen) {
    // The position is that of the button's centre, hence the half size: its edges end up 36 from
    // the board's left and top.
    auto* rt =
        RectTransform::Create("HiddenElementsButton", board,
                              RectDef{.anchorMin = {0, 1},
                                      .anchorMax = {0, 1},
                                      .anchoredPosition = {36 + kOpenerSize / 2, -36 - kOpenerSize / 2},
                                      .sizeDelta = {kOpenerSize, kOpenerSize}});
    ThemeImage(rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot"}), kPanelRole);
    rt->sceneObject()->AddComponent<Button>()->onClick.Subscribe([ref = Ref<HiddenElementUIHandler>(screen)] {
        if (HiddenElementUIHandler* s = ref.Get()) s->TurnOn();
    });
    Label("Mark", rt, RectDef::Stretch(), "<b>?</b>", 76, kAccentRole);
    rt->sceneObject()->AddComponent<AvoidArea>()->autoResigter = true;
}

}  // namespace

HiddenElementUIHandler* BuildHiddenElementsScreen(RectTransform* canvas, RectTransform* board) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    auto* root = RectTransform::Create("HiddenElementUIHandler", canvas, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* screen = root->sceneObject()->AddComponent<HiddenElementUIHandler>();
    ThemeImage(
        RectTransform::Create("Background", root, RectDef::Stretch())->sceneObject()->AddComponent<Image>(),
        kBackgroundRole);

    auto* top = RectTransform::Create(
        "Top", root,
        RectDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, kTopBar}});
    Label("Title", top, RectDef{.anchoredPosition = {0, 40}, .sizeDelta = {760, 100}},
          "<b>Ready to discover</b>", 68, kPrimaryTextRole, 44, MainSceneStyle::kTitleFont);
    Label("Subtitle", top, RectDef{.anchoredPosition = {0, -50}, .sizeDelta = {860, 60}},
          "Tap a card to see which two elements make it", 38, kSecondaryTextRole, 30);
    CrossButton(top, [ref = Ref<HiddenElementUIHandler>(screen)] {
        if (HiddenElementUIHandler* s = ref.Get()) s->CloseBtnClick();
    });

    // Inset by 24 on three sides and by the title bar's full height at the top, so the list begins
    // where the bar ends.
    auto* view = RectTransform::Create("List", root, RectDef::Stretch(kSide, kSide, kSide, kTopBar));
    // Invisible, but it gives drags that begin between the cards something to hit.
    view->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    view->sceneObject()->AddComponent<RectMask>();
    // Anchored to the view's top with its pivot there, so it grows downward as cards come in. Its
    // width follows the view, while the fitter takes its height from the grid: three rows need
    // three cards, two gaps and the padding above and below.
    auto* content = RectTransform::Create(
        "Cards", view,
        RectDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
    content->sceneObject()->AddComponent<GridLayoutGroup>(GridLayoutDef{
        .padding = {kListPaddingSide, kListPaddingSide, kListPaddingTopBottom, kListPaddingTopBottom},
        .cellSize = kCardSize,
        .spacing = kListSpacing,
        .childAlignment = TextAnchor::UpperCenter});
    content->sceneObject()->AddComponent<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    view->sceneObject()->AddComponent<ScrollView>(ScrollViewDef{.content = content, .horizontal = false});
    screen->cardHolder = content;
    screen->hiddenElementCardPref = CardTemplate();
    // Built after the list so that it is drawn over the cards, and under the root so that the
    // list's mask does not cut it off.
    BuildBubble(screen, root);

    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    // Comes after the screen is built because the button's click needs the handler it opens.
    BuildOpener(board, screen);
    return screen;
}

}  // namespace content
