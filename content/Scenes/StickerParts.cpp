/*
 * Stateless builders that add objects and components under a given transform and hand back the
 * piece the caller still has to fill, place or listen to. The larger ones are put together from
 * the smaller: CrossButton from ClearButton, Box and Picture, CategoryRow from Picture and Label.
 * Label and Picture switch hit testing off whatever the definition passed in says, so a press on a
 * button's art falls through to the image meant to take it.
 */
#include "content/Scenes/StickerParts.h"

#include <cmath>

#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/StickerStyle.h"
#include "content/Templates/ThemedColor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace content::StickerParts {

using namespace engine;

namespace {

constexpr float kCrossArt = 56;
constexpr const char* kCrossRole = "SecondaryText";

}  // namespace

RectTransform* Box(const char* name, Transform* parent, Vec2 centre, Vec2 size) {
    return RectTransform::Create(name, parent, RectDef{.anchoredPosition = centre, .sizeDelta = size});
}

// A null role skips the theme and leaves the colour given in `def`.
Text* Label(const char* name, Transform* parent, const RectDef& rect, TextDef def, const char* role) {
    def.raycastTarget = false;
    Text* text = RectTransform::Create(name, parent, rect)->sceneObject()->AddComponent<Text>(std::move(def));
    if (role) ThemeText(text, role);
    return text;
}

Image* Picture(RectTransform* rt, ImageDef def, const char* role) {
    def.raycastTarget = false;
    Image* image = rt->sceneObject()->AddComponent<Image>(std::move(def));
    if (role) ThemeImage(image, role);
    return image;
}

// Unlike Label and Picture, this hands `role` to the theme without a null check, so pass a real
// table name.
Image* Rounded(RectTransform* rt, const char* role, bool takesHits) {
    Image* image = rt->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = takesHits});
    ThemeImage(image, role);
    return image;
}

Button* CrossButton(const char* name, Transform* parent, const RectDef& rect) {
    auto* rt = RectTransform::Create(name, parent, rect);
    Button* button = ClearButton(rt);
    // The art is a child of fixed size, so a larger `rect` widens the touch target and leaves the
    // cross as it is.
    Picture(Box("Icon", rt, {}, {kCrossArt, kCrossArt}), ImageDef{.sprite = "UI/Cross"}, kCrossRole);
    return button;
}

Button* ClearButton(RectTransform* rt) {
    // The transparent image gives the button something for presses to land on; with no transition
    // the button does not tint it into view.
    rt->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    return rt->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
}

CategoryRowParts CategoryRow(RectTransform* root, float iconSize, float inset, float trailing) {
    using namespace StickerStyle;
    CategoryRowParts parts;
    // Anchored to the left edge by its centre, hence the half size: an inset of 24 and an icon of
    // 112 put the centre at 80 and the left edge at 24. No role is given, so the icon keeps its
    // own colours.
    parts.icon = Picture(RectTransform::Create("Icon", root,
                                               RectDef{.anchorMin = {0, 0.5f},
                                                       .anchorMax = {0, 0.5f},
                                                       .anchoredPosition = {inset + iconSize / 2, 0},
                                                       .sizeDelta = {iconSize, iconSize}}),
                         ImageDef{.sprite = "UI/Book", .preserveAspect = true});
    // The name starts 32 units after the icon, at 168 in the same example. Its right inset is the
    // marker's room plus the progress width, so a long name shrinks towards the minimum size
    // instead of running under the progress.
    const float textLeft = inset + iconSize + 32;
    parts.name = Label("Name", root, RectDef::Stretch(textLeft, 16, trailing + kProgressWidth, 16),
                       {.font = MainSceneStyle::kTitleFont,
                        .fontSize = kCategoryNameMaxSize,
                        .alignment = TextAnchor::MiddleLeft,
                        .bestFit = true,
                        .bestFitMinSize = kCategoryNameMinSize,
                        .bestFitMaxSize = kCategoryNameMaxSize},
                       "PrimaryText");
    // The pivot on the right edge makes `trailing` the exact gap to the row's right side.
    parts.progress =
        Label("Progress", root,
              RectDef{.anchorMin = {1, 0.5f},
                      .anchorMax = {1, 0.5f},
                      .pivot = {1, 0.5f},
                      .anchoredPosition = {-trailing, 0},
                      .sizeDelta = {kProgressWidth, 60}},
              {.fontSize = kProgressSize, .alignment = TextAnchor::MiddleRight}, "SecondaryText");
    return parts;
}

RectTransform* ScrollingColumn(Transform* parent, const RectDef& rect, const char* contentName,
                               float spacing) {
    auto* view = RectTransform::Create("List", parent, rect);
    view->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    view->sceneObject()->AddComponent<RectMask>();
    // Stretched across the view's width and hung from its top edge, so added rows lengthen the
    // column downwards and the first row stays in place.
    auto* content = RectTransform::Create(
        contentName, view,
        RectDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
    content->sceneObject()->AddComponent<VerticalLayoutGroup>(
        LinearLayoutDef{.spacing = spacing, .childControlWidth = true, .childForceExpandWidth = true});
    // The anchors already give the width, so the fitter sets the height alone: three rows of 170
    // with a spacing of 18 make 546 units to scroll over.
    content->sceneObject()->AddComponent<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    view->sceneObject()->AddComponent<ScrollView>(ScrollViewDef{.content = content, .horizontal = false});
    return content;
}

void Bob(RectTransform* rt, Vec2 at, float lift, float period) {
    rt->sceneObject()->AddComponent<Timeline>(TimelineDef{
        .clips = {TimelineClip{
            .name = "Bob", .length = period, .loop = true, .tracks = {[rt, at, lift, period](float t) {
                                                               // One full sine per period is zero at both ends, so
                                                               // the loop has no jump. With a lift of 10 and a
                                                               // period of 2, the offset is +10 at 0.5 and -10 at
                                                               // 1.5. The period must not be zero.
                                                               float up =
                                                                   lift * std::sin(t / period * 2 * kPi);
                                                               // Set from `at` each time, not added to the current
                                                               // position, so nothing drifts; any other code that
                                                               // moves this same transform is overwritten while the
                                                               // clip plays.
                                                               rt->SetAnchoredPosition({at.x, at.y + up});
                                                           }}}},
        .defaultClip = "Bob"});
}

}  // namespace content::StickerParts
