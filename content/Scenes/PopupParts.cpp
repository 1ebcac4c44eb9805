/*
 * Supplies the building blocks the popups are put together from: dims, panels, labels, buttons,
 * text fields, icon plates and a few motion helpers. Each block creates a child rect, adds its
 * graphic and, where a role applies, hands that graphic to the theme, which then decides its
 * colour. Parts that only decorate take no raycasts, so a tap on a caption or icon reaches the
 * button under it. The sprites are looked up by name and have to be registered before they are
 * shown.
 */
#include "content/Scenes/PopupParts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "content/Scenes/MainSceneStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/SpriteShapes.h"
#include "content/Templates/ThemedColor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

namespace content::PopupParts {

using namespace engine;
using namespace BoardStyle;

namespace {

constexpr float kCaptionSize = 46;
constexpr float kCrossArt = 56;

// The transition is turned off for buttons whose own image is clear, where a colour tint would
// have nothing to show on.
Button* Clickable(RectTransform* rt, std::function<void()> onClick, bool transition = true) {
    auto* button = rt->sceneObject()->AddComponent<Button>(SelectableDef{
        .transition = transition ? SelectableTransition::ColorTint : SelectableTransition::None});
    button->onClick.Subscribe(std::move(onClick));
    return button;
}

// A five-pointed star filling most of a square of `size` pixels.
std::shared_ptr<Sprite> Star(int size) {
    constexpr float kPi = 3.14159265f;
    const float outer = size * 0.47f, inner = outer * 0.45f;
    Vec2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // The corners lie 36 degrees apart, starting straight up. Even ones are the tips and odd
        // ones the notches between them.
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        // A star reaches higher than it reaches down: 0.47 of the size against 0.38. Moving it
        // down by 0.03 makes that 0.44 and 0.41, so it looks centred.
        corners[i] = {r * std::cos(angle), r * std::sin(angle) - size * 0.03f};
    }
    return SpriteShapes::ShapeSprite(size, [corners](Vec2 p) {
        float distance = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last corner, so the first edge, from 9 to 0, closes
        // the outline.
        for (int i = 0, j = 9; i < 10; j = i++) {
            distance = std::min(distance, SpriteShapes::SegmentDistance(p, corners[j], corners[i]));
            const Vec2 a = corners[i], b = corners[j];
            // Even-odd test: each edge crossed to the right of the point flips the result.
            // Comparing with > on both ends counts a corner shared by two edges once, and it skips
            // level edges, so the division never gets a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        // The distance to the nearest edge has no sign of its own; the test above supplies it,
        // negative inside.
        return SpriteShapes::Coverage(inside ? -distance : distance);
    });
}

}  // namespace

// Registers the star alone. The cross and the hand used further down come from
// RegisterMainSceneSprites, so a popup with CrossButton or PointingHand needs that call as well.
void RegisterPopupSprites() {
    SpriteShapes::PutOnce("UI/Star", [] { return Star(192); });
}

// With a pointer for `fade` the dim gets a group of its own and the caller receives it; with null
// it gets none and fades only with its parents.
Image* Dim(Transform* root, FadeGroup** fade) {
    auto* dim = RectTransform::Create("Dim", root, RectDef::Stretch());
    if (fade) *fade = dim->sceneObject()->AddComponent<FadeGroup>();
    return dim->sceneObject()->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});
}

RectTransform* Panel(const char* name, Transform* parent, Vec2 size, Vec2 position) {
    auto* panel =
        RectTransform::Create(name, parent, RectDef{.anchoredPosition = position, .sizeDelta = size});
    ThemeImage(panel->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
               kPanelRole);
    return panel;
}

// `size` is the largest size. A positive `minSize` lets long text shrink down to it, as with 76
// and 48 for element names; otherwise the size is fixed.
Text* Label(const char* name, Transform* parent, const RectDef& rect, const char* text, float size,
            const char* role, float minSize, const char* font) {
    Text* label = RectTransform::Create(name, parent, rect)
                      ->sceneObject()
                      ->AddComponent<Text>(TextDef{.text = text,
                                                   .font = font,
                                                   .fontSize = size,
                                                   .alignment = TextAnchor::MiddleCenter,
                                                   .raycastTarget = false});
    if (minSize > 0) label->SetBestFit(true, minSize, size);
    ThemeText(label, role);
    return label;
}

