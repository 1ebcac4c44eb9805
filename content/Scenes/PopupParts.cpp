#include "content/Scenes/PopupParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/Scenes/MainSceneStyle.h"
#include "content/Templates/ThemedColor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"

namespace content::PopupParts {

using namespace engine;

float Phase(float t, float from, float to, Ease ease) {
    return EaseValue(ease, std::clamp((t - from) / (to - from), 0.0f, 1.0f));
}

RectTransform* Box(const char* name, Transform* parent, Vec2 centre, Vec2 size) {
    return RectTransform::Create(name, parent, RectDef{.anchoredPosition = centre, .sizeDelta = size});
}

Text* Label(const char* name, Transform* parent, Vec2 centre, Vec2 size, TextDef def, const char* role,
            float minSize) {
    def.raycastTarget = false;
    const float maxSize = def.fontSize;
    Text* text = Box(name, parent, centre, size)->sceneObject()->AddComponent<Text>(std::move(def));
    if (minSize > 0) text->SetBestFit(true, minSize, maxSize);
    ThemeText(text, role);
    return text;
}

Image* Picture(RectTransform* rt, ImageDef def, const char* role) {
    def.raycastTarget = false;
    Image* image = rt->sceneObject()->AddComponent<Image>(std::move(def));
    if (role) ThemeImage(image, role);
    return image;
}

Button* PillButton(const char* name, Transform* parent, Vec2 centre, Vec2 size, const char* text,
                   const char* role, const char* textRole) {
    RectTransform* rt = Box(name, parent, centre, size);
    ThemeImage(
        rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        role);
    Button* button = rt->sceneObject()->AddComponent<Button>();
    Label("Label", rt, {}, {size.x - 40, size.y - 24},
          TextDef{.text = text, .fontSize = 48, .alignment = TextAnchor::MiddleCenter}, textRole, 36);
    return button;
}

void Bob(RectTransform* rt, float lift, float period) {
    const Vec2 at = rt->anchoredPosition();
    rt->sceneObject()->AddComponent<Timeline>(TimelineDef{
        .clips = {TimelineClip{
            .name = "Bob", .length = period, .loop = true, .tracks = {[rt, at, lift, period](float t) {
                                                               float up =
                                                                   lift * std::sin(t / period * 2 * kPi);
                                                               rt->SetAnchoredPosition({at.x, at.y + up});
                                                           }}}},
        .defaultClip = "Bob"});
}

RectTransform* ModalRoot(const char* name, Transform* parent) {
    auto* root = RectTransform::Create(name, parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    RectTransform::Create("Dim", root, RectDef::Stretch())
        ->sceneObject()
        ->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});
    return root;
}

}  // namespace content::PopupParts
