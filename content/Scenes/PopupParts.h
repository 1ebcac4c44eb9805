#pragma once
// Small pieces the hint, gift-box, tea-break and tutorial builders share: rectangles, themed labels
// and pictures, a themed pill button with its label, the modal root with its dim, and an eased phase
// for Timeline tracks. Sizes are canvas units of the 1080 x 1920 reference.

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace content::PopupParts {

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