Button* AccentButton(const char* name, Transform* parent, const RectDef& rect, const char* caption,
                     std::function<void()> onClick) {
    auto* rt = RectTransform::Create(name, parent, rect);
    ThemeImage(
        rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        kAccentRole);
    Button* button = Clickable(rt, std::move(onClick));
    Label("Label", rt, RectDef::Stretch(24, 0, 24, 0), caption, kCaptionSize, kAccentTextRole, 32);
    return button;
}

Button* QuietButton(const char* name, Transform* parent, const RectDef& rect, const char* caption,
                    std::function<void()> onClick) {
    auto* rt = RectTransform::Create(name, parent, rect);
    // The clear image is the button's hit area. The label takes no raycasts, so without the image
    // a tap would find nothing.
    rt->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    Button* button = Clickable(rt, std::move(onClick), false);
    Label("Label", rt, RectDef::Stretch(12, 0, 12, 0), caption, 40, kSecondaryTextRole, 30);
    return button;
}

Button* CrossButton(Transform* panel, std::function<void()> onClick) {
    // Anchored to the panel's top right corner with its centre 70 units in on both axes. The drawn
    // cross of 56 thus starts 42 units from the edges, while the touch area around it is
    // kMinTouchTarget wide.
    auto* cross = RectTransform::Create("Close", panel,
                                        RectDef{.anchorMin = {1, 1},
                                                .anchorMax = {1, 1},
                                                .anchoredPosition = {-70, -70},
                                                .sizeDelta = {kMinTouchTarget, kMinTouchTarget}});
    cross->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    Button* button = Clickable(cross, std::move(onClick), false);
    ThemeImage(RectTransform::Create("Icon", cross, RectDef{.sizeDelta = {kCrossArt, kCrossArt}})
                   ->sceneObject()
                   ->AddComponent<Image>(ImageDef{.sprite = "UI/Cross", .raycastTarget = false}),
               kSecondaryTextRole);
    return button;
}

InputField* TextField(const char* name, Transform* parent, const RectDef& rect, const char* placeholder,
                      float size, int characterLimit, bool multiLine) {
    auto* rt = RectTransform::Create(name, parent, rect);
    ThemeImage(
        rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        kBackgroundRole);
    const TextAnchor alignment = multiLine ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
    const RectDef inner = multiLine ? RectDef::Stretch(30, 20, 30, 20) : RectDef::Stretch(24, 0, 24, 0);
    // The typed text and the placeholder share one rect, size and alignment, so the first letter
    // appears just where the hint stood.
    auto text = [&](const char* childName, const char* content, const char* role) {
        Text* label =
            RectTransform::Create(childName, rt, inner)
                ->sceneObject()
                ->AddComponent<Text>(TextDef{
                    .text = content, .fontSize = size, .alignment = alignment, .raycastTarget = false});
        ThemeText(label, role);
        return label;
    };
    Text* typed = text("Text", "", kPrimaryTextRole);
    Text* hint = text("Placeholder", placeholder, kSecondaryTextRole);
    // Added last because it takes both texts. Selecting everything on focus suits a short single
    // line; in a longer text the next key would replace all of it.
    return rt->sceneObject()->AddComponent<InputField>(
        InputFieldDef{.textComponent = typed,
                      .placeholder = hint,
                      .characterLimit = characterLimit,
                      .selectAllOnFocus = !multiLine,
                      .selectable = {.transition = SelectableTransition::None}});
}

RectTransform* PointingHand(Transform* parent, Vec2 position) {
    auto* hand =
        RectTransform::Create("Hand", parent,
                              RectDef{.anchoredPosition = position,
                                      .sizeDelta = {MainSceneStyle::kHandSize, MainSceneStyle::kHandSize}});
    ThemeImage(hand->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Hand", .preserveAspect = true, .raycastTarget = false}),
               kAccentRole);
    return hand;
}

