#pragma once
// The parts the main scene's popups share, so they look alike: rectangles, the dim behind a popup and
// the modal root with it, a rounded panel, theme-coloured labels and pictures, the accent, pill and
// quiet buttons, the close cross, the pointing hand and its bob, an element's icon on its plate, a
// text field, and an eased phase for Timeline tracks. Sizes are canvas units of the 1080 x 1920
// reference; every button's hit rectangle is at least BoardStyle::kMinTouchTarget both ways.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"

namespace engine {
class Button;
class FadeGroup;
class Image;
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace content::PopupParts {

// Draws the popups' own sprites once per run: "UI/Star".
void RegisterPopupSprites();

// A button handler that calls `method` on `target` while it lives.
template <typename T>
std::function<void()> Call(T* target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (T* object = ref.Get()) (object->*method)();
    };
}

// Full-screen dim that catches every touch behind the popup; with `fade` it has its own group.
engine::Image* Dim(engine::Transform* root, engine::FadeGroup** fade = nullptr);
// A rounded "Panel" surface.
engine::RectTransform* Panel(const char* name, engine::Transform* parent, engine::Vec2 size,
                             engine::Vec2 position = {});
// A one-line label, centred, best fit between `minSize` and `size` (minSize 0: fixed size).
engine::Text* Label(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                    const char* text, float size, const char* role, float minSize = 0,
                    const char* font = "Fonts/UI");
// The filled accent button with a caption; `onClick` runs on its click.
engine::Button* AccentButton(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                             const char* caption, std::function<void()> onClick);
// A text button without a fill, in the secondary colour.
engine::Button* QuietButton(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                            const char* caption, std::function<void()> onClick);
// The close cross in the panel's upper-right corner: small art in a touch-target square.
engine::Button* CrossButton(engine::Transform* panel, std::function<void()> onClick);
// A text field on a "Background" surface with its placeholder; text and placeholder at `size`.
engine::InputField* TextField(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                              const char* placeholder, float size, int characterLimit, bool multiLine);
// The accent-coloured pointing hand that shows the player where to tap.
engine::RectTransform* PointingHand(engine::Transform* parent, engine::Vec2 position);
// A round plate with an element's icon inset; returns the icon, and the plate through `plate`.
engine::Image* IconPlate(const char* name, engine::Transform* parent, float size, engine::Vec2 position,
                         engine::Image** plate = nullptr);

// 0 before `from`, eased up to 1 at `to`.
float Phase(float t, float from, float to, engine::Ease ease);

engine::RectTransform* Box(const char* name, engine::Transform* parent, engine::Vec2 centre,
                           engine::Vec2 size);
// A label in the colour of the theme table `role`, taking no hits; best fit from `minSize` up to
// the definition's font size when `minSize` is above 0.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vec2 centre, engine::Vec2 size,
                    engine::TextDef def, const char* role, float minSize = 0);
// A picture taking no hits; themed when `role` is given.
engine::Image* Picture(engine::RectTransform* rt, engine::ImageDef def, const char* role = nullptr);
// A rounded pill of the theme table `role` with a centred label of `textRole`, a button on it.
engine::Button* PillButton(const char* name, engine::Transform* parent, engine::Vec2 centre,
                           engine::Vec2 size, const char* text, const char* role, const char* textRole);
// A pointing hand's bob: `rt` rises `lift` units above where it stands and back, every `period`
// seconds, while its object is on.
void Bob(engine::RectTransform* rt, float lift, float period);
// The root of a modal popup filling `parent`, with a fade group and a full-screen dim that takes the
// pointer (so nothing behind the popup is reached).
engine::RectTransform* ModalRoot(const char* name, engine::Transform* parent);

}  // namespace content::PopupParts
