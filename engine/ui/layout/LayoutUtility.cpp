/*
 * Works out the size a rectangle asks for by polling the enabled components on its object. Inside
 * this file a negative number means "no opinion"; the public functions replace it with their lower
 * bound, so callers don't see it.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

enum class Property { Min, Preferred, Flexible };

// A graphic's own size: a text's laid-out block, an image's sprite in canvas units.
float NaturalSize(Component* c, int axis, Property p) {
    // Graphics have a say in the preferred size only.
    if (p != Property::Preferred) return -1;
    if (auto* text = dynamic_cast<Text*>(c))
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    // Scales sprite pixels to canvas units. With 100 reference pixels per unit and a sprite of 50,
    // the factor is 2, so a 64 pixel wide sprite asks for 128.
    if (auto* image = dynamic_cast<Image*>(c); image && image->sprite()) {
        const Canvas* canvas = image->canvas();
        float unitsPerPixel =
            (canvas ? canvas->referencePixelsPerUnit() : 100.0f) / image->sprite()->pixelsPerUnit();
        Vec2 size = image->sprite()->rect().size() * unitsPerPixel;
        return axis == 0 ? size.x : size.y;
    }
    return -1;
}

float Gather(const RectTransform* rect, int axis, Property p) {
    if (!rect) return -1;
    float best = -1;
    // The lowest possible start lets an element of negative priority still be taken.
    int bestPriority = INT_MIN;
    for (auto& owned : rect->sceneObject()->components()) {
        Component* c = owned.get();
        if (!c->isActiveAndEnabled()) continue;
        float value;
        int priority = 0;
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
            value = p == Property::Min         ? e->minSize(axis)
                    : p == Property::Preferred ? e->preferredSize(axis)
                                               : e->flexibleSize(axis);
            priority = e->layoutPriority();
        } else {
            value = NaturalSize(c, axis, p);
        }
        // Skipped before priorities are compared, so an element that leaves this property unset
        // does not hide a lower one that sets it.
        if (value < 0) continue;
        // A higher priority wins even with a smaller value: 50 at priority 1 beats 200 at priority
        // 0. Within one priority the larger value wins, so 30 and 80 give 80.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return std::max(0.0f, Gather(rect, axis, Property::Min));
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    // A minimum of 120 with a preferred size of 80 gives 120.
    return std::max(GetMinSize(rect, axis), Gather(rect, axis, Property::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return std::max(0.0f, Gather(rect, axis, Property::Flexible));
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // A disabled LayoutElement does not take its object out of the layout.
    auto* e = rect ? rect->sceneObject()->GetComponent<LayoutElement>() : nullptr;
    return e && e->isActiveAndEnabled() && e->ignoreLayout();
}

}  // namespace engine
