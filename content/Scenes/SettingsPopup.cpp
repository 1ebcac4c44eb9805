/*
 * Builds the settings popup, hidden, and the HUD button that refers to it. BuildPopup stacks six
 * rows in a panel: four switches, the theme dropdown and the two sort toggles. Each row comes from
 * Row, which places it by index, and then gets its control at the right end. The controls report
 * to scripts: a switch to its own controller, the dropdown and the close cross to
 * SettingUIHandler, which also keeps the sort toggles. The click handlers hold a Ref and check it,
 * so they do nothing once the script is gone. BuildSettings registers the sprites before anything
 * names them.
 */
#include "content/Scenes/SettingsPopup.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/SettingsStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/SpriteShapes.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/DropdownItem.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "game/Scripts/Runtime/UI/Buttons/SettingButton.h"
#include "game/Scripts/Runtime/UI/SettingControllers/DarkModeController.h"
#include "game/Scripts/Runtime/UI/SettingControllers/MusicController.h"
#include "game/Scripts/Runtime/UI/SettingControllers/SoundController.h"
#include "game/Scripts/Runtime/UI/SettingControllers/VibrateController.h"
#include "game/Scripts/Runtime/UI/UIHandlers/SettingUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

namespace content {

using namespace engine;
using namespace SettingsStyle;
using BoardStyle::kAccentRole;
using BoardStyle::kBackgroundRole;
using BoardStyle::kPanelRole;
using BoardStyle::kPrimaryTextRole;
using BoardStyle::kSecondaryTextRole;
using Tolvarin::Core::Enums::SortModeEnum;
using Tolvarin::Runtime::UI::Buttons::SettingButton;
using Tolvarin::Runtime::UI::UIHandlers::SettingUIHandler;
using namespace Tolvarin::Runtime::UI::SettingControllers;

namespace {

// Fixed white, not a theme role, so the handle looks the same over either track colour and in
// either theme.
constexpr Color kHandle = Color::White();

// A gear: a disc with eight teeth and a hole.
void RegisterGearSprite() {
    // PutOnce keys the sprite by its name, and BuildHudButton asks for it under the same one.
    SpriteShapes::PutOnce("UI/Gear", [] {
        const float s = 128;
        return SpriteShapes::ShapeSprite(128, [=](Vec2 p) {
            float r = p.Length(), angle = std::atan2(p.y, p.x);
            // The cosine of eight times the angle peaks eight times a turn. Scaling and clamping
            // flatten it into teeth: it is 1 from a cosine of 0.2 up and 0 from -0.2 down, with a
            // short slope between.
            float tooth = std::clamp(std::cos(angle * 8) * 2.5f + 0.5f, 0.0f, 1.0f);
            // Signed distances, negative inside the shape. The rim lies at 42.24 between teeth and
            // 56.32 on a tooth; the hole has a radius of 17.92.
            float outer = r - (s * 0.33f + s * 0.11f * tooth);
            float hole = s * 0.14f - r;
            // The larger distance wins, so a point must be inside the rim and outside the hole. At
            // r = 10 the hole gives +7.92 and the point is empty; at r = 30 both are negative and
            // it is filled.
            return SpriteShapes::Coverage(std::max(outer, hole));
        });
    });
}

// Takes no hits unless asked. The panel, the dropdown box and the sort toggles ask for it; a
// switch leaves hits to its clear outer rectangle. A null `role` leaves the image's colour alone.
Image* Rounded(RectTransform* rt, const char* role, bool raycast = false) {
    Image* image = rt->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = raycast});
    if (role) ThemeImage(image, role);
    return image;
}

// `size` is also the upper limit of the best fit, whose lower limit is fixed at 42, so pass 42 or
// more. Taking no hits, a label lets the control under it receive the tap.
Text* Label(const char* name, Transform* parent, const RectDef& rect, const char* text, float size,
            TextAnchor alignment, const char* role) {
    Text* label = RectTransform::Create(name, parent, rect)
                      ->sceneObject()
                      ->AddComponent<Text>(TextDef{.text = text,
                                                   .fontSize = size,
                                                   .alignment = alignment,
                                                   .raycastTarget = false,
                                                   .bestFit = true,
                                                   .bestFitMinSize = 42,
                                                   .bestFitMaxSize = size});
    ThemeText(label, role);
    return label;
}

