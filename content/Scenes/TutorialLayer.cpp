/*
 * Builds the tutorial's three layers separately, so that the caller can place the dim and the
 * guides among the canvas's other children. BuildTutorial comes last: it takes the other two
 * through `links` and finds the guides by their child names, so a name changed in
 * BuildTutorialGuides must change there too. The roots of the guides and the window stay on, while
 * the dim, the instruction, the merge bar, the highlight and both hands start switched off.
 */
#include "content/Scenes/TutorialLayer.h"

#include <cmath>

#include "content/Scenes/HintStyle.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/effects/HoleOverlay.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/Tutorial/UnmaskController.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"

namespace content {

using namespace engine;
using namespace HintStyle;
using namespace PopupParts;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::Tutorial::TutorialWindow;
using Tolvarin::Runtime::UI::Tutorial::UnmaskController;

namespace {

// A hand whose fingertip is on its object's point: the picture hangs below and a little right of it.
SceneObject* Hand(const char* name, Transform* parent) {
    // The object has no size and is just the point; the picture is shifted around it. For a hand
    // of 200 the picture's centre lies 8 to the right and 93 below, so its top edge is 7 above the
    // point. Whoever moves the hand can therefore place the object straight on the target.
    auto* rt = Box(name, parent, {}, {0, 0});
    Picture(Box("Picture", rt, {kHandSize * 0.04f, -kHandSize * 0.465f}, {kHandSize, kHandSize}),
            {.sprite = "UI/Hand", .preserveAspect = true}, kAccentRole);
    rt->sceneObject()->SetActive(false);
    return rt->sceneObject();
}

// A tap hand that presses: it dips towards its point and back, for as long as it shows.
void Press(SceneObject* hand) {
    // Works on what Hand builds: the child named "Picture" is used without a check.
    auto* picture = hand->transform()->Find("Picture");
    auto* rt = static_cast<RectTransform*>(picture);
    // The rest position is read once, and the clip moves the picture, not the hand object, so the
    // hand can be sent elsewhere while it presses.
    const Vec2 at = rt->anchoredPosition();
    hand->AddComponent<Timeline>(
        TimelineDef{.clips = {TimelineClip{.name = "Press",
                                           .length = 0.8f,
                                           .loop = true,
                                           .tracks = {[rt, at](float t) {
                                               // One sine per loop: the picture is 18 units left
                                               // and down at 0.2 seconds, 18 right and up at 0.6,
                                               // and back at rest at both ends, so the loop doesn't
                                               // jump. The 0.8 here must match the clip's length.
                                               float dip = 18 * std::sin(t / 0.8f * 2 * kPi);
                                               rt->SetAnchoredPosition({at.x - dip, at.y - dip});
                                           }}}},
                    .defaultClip = "Press"});
}

// The half height in the offset fixes the top edge instead of the centre. With a header of 200, a
// gap of 20 and a height of 160, the centre is at -300 and the top at -220; a box 40 taller has
// its centre at -320 and the same top.
RectTransform* UnderHeader(const char* name, Transform* parent, Vec2 size) {
    return RectTransform::Create(name, parent,
                                 RectDef{.anchorMin = {0.5f, 1},
                                         .anchorMax = {0.5f, 1},
                                         .anchoredPosition = {0, -(MainSceneStyle::kHeaderHeight +
                                                                   kInstructionBelowHeader + size.y / 2)},
                                         .sizeDelta = size});
}

}  // namespace

SceneObject* BuildTutorialDim(Transform* canvas) {
    auto* dim = RectTransform::Create("TutorialDim", canvas, RectDef::Stretch());
    // It darkens without taking hits, so what lies under it can still be pressed. Blocking presses
    // is the job of the highlight in BuildTutorial.
    dim->sceneObject()->AddComponent<Image>(ImageDef{.color = kTutorialDim, .raycastTarget = false});
    dim->sceneObject()->SetActive(false);
    return dim->sceneObject();
}

RectTransform* BuildTutorialGuides(Transform* canvas) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("TutorialGuides", canvas, RectDef::Stretch());