// Returns the inner icon, which has no sprite yet: the caller or a script sets it later.
Image* IconPlate(const char* name, Transform* parent, float size, Vec2 position, Image** plate) {
    auto* rt =
        RectTransform::Create(name, parent, RectDef{.anchoredPosition = position, .sizeDelta = {size, size}});
    Image* back =
        rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .raycastTarget = false});
    // A caller that asks for the plate takes over its colour, so the theme is left off; it would
    // otherwise compete with the colour set there.
    if (plate)
        *plate = back;
    else
        ThemeImage(back, kBackgroundRole);
    // The inset keeps a square icon inside the round plate: at a size of 300 it is 48 on each
    // side, which leaves 204 for the icon.
    const float inset = size * 0.16f;
    return RectTransform::Create("Icon", rt, RectDef::Stretch(inset, inset, inset, inset))
        ->sceneObject()
        ->AddComponent<Image>(ImageDef{.preserveAspect = true, .raycastTarget = false});
}

float Phase(float t, float from, float to, Ease ease) {
    return EaseValue(ease, std::clamp((t - from) / (to - from), 0.0f, 1.0f));
}

RectTransform* Box(const char* name, Transform* parent, Vec2 centre, Vec2 size) {
    return RectTransform::Create(name, parent, RectDef{.anchoredPosition = centre, .sizeDelta = size});
}

Text* Label(const char* name, Transform* parent, Vec2 centre, Vec2 size, TextDef def, const char* role,
            float minSize) {
    def.raycastTarget = false;
    // Read before the definition is moved into the component, since the best fit below still needs
    // it as the upper limit.
    const float maxSize = def.fontSize;
    Text* text = Box(name, parent, centre, size)->sceneObject()->AddComponent<Text>(std::move(def));
    if (minSize > 0) text->SetBestFit(true, minSize, maxSize);
    ThemeText(text, role);
    return text;
}

Image* Picture(RectTransform* rt, ImageDef def, const char* role) {
    def.raycastTarget = false;
    Image* image = rt->sceneObject()->AddComponent<Image>(std::move(def));
    // Without a role the image keeps the colour given in its definition and does not follow the
    // theme.
    if (role) ThemeImage(image, role);
    return image;
}

Button* PillButton(const char* name, Transform* parent, Vec2 centre, Vec2 size, const char* text,
                   const char* role, const char* textRole) {
    RectTransform* rt = Box(name, parent, centre, size);
    ThemeImage(
        rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        role);
    // Unlike AccentButton this takes no action, so the caller has to subscribe to the returned
    // button's click.
    Button* button = rt->sceneObject()->AddComponent<Button>();
    // Leaves 20 units free at the sides and 12 above and below, so the pill has to be larger than
    // 40 by 24.
    Label("Label", rt, {}, {size.x - 40, size.y - 24},
          TextDef{.text = text, .fontSize = 48, .alignment = TextAnchor::MiddleCenter}, textRole, 36);
    return button;
}

void Bob(RectTransform* rt, float lift, float period) {
    // The resting place is read once, here. Position the rect before this call: a later move would
    // be overwritten by the running clip, which sets both axes.
    const Vec2 at = rt->anchoredPosition();
    rt->sceneObject()->AddComponent<Timeline>(TimelineDef{
        .clips = {TimelineClip{
            .name = "Bob", .length = period, .loop = true, .tracks = {[rt, at, lift, period](float t) {
                                                               // One full sine per period, so the loop joins
                                                               // without a jump. With a lift of 10 and a period of
                                                               // 2 it is at 0, at 10 after 0.5, at -10 after 1.5
                                                               // and back at 0 at 2.
                                                               float up =
                                                                   lift * std::sin(t / period * 2 * kPi);
                                                               rt->SetAnchoredPosition({at.x, at.y + up});
                                                           }}}},
        .defaultClip = "Bob"});
}

// Its one fade group covers the dim and whatever the caller adds, unlike Dim, which can give the
// dim a group of its own. Content added later is drawn over the dim. The root is left active and
// is not marked as a modal popup; both are up to the caller.
RectTransform* ModalRoot(const char* name, Transform* parent) {
    auto* root = RectTransform::Create(name, parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    RectTransform::Create("Dim", root, RectDef::Stretch())
        ->sceneObject()
        ->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});
    return root;
}

}  // namespace content::PopupParts