// One row of the panel: its name on the left, its control on the right.
RectTransform* Row(const char* name, RectTransform* panel, int index, const char* text) {
    // Rows start under the title strip and touch each other. The half added to the index gives the
    // row's centre: row 0 lies half a row below `top`, row 5 five and a half. Six rows fit while
    // kTitleHeight + 6 * kRowHeight is no more than the panel's height.
    const float top = kPanelSize.y / 2 - kTitleHeight;
    auto* row = RectTransform::Create(
        name, panel,
        RectDef{.anchoredPosition = {0, top - kRowHeight * (static_cast<float>(index) + 0.5f)},
                .sizeDelta = {kPanelSize.x - 2 * kPanelPadding, kRowHeight}});
    // Stretched over the row's height at its left edge, 300 wide; a longer name shrinks to fit.
    Label("Label", row,
          RectDef{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {300, 0}}, text,
          kLabelSize, TextAnchor::MiddleLeft, kPrimaryTextRole);
    return row;
}

// Places a control at the row's right edge, centred in height. A negative `x` moves it left, into
// the row.
RectDef AtRight(Vec2 size, float x = 0) {
    return RectDef::At({1, 0.5f}, size, {x, 0});
}

// A switch: the track (the on look), its off look over it, the handle at its on position with its
// own off look. The whole hit rectangle is the switch's button.
template <typename Controller>
void Switch(RectTransform* panel, int index, const char* name, const char* text) {
    // Controller must derive from SettingToggleController, as the click handler holds it by that
    // base, and must offer the fields set below.
    RectTransform* row = Row(name, panel, index, text);
    auto* hit = RectTransform::Create("Switch", row, AtRight(kSwitchSize));
    // A clear image gives the button an area to hit, which can be larger than the visible track.
    // The pictures inside take no hits, so they do not get in its way.
    hit->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* button =
        hit->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    auto* track = RectTransform::Create("Track", hit, RectDef{.sizeDelta = kTrackSize});
    Rounded(track, kAccentRole);
    // The off look is an object of its own over the accent-coloured track, so the switch can
    // change its look by turning objects on and off, with no recolouring.
    auto* off = RectTransform::Create("OffState", track, RectDef::Stretch());
    Rounded(off, kSecondaryTextRole);
    auto* handle = RectTransform::Create(
        "Handle", track,
        RectDef{.anchoredPosition = {kHandleOnX, 0}, .sizeDelta = {kHandleSize, kHandleSize}});
    handle->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Dot", .color = kHandle, .raycastTarget = false});
    // A child of the handle, so it travels with it.
    auto* handleOff = RectTransform::Create("OffState", handle,
                                            RectDef{.sizeDelta = {kHandleOffLookSize, kHandleOffLookSize}});
    ThemeImage(
        handleOff->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .raycastTarget = false}),
        kSecondaryTextRole);

    // Added after the parts, then given them. The handle was created at kHandleOnX, which is the
    // on position, whatever the stored setting is.
    auto* controller = hit->sceneObject()->AddComponent<Controller>();
    controller->handleRect = handle;
    controller->handleOffState = handleOff->sceneObject();
    controller->offState = off->sceneObject();
    controller->timeAnim = kSwitchSeconds;
    button->onClick.Subscribe([ref = Ref<SettingToggleController>(controller)] {
        if (SettingToggleController* s = ref.Get()) s->OnClick();
    });
}

// Describes how to build one option of the dropdown's list. The lambda runs when an option is
// needed, with the parent and name passed in, so it captures nothing.
Template ThemeOptionTemplate() {
    return Template("Option", [](Transform* parent, const std::string& name) {
        auto* rt = RectTransform::Create(name, parent);
        ThemeImage(rt->sceneObject()->AddComponent<Image>(ImageDef{}), kPanelRole);
        auto* checkRect = RectTransform::Create("Check", rt, RectDef::At({0, 0.5f}, {36, 36}, {30, 0}));
        auto* check = checkRect->sceneObject()->AddComponent<Image>(
            ImageDef{.sprite = "UI/Dot", .raycastTarget = false});
        ThemeImage(check, kAccentRole);
        auto* toggle = rt->sceneObject()->AddComponent<Toggle>(ToggleDef{.checkGraphic = check});
        // Empty here; DropdownItem receives the label and the toggle. The text starts 96 units in,
        // clear of the check mark near the left edge.
        Text* label = Label("Label", rt, RectDef::Stretch(96, 0, 20, 0), "", kLabelSize,
                            TextAnchor::MiddleLeft, kPrimaryTextRole);
        rt->sceneObject()->AddComponent<DropdownItem>(label, nullptr, toggle);
        return rt->sceneObject();
    });
}

