#pragma once
// The sizes the layout sees for a rectangle, per axis (0 horizontal, 1 vertical), gathered from the
// live components of its object: a LayoutElement (priority 1), layout groups, and the natural size of
// a Text (its unwrapped width, its height at the current width) or of an Image's sprite (priority 0).
// Min is at least 0, preferred at least min, flexible at least 0.

namespace engine {

class RectTransform;

class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // True for an object with a LayoutElement that ignores layout.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
