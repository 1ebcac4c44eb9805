/*
 * Builds the developer panel in two columns of buttons around one CheatUIHandler, whose methods
 * the buttons call. It also collects the parts of the main interface that the handler can hide.
 * The panel starts hidden and has two ways in from outside: the shortcut component on the canvas
 * and the "debug-panel" play action.
 */
#include "content/Scenes/DebugPanel.h"

#include <functional>

#include "content/Scenes/DebugPanelShortcut.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/SceneObject.h"
#include "engine/play/PlayHooks.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/Scripts/Runtime/UI/Cheat/CheatUIHandler.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using namespace PopupParts;

namespace {

constexpr Vec2 kPanelSize{900, 1090};
constexpr Vec2 kButtonSize{400, 144};
// Button height 144 plus a gap of 26.
constexpr float kRowStep = 170;

// Offsets count from the panel's centre. With x at -210 and 210 the columns span -410 to -10 and
// 10 to 410, which leaves 20 between them and 40 to the panel's sides.
RectDef Cell(float x, float y) {
    return RectDef{.anchoredPosition = {x, y}, .sizeDelta = kButtonSize};
}

// The interface parts the panel hides: each gets a group of its own if it has none.
void AddHideable(CheatUIHandler* cheat, Transform* part) {
    // The callers pass the result of Find unchecked, so a canvas without one of the parts simply
    // leaves it off the list.
    if (!part) return;
    FadeGroup* group = part->sceneObject()->GetComponent<FadeGroup>();
    if (!group) group = part->sceneObject()->AddComponent<FadeGroup>();
    cheat->hideElements.emplace_back(group);
}

// "FPS counter" and a square box that fills with the accent colour while the counter shows.
void FpsSwitch(CheatUIHandler* cheat, RectTransform* panel, float y) {
    Label("FpsLabel", panel, Cell(-210, y), "FPS counter", 46, kPrimaryTextRole, 30);
    auto* box = RectTransform::Create(
        "FpsSwitch", panel,
        RectDef{.anchoredPosition = {210, y}, .sizeDelta = {kButtonSize.y, kButtonSize.y}});
    ThemeImage(
        box->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        kBackgroundRole);
    // Insets of 24 make the mark a 96 unit square in the 144 unit box. It takes no raycasts, so
    // taps go to the box that carries the Toggle.
    auto* check = RectTransform::Create("Check", box, RectDef::Stretch(24, 24, 24, 24))
                      ->sceneObject()
                      ->AddComponent<Image>(ImageDef{
                          .sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false});
    ThemeImage(check, kAccentRole);
    auto* toggle = box->sceneObject()->AddComponent<Toggle>(ToggleDef{.checkGraphic = check});
    // The Ref is checked on every change, as the toggle's handler must not use a CheatUIHandler
    // that no longer exists.
    toggle->onValueChanged.Subscribe([ref = Ref<CheatUIHandler>(cheat)](bool on) {
        if (CheatUIHandler* target = ref.Get()) target->SetFpsCounterShown(on);
    });
    cheat->fpsToggle = toggle;
}

}  // namespace

CheatUIHandler* BuildDebugPanel(RectTransform* canvas) {
    RegisterUISprites();
    auto* root = RectTransform::Create("CheatUIHandler", canvas, RectDef::Stretch());
    auto* cheat = root->sceneObject()->AddComponent<CheatUIHandler>();
    RectTransform* panel = Panel("Panel", root, kPanelSize);
    // Rows are laid out downwards from the top edge at 545: the first lies at 305 and the last,
    // four steps lower, at -375. Its buttons end at -447, so 98 units remain above the bottom edge
    // at -545.
    const float top = kPanelSize.y / 2;
    Label("Title", panel, RectDef{.anchoredPosition = {0, top - 90}, .sizeDelta = {700, 90}},
          "<b>Developer</b>", 60, kPrimaryTextRole, 40);

    cheat->levelTxt = TextField("GameId", panel, Cell(-210, top - 240), "Game id", 46, 9, false);
    AccentButton("Go", panel, Cell(210, top - 240), "<b>Go</b>", Call(cheat, &CheatUIHandler::ToBtn));

    float y = top - 240 - kRowStep;
    AccentButton("HideUI", panel, Cell(-210, y), "Hide UI", Call(cheat, &CheatUIHandler::TurnOffUI));
    AccentButton("ShowUI", panel, Cell(210, y), "Show UI", Call(cheat, &CheatUIHandler::TurnOnUI));
    y -= kRowStep;
    AccentButton("MissionsOn", panel, Cell(-210, y), "Missions on",
                 Call(cheat, &CheatUIHandler::TurnOnMission));
    AccentButton("MissionsOff", panel, Cell(210, y), "Missions off",
                 Call(cheat, &CheatUIHandler::TurnOffMission));
    y -= kRowStep;
    FpsSwitch(cheat, panel, y);
    y -= kRowStep;
    AccentButton("Save", panel, Cell(-210, y), "Save", Call(cheat, &CheatUIHandler::SaveBtn));
    AccentButton("Close", panel, Cell(210, y), "Close", Call(cheat, &CheatUIHandler::CloseBtn));

    // The parts are looked up by name, once, so they must already be on the canvas when the panel
    // is built.
    AddHideable(cheat, canvas->Find("Header"));
    AddHideable(cheat, canvas->Find("Tray"));
    AddHideable(cheat, canvas->Find("MissionBar"));
    root->sceneObject()->SetActive(false);

    // The shortcut sits on the canvas and not on the panel's root, which has just been made
    // inactive.
    canvas->sceneObject()->AddComponent<DebugPanelShortcut>()->panel = cheat;
    // The action answers with an empty string when the panel opened, and with a message when the
    // handler is gone.
    PlayHooks::Get().RegisterAction("debug-panel", [ref = Ref<CheatUIHandler>(cheat)](const std::string&) {
        CheatUIHandler* target = ref.Get();
        if (!target) return std::string("the debug panel is gone");
        target->TurnOn();
        return std::string();
    });
    return cheat;
}

}  // namespace content