Dropdown* ThemeDropdown(RectTransform* panel, int index) {
    RectTransform* row = Row("Theme", panel, index, "Theme");
    auto* box = RectTransform::Create("Dropdown", row, AtRight(kDropdownSize));
    Rounded(box, kBackgroundRole, true);
    // The right inset of 90 keeps the caption off the arrow, which is 80 wide and set 10 from the
    // edge.
    Text* caption = Label("Caption", box, RectDef::Stretch(36, 0, 90, 0), "", kLabelSize,
                          TextAnchor::MiddleLeft, kPrimaryTextRole);
    Label("Arrow", box, RectDef::At({1, 0.5f}, {80, 100}, {-10, 0}), "\xe2\x96\xbe", 56,
          TextAnchor::MiddleCenter, kSecondaryTextRole);
    // No options are given here. The row height goes to the dropdown as itemHeight, not into the
    // option template.
    return box->sceneObject()->AddComponent<Dropdown>(DropdownDef{.captionText = caption,
                                                                  .itemTemplate = ThemeOptionTemplate(),
                                                                  .itemHeight = kOptionHeight,
                                                                  .listPadding = 12,
                                                                  .listSprite = "UI/Rounded",
                                                                  .listColor = Color::Hex(0x8a8a8a)});
}

// The two sort toggles, exclusive; the chosen one is framed in the accent colour.
void SortToggles(RectTransform* panel, int index, SettingUIHandler* popup) {
    RectTransform* row = Row("Sort", panel, index, "Sort");
    // Both toggles name this group, which makes them exclusive.
    auto* group = row->sceneObject()->AddComponent<ToggleGroup>();
    const std::pair<const char*, SortModeEnum> modes[] = {{kSortDiscovery, SortModeEnum::Discovery},
                                                          {kSortAlphabet, SortModeEnum::Alphabetically}};
    // The first toggle starts one width and gap left of the edge and the second lands at 0, flush
    // with it. This start suits two modes; a third would run past the row's right side, so change
    // it along with the list.
    float x = -(kSortToggleSize.x + kSortToggleGap);
    for (const auto& [text, mode] : modes) {
        auto* rt = RectTransform::Create(mode == SortModeEnum::Discovery ? "Discovery" : "Alphabetically",
                                         row, AtRight(kSortToggleSize, x));
        Rounded(rt, kBackgroundRole, true);
        auto* frameRect = RectTransform::Create("Check", rt, RectDef::Stretch());
        // As the toggle's check graphic, the frame shows while its toggle is on. It takes no hits,
        // so the tap reaches the rounded surface below.
        auto* frame = frameRect->sceneObject()->AddComponent<Image>(
            ImageDef{.sprite = "UI/Frame", .type = ImageType::Sliced, .raycastTarget = false});
        ThemeImage(frame, kAccentRole);
        Label("Label", rt, RectDef::Stretch(10, 0, 10, 0), text, kLabelSize, TextAnchor::MiddleCenter,
              kPrimaryTextRole);
        auto* toggle =
            rt->sceneObject()->AddComponent<Toggle>(ToggleDef{.checkGraphic = frame, .group = group});
        // Pairs the mode with its toggle and gives the pair to the popup, which owns it. Without
        // this entry the popup would not know the toggle.
        popup->sortModeRefs.push_back(std::make_unique<SettingUIHandler::SortModeRef>(mode, toggle));
        x += kSortToggleSize.x + kSortToggleGap;
    }
}

