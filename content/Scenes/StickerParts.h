#pragma once
// Small builders shared by the sticker book, the category picker and the final-element popup: boxes,
// themed labels and pictures, the rounded panel, the close cross, a clear full-size button, and the
// looping bob of a pointing hand. Canvas units.

#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace content::StickerParts {

engine::RectTransform* Box(const char* name, engine::Transform* parent, engine::Vec2 centre,
                           engine::Vec2 size);
// A text that takes no hits, coloured by the theme table `role`.
engine::Text* Label(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                    engine::TextDef def, const char* role);
// An image that takes no hits; coloured by `role` unless it is null.
engine::Image* Picture(engine::RectTransform* rt, engine::ImageDef def, const char* role = nullptr);
// The rounded panel ("UI/Rounded", sliced) in the theme colour `role`.
engine::Image* Rounded(engine::RectTransform* rt, const char* role, bool takesHits = true);
// A touch-target square with the cross drawn small inside it.
engine::Button* CrossButton(const char* name, engine::Transform* parent, const engine::RectDef& rect);
// A button over the whole of `rt` that shows nothing.
engine::Button* ClearButton(engine::RectTransform* rt);
// Calls `then` on each click of `button` while `owner`'s object lives.
template <typename T>
void OnClick(engine::Button* button, T* owner, void (T::*then)());
// The parts of a category row: the icon at the left, the name (best fit) beside it and the progress
// at the right, `trailing` units in from the right edge; a marker (check, chevron) fits in there.
struct CategoryRowParts {
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* progress = nullptr;
};
CategoryRowParts CategoryRow(engine::RectTransform* root, float iconSize, float inset, float trailing);
// A vertical scroll view over `rect` under `parent` (masked, catching drags between its rows) whose
// content, a column `spacing` apart that grows with its rows, is returned under the name `contentName`.
engine::RectTransform* ScrollingColumn(engine::Transform* parent, const engine::RectDef& rect,
                                       const char* contentName, float spacing);
// A looping bob of `lift` units up and down around `at`, while the object is on.
void Bob(engine::RectTransform* rt, engine::Vec2 at, float lift, float period);

}  // namespace content::StickerParts

#include "content/Scenes/StickerParts.inl"