    // The instruction, at the top of the board (which stays bright under the dim).
    auto* instruction = UnderHeader("Instruction", root, kInstructionSize);
    // Rich text is off, so angle brackets in an instruction appear as written instead of being
    // read as tags.
    Text* text = instruction->sceneObject()->AddComponent<Text>(TextDef{.fontSize = kInstructionTextSize,
                                                                        .alignment = TextAnchor::MiddleCenter,
                                                                        .richText = false,
                                                                        .raycastTarget = false});
    // A long instruction shrinks to fit its box, down to the minimum size, rather than changing
    // the layout.
    text->SetBestFit(true, kInstructionMinSize, kInstructionTextSize);
    ThemeText(text, kPrimaryTextRole);
    instruction->sceneObject()->SetActive(false);

    // The merge bar in the same place: its title over a track that fills by fifths.
    auto* bar = UnderHeader("MergeProcess", root, {kInstructionSize.x, kInstructionSize.y + 40});
    Picture(bar, {.sprite = "UI/Rounded", .type = ImageType::Sliced}, kPanelRole);
    Label("Title", bar, {0, 34}, {kInstructionSize.x - 60, 56},
          {.text = kMergeBarTitle, .fontSize = 44, .alignment = TextAnchor::MiddleCenter}, kPrimaryTextRole,
          36);
    auto* track = Box("Track", bar, {0, -36}, kMergeBarSize);
    Picture(track, {}, kBackgroundRole);
    // Starts empty, and matches the track's size so that an amount of 1 covers it.
    Picture(Box("Fill", track, {}, kMergeBarSize), {.type = ImageType::Filled, .fillAmount = 0}, kAccentRole);
    bar->sceneObject()->SetActive(false);

    // This hand gets no Press clip, unlike the tap hand, so its picture keeps still relative to
    // its point.
    Hand("DragHand", root);
    return root;
}

TutorialWindow* BuildTutorial(Transform* canvas, const TutorialLinks& links) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("TutorialWindow", canvas, RectDef::Stretch());
    auto* tutorial = root->sceneObject()->AddComponent<TutorialWindow>();
    // Without guides these four fields keep their initial values. With them, each child is used
    // unchecked, so pass the root that BuildTutorialGuides returned.
    if (Transform* guides = links.guides) {
        tutorial->description = guides->Find("Instruction")->sceneObject()->GetComponent<Text>();
        tutorial->mergeProcess = guides->Find("MergeProcess")->sceneObject();
        tutorial->mergeProcessFill =
            guides->Find("MergeProcess/Track/Fill")->sceneObject()->GetComponent<Image>();
        tutorial->dragHand = guides->Find("DragHand")->sceneObject();
    }
    tutorial->dimed = links.dim;
    tutorial->unlockedElementHandle = links.list;
    tutorial->unlockedElementUIHandler = links.reveal;
    tutorial->openGiftboxUIHandler = links.giftbox;
    tutorial->hintUIHandler = links.hintPopup;
    tutorial->hintBtn = links.hintButton;
    // The path relies on the names inside the hint popup; renaming its panel or button breaks this
    // link without a compile error.
    if (links.hintPopup) tutorial->useHintBtn = links.hintPopup->transform()->Find("Panel/UseButton");
    if (links.board) {
        // Two points without size, mirrored about the board's centre: a slot of (150, 40) gives
        // (-150, 40) and (150, 40). They are the board's children, so they move with it and not
        // with the tutorial window.
        tutorial->end1 = Box("TutorialSlot1", links.board, {-kTutorialSlot.x, kTutorialSlot.y}, {0, 0});
        tutorial->end2 = Box("TutorialSlot2", links.board, kTutorialSlot, {0, 0});
    }

    // The highlight: a dim over everything with one opening; presses pass only through it.
    auto* overlay = RectTransform::Create("Unmask", root, RectDef::Stretch());
    // The overlay and the controller share this rectangle, so resizing or moving it changes the
    // opening. It starts with no size, which means no opening until it is set.
    auto* hole = RectTransform::Create("Hole", overlay, RectDef{.sizeDelta = {0, 0}});
    overlay->sceneObject()->AddComponent<HoleOverlay>(HoleOverlayDef{.color = kHighlightDim, .hole = hole});
    auto* unmask = overlay->sceneObject()->AddComponent<UnmaskController>();
    unmask->hole = hole;
    // While it is off, the highlight neither dims the screen nor holds back presses.
    overlay->sceneObject()->SetActive(false);
    tutorial->unmaskController = unmask;

    // Made after the overlay, so the hand draws above the dim and stays bright.
    SceneObject* tap = Hand("TapHand", root);
    Press(tap);
    tutorial->tapHand = tap;
    return tutorial;
}

}  // namespace content