void CloseButton(RectTransform* panel, SettingUIHandler* popup) {
    // Anchored to the panel's upper-right corner and centred in the title strip, 80 units in from
    // the right. The hit area is a full touch target, though the cross drawn in it is 56.
    auto* cross = RectTransform::Create(
        "Close", panel,
        RectDef{.anchorMin = {1, 1},
                .anchorMax = {1, 1},
                .anchoredPosition = {-80, -kTitleHeight / 2},
                .sizeDelta = {BoardStyle::kMinTouchTarget, BoardStyle::kMinTouchTarget}});
    cross->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* button =
        cross->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    ThemeImage(RectTransform::Create("Icon", cross, RectDef{.sizeDelta = {56, 56}})
                   ->sceneObject()
                   ->AddComponent<Image>(ImageDef{.sprite = "UI/Cross", .raycastTarget = false}),
               kSecondaryTextRole);
    button->onClick.Subscribe([ref = Ref<SettingUIHandler>(popup)] {
        if (SettingUIHandler* p = ref.Get()) p->CloseBtnClick();
    });
}

// Returns the handler with its root switched off. Children are drawn in the order they are made,
// so the dim has to come before the panel.
SettingUIHandler* BuildPopup(RectTransform* canvas) {
    auto* root = RectTransform::Create("SettingUIHandler", canvas, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* popup = root->sceneObject()->AddComponent<SettingUIHandler>();
    RectTransform::Create("Dim", root, RectDef::Stretch())
        ->sceneObject()
        ->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});

    auto* panel = RectTransform::Create("Panel", root, RectDef{.sizeDelta = kPanelSize});
    // Takes hits itself, so a tap between the controls stops at the panel.
    Rounded(panel, kPanelRole, true);
    // On the panel and not on the root, so the full-screen dim has no part in it.
    panel->sceneObject()->AddComponent<PopupScale>();
    // Stretched along the panel's upper edge; the negative width takes one kPanelPadding off each
    // side.
    Label("Title", panel,
          RectDef{.anchorMin = {0, 1},
                  .anchorMax = {1, 1},
                  .pivot = {0.5f, 1},
                  .sizeDelta = {-2 * kPanelPadding, kTitleHeight}},
          kTitle, kTitleSize, TextAnchor::MiddleLeft, kPrimaryTextRole);
    CloseButton(panel, popup);

    Switch<MusicController>(panel, 0, "Music", "Music");
    Switch<SoundController>(panel, 1, "Sound", "Sound");
    Switch<VibrateController>(panel, 2, "Vibration", "Vibration");
    Switch<DarkModeController>(panel, 3, "DarkMode", "Dark mode");
    // The indices here set the order on screen and must stay distinct, or two rows would lie on
    // top of each other.
    popup->themeDropdown = ThemeDropdown(panel, 4);
    Dropdown* dropdown = popup->themeDropdown.Get();
    // The new index is dropped: the handler is told that the value changed and takes no argument.
    // It can look at the dropdown through popup->themeDropdown, which was set just before.
    dropdown->onValueChanged.Subscribe([ref = Ref<SettingUIHandler>(popup)](int) {
        if (SettingUIHandler* p = ref.Get()) p->OnDropdownValueChanged();
    });
    SortToggles(panel, 5, popup);

    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return popup;
}

void BuildHudButton(RectTransform* canvas, SettingUIHandler* popup) {
    // Looked up by path, so renaming either object breaks the match. The button then goes straight
    // onto the canvas, at the middle of its right edge.
    Transform* strip = canvas->Find("Header/HudButtons");
    auto* rt = RectTransform::Create("SettingButton", strip ? strip : canvas,
                                     RectDef::At({1, 0.5f}, {kHudButtonSize, kHudButtonSize}));
    ThemeImage(rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot"}), kPanelRole);
    rt->sceneObject()->AddComponent<Button>();
    ThemeImage(
        RectTransform::Create("Icon", rt, RectDef::Stretch(kGearInset, kGearInset, kGearInset, kGearInset))
            ->sceneObject()
            ->AddComponent<Image>(
                ImageDef{.sprite = "UI/Gear", .preserveAspect = true, .raycastTarget = false}),
        kSecondaryTextRole);
    // No click handler is subscribed here; SettingButton is given the popup and sits on the same
    // object as the Button.
    rt->sceneObject()->AddComponent<SettingButton>()->settingUIHandler = popup;
}

}  // namespace

SettingUIHandler* BuildSettings(RectTransform* canvas) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    RegisterGearSprite();
    // Spans the building of both the popup and the HUD button.
    ConstructionScope scope;
    // The popup comes first because the HUD button stores a reference to it.
    SettingUIHandler* popup = BuildPopup(canvas);
    BuildHudButton(canvas, popup);
    return popup;
}

}  // namespace content
