/*
 * Builds the rating prompt and the feedback form as two separate object trees under the same
 * canvas. BuildRatePopup registers the sprites, lays out the prompt, then has BuildForm make the
 * form and stores it in the controller, which is how the prompt reaches it. Stars and buttons go
 * through Call, so a click after their script is gone does nothing. Both roots are marked modal
 * and left inactive.
 */
#include "content/Scenes/RatePopup.h"

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/Scripts/Runtime/UI/Rate/RateFeedback.h"
#include "game/Scripts/Runtime/UI/Rate/RateItem.h"
#include "game/Scripts/Runtime/UI/Rate/RatePopupController.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using namespace PopupParts;
using Tolvarin::Runtime::UI::Rate::RateFeedback;
using Tolvarin::Runtime::UI::Rate::RateItem;
using Tolvarin::Runtime::UI::Rate::RatePopupController;

namespace {

constexpr Vec2 kPanelSize{900, 900};
constexpr float kStarSize = 150;  // the hit square; the star fills most of it
constexpr float kStarGap = 8;
constexpr Color kStarLit = Color::Hex(0xffb300);
constexpr float kStarUnlitAlpha = 0.35f;
constexpr Vec2 kButtonSize{460, 144};
constexpr Vec2 kFormSize{900, 900};
constexpr Vec2 kFieldSize{780, 300};

// `y` counts up from the panel's centre, so callers start from half its height: in a 900-high
// panel top is 450, and top - 100 lies 100 units below the upper edge.
RectDef Row(float y, float height, float width) {
    return RectDef{.anchoredPosition = {0, y}, .sizeDelta = {width, height}};
}

void BuildStar(RectTransform* row, int index) {
    // Index 2 is the middle star. The step is 150 + 8 = 158, so indices 0 to 4 stand at -316,
    // -158, 0, 158 and 316.
    const float x = (static_cast<float>(index) - 2) * (kStarSize + kStarGap);
    auto* rt = RectTransform::Create(
        "Star", row, RectDef{.anchoredPosition = {x, 0}, .sizeDelta = {kStarSize, kStarSize}});
    // Invisible but still hit: the art inside takes no rays, so this clear square is what receives
    // the tap.
    rt->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* star = rt->sceneObject()->AddComponent<RateItem>();
    star->m_Index = index;
    rt->sceneObject()
        ->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None})
        ->onClick.Subscribe(Call(star, &RateItem::OnClick));
    auto art = [&](const char* name) {
        return RectTransform::Create(name, rt, RectDef::Stretch(10, 10, 10, 10))
            ->sceneObject()
            ->AddComponent<Image>(
                ImageDef{.sprite = "UI/Star", .preserveAspect = true, .raycastTarget = false});
    };
    Image* lit = art("On");
    lit->SetColor(kStarLit);
    Image* unlit = art("Off");
    ThemeImage(unlit, kSecondaryTextRole);
    // The theme sets this picture's colour, so the fading sits in a group and holds for whichever
    // colour is applied.
    unlit->sceneObject()->AddComponent<FadeGroup>(
        FadeGroupDef{.alpha = kStarUnlitAlpha, .blocksRaycasts = false});
    star->m_EnableSprite = lit->sceneObject();
    star->m_DisableSprite = unlit->sceneObject();
    // Comes after both looks are assigned; a star starts in its off state.
    star->SetEnable(false);
}

RateFeedback* BuildForm(RectTransform* canvas) {
    auto* root = RectTransform::Create("RateFeedback", canvas, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* form = root->sceneObject()->AddComponent<RateFeedback>();
    // Created before the panel, so that the panel is drawn over it.
    Dim(root);
    RectTransform* panel = Panel("Panel", root, kFormSize, {0, 200});
    const float top = kFormSize.y / 2;
    Label("Title", panel, Row(top - 100, 90, kFormSize.x - 240), "Sorry to hear that", 60, kPrimaryTextRole,
          40, MainSceneStyle::kTitleFont);
    Label("Ask", panel, Row(top - 180, 60, kFormSize.x - 120), "What should we make better?", 40,
          kSecondaryTextRole, 30);

    // The limit comes from RateFeedback itself, so the field and its script share one number.
    form->inputField =
        TextField("Field", panel, Row(-10, kFieldSize.y, kFieldSize.x), "Type your feedback here", 42,
                  static_cast<int>(RateFeedback::kMaxCharacters), true);

    // The centre is at -450 + 60 + 72 = -318, which leaves 60 units under the button.
    AccentButton("Send", panel, Row(-top + 60 + kButtonSize.y / 2, kButtonSize.y, kButtonSize.x),
                 "<b>Send</b>", Call(form, &RateFeedback::RateBtnClick));
    CrossButton(panel, Call(form, &RateFeedback::LasterBtnClick));
    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return form;
}

}  // namespace

RatePopupController* BuildRatePopup(RectTransform* canvas) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    RegisterPopupSprites();
    auto* root = RectTransform::Create("RatePopupController", canvas, RectDef::Stretch());
    root->sceneObject()->SetActive(false);  // created at its first showing
    auto* popup = root->sceneObject()->AddComponent<RatePopupController>();
    Dim(root);
    RectTransform* panel = Panel("Panel", root, kPanelSize, {0, 120});
    const float top = kPanelSize.y / 2;
    Label("Title", panel, Row(top - 110, 100, kPanelSize.x - 120), "Enjoying Elements?", 66, kPrimaryTextRole,
          44, MainSceneStyle::kTitleFont);
    Label("Ask", panel, Row(top - 195, 60, kPanelSize.x - 120), "Tap a star to rate the game", 40,
          kSecondaryTextRole, 30);
    auto* stars = RectTransform::Create("Stars", panel, Row(60, kStarSize, 5 * kStarSize + 4 * kStarGap));
    for (int i = 0; i < 5; ++i) BuildStar(stars, i);
    // x is 316 + 40 = 356, and y is 80 below the stars' centre line, so the hand stands beside and
    // under the fifth star.
    auto* hand = PointingHand(panel, {2 * (kStarSize + kStarGap) + 40, -20});
    popup->handTut = hand->sceneObject();

    // Rate keeps 210 units below it and the quiet buttons 40, so their row can be 170 high before
    // the two meet.
    const float buttonY = -top + 210 + kButtonSize.y / 2;
    AccentButton("Rate", panel, Row(buttonY, kButtonSize.y, kButtonSize.x), "<b>Rate</b>",
                 Call(popup, &RatePopupController::Rate));
    const float lowY = -top + 40 + kMinTouchTarget / 2;
    // The two quiet buttons span -370 to -30 and 30 to 370, with 60 units between them.
    auto later = Row(lowY, kMinTouchTarget, 340);
    later.anchoredPosition.x = -200;
    QuietButton("Later", panel, later, "Later", Call(popup, &RatePopupController::LasterBtn));
    auto never = Row(lowY, kMinTouchTarget, 340);
    never.anchoredPosition.x = 200;
    QuietButton("Never", panel, never, "Never", Call(popup, &RatePopupController::NeverBtn));

    // Built after the prompt under the same canvas, so the form is the later sibling and draws
    // over it.
    popup->rateFeedback = BuildForm(canvas);
    MarkModalPopup(root->sceneObject());
    return popup;
}

}  // namespace content
