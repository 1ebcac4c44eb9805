/*
 * Builds the connection watcher and the notice it controls, as parent and child, so that the
 * notice can be hidden while the watcher stays active. The notice holds a full-screen dim with a
 * card on it: title, help text and one button. The watcher is reached through the returned pointer
 * and gets the notice and the button through its fields.
 */
#include "content/Scenes/NoInternetPanel.h"

#include "content/Scenes/MainSceneStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/ThemedLabel.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/VeskoSDK/Resources/NoInternet/Scripts/PanelNoInternet.h"

namespace content {

using namespace engine;
using namespace BoardStyle;

namespace {

constexpr Vec2 kNoticeCardSize{920, 700};
constexpr const char* kTitleText = "<b>No internet connection</b>";
constexpr const char* kBodyText =
    "Check your Wi-Fi or mobile data. The game goes on as soon as you are back online.";
constexpr Vec2 kButtonSize{560, kMinTouchTarget};

}  // namespace

PanelNoInternet* BuildNoInternetPanel(Transform* uiRoot) {
    RegisterUISprites();
    // The panel component is added before its _content and _btnOk exist; the scope stays open over
    // the whole build, until both are set.
    ConstructionScope scope;
    auto* root = RectTransform::Create("PanelNoInternet", uiRoot, RectDef::Stretch());
    auto* panel = root->sceneObject()->AddComponent<PanelNoInternet>();

    auto* notice = RectTransform::Create("NoInternetNotice", root, RectDef::Stretch());
    // Switched off on the child only: doing this to the root would take the watcher down with it.
    notice->sceneObject()->SetActive(false);
    MarkModalPopup(notice->sceneObject());
    panel->_content = notice->sceneObject();
    // Without a sprite the image is a plain tinted rectangle over the whole screen. It comes
    // before the card, so the card is drawn on top.
    notice->sceneObject()->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});

    auto* card = RectTransform::Create("Card", notice, RectDef{.sizeDelta = kNoticeCardSize});
    ThemeImage(
        card->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        kPanelRole);
    // Measured from the card's centre, the title covers 155 to 285 and the help text -60 to 140,
    // with the button centred at -220 below them.
    ThemedLabel("Title", card,
                RectDef{.anchoredPosition = {0, 220}, .sizeDelta = {kNoticeCardSize.x - 120, 130}},
                {.text = kTitleText,
                 .font = "Fonts/Title",
                 .fontSize = 76,
                 .bestFit = true,
                 .bestFitMinSize = 48,
                 .bestFitMaxSize = 76},
                kPrimaryTextRole);
    ThemedLabel("Body", card,
                RectDef{.anchoredPosition = {0, 40}, .sizeDelta = {kNoticeCardSize.x - 140, 200}},
                {.text = kBodyText,
                 .fontSize = 46,
                 .lineSpacing = 1.15f,
                 .bestFit = true,
                 .bestFitMinSize = 42,
                 .bestFitMaxSize = 46},
                kSecondaryTextRole);

    auto* ok =
        RectTransform::Create("Ok", card, RectDef{.anchoredPosition = {0, -220}, .sizeDelta = kButtonSize});
    ThemeImage(
        ok->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        kAccentRole);
    // No click action is attached here; the panel gets the button itself and has to supply one.
    panel->_btnOk = ok->sceneObject()->AddComponent<Button>();
    ThemedLabel("Label", ok, RectDef::Stretch(40, 0, 40, 0),
                {.text = "<b>Wi-Fi settings</b>",
                 .fontSize = 52,
                 .bestFit = true,
                 .bestFitMinSize = 42,
                 .bestFitMaxSize = 52},
                kAccentTextRole);
    return panel;
}

}  // namespace content
