/*
 * Builds the whole demo in code: sprites first, then the camera, the canvas and a column of blocks
 * placed by their distance from its top. The helpers each build one control and return its
 * component. The two template functions return a lambda that builds one list row or one drop-down
 * option under a given parent. The builder keeps the pointers it gets back and hands them at the
 * end to the WidgetDemoController, which supplies all the behaviour.
 */
#include "content/Demo/WidgetDemoScene.h"
#include "content/Demo/DemoBuilders.h"

#include <string>

#include "content/Demo/DemoSprites.h"
#include "content/Demo/WidgetDemoArt.h"
#include "content/Demo/WidgetDemoCell.h"
#include "content/Demo/WidgetDemoController.h"
#include "content/Demo/WidgetDemoStyle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/ImageMask.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/ShineEffect.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/DropdownItem.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"

namespace content {
namespace {

using namespace engine;
using namespace WidgetDemoStyle;

// The turning window's centre, from the picture card's left edge.
constexpr float kWindowCentre = 225;

// A block hanging from the column's top edge, `top` units down, `x` from the left edge.
RectTransform* Block(const char* name, Transform* parent, float x, float top, Vec2 size) {
    // Anchors and pivot are all the top left corner and y grows upwards, hence -top. A block with
    // top 190 and height 120 covers 190 to 310 units below the column's top edge.
    return RectTransform::Create(name, parent,
                                 RectDef{.anchorMin = {0, 1},
                                         .anchorMax = {0, 1},
                                         .pivot = {0, 1},
                                         .anchoredPosition = {x, -top},
                                         .sizeDelta = size});
}

using DemoBuilders::Label;
using DemoBuilders::Rounded;

// The root gets no size here; the controller reports kCellHeight to the list for each row. Number
// and name stay empty until WidgetDemoCell::Show fills them.
Template CellTemplate() {
    return Template("Cell", [](Transform* parent, const std::string& name) {
        auto* rt = RectTransform::Create(name, parent);
        Image* background = Rounded(rt, kCellA);
        Text* number = Label("Number", rt, RectDef::Stretch(0, 0, 0, 0),
                             {.fontSize = 40, .color = kAccent, .alignment = TextAnchor::MiddleLeft});
        // Replaces the stretch given just above with a strip of fixed width at the left edge: it
        // runs from 36 to 166, which leaves 14 units before the name starts at 180.
        number->rectTransform()->Apply(RectDef{.anchorMin = {0, 0},
                                               .anchorMax = {0, 1},
                                               .pivot = {0, 0.5f},
                                               .anchoredPosition = {36, 0},
                                               .sizeDelta = {130, 0}});
        Text* label = Label("Name", rt, RectDef::Stretch(180, 0, 30, 0),
                            {.fontSize = 46, .color = kTextLight, .alignment = TextAnchor::MiddleLeft});
        rt->sceneObject()->AddComponent<WidgetDemoCell>(background, number, label);
        return rt->sceneObject();
    });
}

Template OptionTemplate() {
    return Template("Option", [](Transform* parent, const std::string& name) {
        auto* rt = RectTransform::Create(name, parent);
        rt->sceneObject()->AddComponent<Image>(ImageDef{.color = kField});
        // The mark is 56 wide and starts 20 from the left, so it ends at 76 and clears the label,
        // which starts at 96. It is no raycast target, so a tap on it reaches the row's own Image
        // and Toggle.
        auto* checkRect = RectTransform::Create("Check", rt, RectDef::At({0, 0.5f}, {56, 56}, {20, 0}));
        auto* check = checkRect->sceneObject()->AddComponent<Image>(
            ImageDef{.sprite = "Demo/Check", .color = kAccent, .raycastTarget = false});
        auto* toggle = rt->sceneObject()->AddComponent<Toggle>(ToggleDef{.checkGraphic = check});
        Text* label = Label("Label", rt, RectDef::Stretch(96, 0, 10, 0),
                            {.fontSize = 42, .color = kTextDark, .alignment = TextAnchor::MiddleLeft});
        rt->sceneObject()->AddComponent<DropdownItem>(label, nullptr, toggle);
        return rt->sceneObject();
    });
}

// Shares its line with the order drop-down: this box spans 60 to 680 and the other 710 to 1020,
// leaving 60 units free on both sides of the 1080 wide column.
InputField* FilterField(Transform* column) {
    auto* box = Block("Filter", column, 60, 190, {620, 120});
    Rounded(box, kField);
    Text* text = Label("Text", box, RectDef::Stretch(36, 0, 36, 0),
                       {.fontSize = 46, .color = kTextDark, .alignment = TextAnchor::MiddleLeft});
    // Has the same insets, size and alignment as the text, so typed characters appear exactly
    // where the prompt stood.
    Text* placeholder = Label("Placeholder", box, RectDef::Stretch(36, 0, 36, 0),
                              {.text = "Filter 1,000 elements\xe2\x80\xa6",
                               .fontSize = 46,
                               .color = kPlaceholder,
                               .alignment = TextAnchor::MiddleLeft});
    // The limit of 24 leaves room for any full name; the longest, such as "Kindled Lantern", have
    // 15 characters.
    return box->sceneObject()->AddComponent<InputField>(InputFieldDef{.textComponent = text,
                                                                      .placeholder = placeholder,
                                                                      .characterLimit = 24,
                                                                      .caretColor = kAccent,
                                                                      .caretWidth = 4});
}

Dropdown* OrderDropdown(Transform* column) {
    auto* box = Block("Order", column, 710, 190, {310, 120});
    Rounded(box, kAccent);
    // The right inset of 80 ends the caption at 230 in the 310 wide box, just where the arrow's
    // rectangle begins.
    Text* caption = Label("Caption", box, RectDef::Stretch(34, 0, 80, 0),
                          {.fontSize = 44, .color = kTextLight, .alignment = TextAnchor::MiddleLeft});
    Label(
        "Arrow", box, RectDef::Stretch(230, 0, 24, 0),
        {.text = "\xe2\x96\xbe", .fontSize = 56, .color = kTextLight, .alignment = TextAnchor::MiddleCenter});
    // The options must stay in the order of WidgetDemoOrder, because the controller casts the
    // selected index to it: 0 is AtoZ, 1 is ZtoA and 2 is ByNumber. A new option needs its
    // enumerator at the same place.
    return box->sceneObject()->AddComponent<Dropdown>(
        DropdownDef{.captionText = caption,
                    .itemTemplate = OptionTemplate(),
                    .options = {{"A to Z"}, {"Z to A"}, {"Number"}},
                    .itemHeight = 100,
                    .listPadding = 16,
                    .listSprite = "Demo/Rounded",
                    .listColor = kField});
}

}  // namespace

// Both registrations come first because the parts below name their sprites as strings, and
// "Demo/Badge" is loaded and dereferenced during the build.
void BuildWidgetDemoScene() {
    RegisterDemoSprites();
    RegisterWidgetDemoArt();
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5, .backgroundColor = kBackground});
    cameraObject->AddComponent<FixCamSize>();

    auto* canvasRect = RectTransform::Create("Canvas", nullptr);
    canvasRect->sceneObject()->AddComponent<Canvas>(CanvasDef{.referenceResolution = {1080, 1920}});
    canvasRect->sceneObject()->AddComponent<ScaleScreenController>();
    // The blocks fill the 1860 units with 50 left at either end: the title starts at 50 and the
    // list card ends at 800 + 1010 = 1810. Changing one block's height means moving those below it
    // by hand.
    auto* column = RectTransform::Create("Column", canvasRect, RectDef{.sizeDelta = {1080, 1860}});

    Label(
        "Title", Block("TitleRow", column, 60, 50, {960, 110}), RectDef::Stretch(),
        {.text = "<b>Widgets</b>", .fontSize = 78, .color = kTextLight, .alignment = TextAnchor::MiddleLeft});

    InputField* filter = FilterField(column);
    Dropdown* order = OrderDropdown(column);

    // The picture card: a turning window onto a picture that turns back, with a shine sweeping it.
    auto* card = Block("PictureCard", column, 60, 350, {960, 400});
    Rounded(card, kCard);
    // The square's diagonal is about 382, so as it turns its corners reach 191 from the centre at
    // 225, that is from 34 to 416. They stay inside the card and clear of the texts that start at
    // 430.
    const RectDef atWindow{.anchorMin = {0, 0.5f},
                           .anchorMax = {0, 0.5f},
                           .anchoredPosition = {kWindowCentre, 0},
                           .sizeDelta = {kWindowSize, kWindowSize}};
    auto* window = RectTransform::Create("Window", card, atWindow);
    window->sceneObject()->AddComponent<Image>(ImageDef{.color = kCard});
    window->sceneObject()->AddComponent<ImageMask>(false);
    // The button sits on the window, and the picture inside takes no raycasts, so taps on the
    // picture arrive here. The controller connects the click to the burst.
    auto* pictureButton =
        window->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    // 420 is more than the window's diagonal of about 382, so the upright picture fills the window
    // at every angle and no corner shows empty.
    auto* picture = RectTransform::Create("Picture", window, RectDef{.sizeDelta = {420, 420}});
    picture->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "Demo/Sunburst", .raycastTarget = false});
    picture->sceneObject()->AddComponent<ShineEffect>(ShineDef{.duration = 1.2f, .interval = 1.4f});
    // The burst shares the window's centre but is a child of the card, so its particles neither
    // turn with the window nor get clipped by its mask.
    RectDef atBurst = atWindow;
    atBurst.sizeDelta = {10, 10};
    auto* burstRect = RectTransform::Create("Burst", card, atBurst);
    // playOnEnable is off so that the 24 particles wait for a tap, when the controller calls Play.
    auto* burst = burstRect->sceneObject()->AddComponent<UIParticles>(
        UIParticlesDef{.texture = Sprite::Load("Demo/Badge")->texture(),
                       .duration = 0.1f,
                       .burst = 24,
                       .playOnEnable = false});
    Label("Caption", card, RectDef::Stretch(430, 150, 40, 60),
          {.text = "A turning mask\nclips the picture",
           .fontSize = 50,
           .color = kTextLight,
           .alignment = TextAnchor::MiddleLeft});
    // Starts 260 below the card's top, 10 under the end of the caption. It has no text yet: the
    // controller's Rebuild writes it.
    Text* count = Label("Count", card, RectDef::Stretch(430, 50, 40, 260),
                        {.fontSize = 40, .color = kTextMuted, .alignment = TextAnchor::MiddleLeft});

    // The list card.
    auto* listCard = Block("ListCard", column, 60, 800, {960, 1010});
    Rounded(listCard, kCard);
    auto* listRect = RectTransform::Create("List", listCard, RectDef::Stretch(16, 16, 16, 16));
    listRect->sceneObject()->AddComponent<RectMask>();
    // The clear Image shows nothing but gives the pointer a surface over the whole list, so a drag
    // can also start in the gaps between rows.
    listRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    listRect->sceneObject()->AddComponent<ScrollView>(ScrollViewDef{.horizontal = false});
    // A row takes 110 + 12 = 122 units and the list is 978 high, so about eight rows are in view
    // at once.
    auto* list = listRect->sceneObject()->AddComponent<RecyclingList>(
        RecyclingListDef{.spacing = 12, .padding = {8, 8, 8, 8}});

    // Added last, as its Awake subscribes to the controls and fills the list and the count, which
    // must exist by then.
    canvasRect->sceneObject()->AddComponent<WidgetDemoController>(
        WidgetDemoControllerDef{.list = list,
                                .cell = CellTemplate(),
                                .filter = filter,
                                .order = order,
                                .window = window,
                                .picture = picture,
                                .pictureButton = pictureButton,
                                .burst = burst,
                                .count = count});
}

}  // namespace content
