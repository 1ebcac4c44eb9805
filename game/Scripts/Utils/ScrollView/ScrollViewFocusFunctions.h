#pragma once
// Centring a point or an item of a scroll view's content in its viewport through the normalised
// scroll position: the position that centres it (clamped to the content's ends, unchanged on an
// axis with nothing hidden), set at once or reached gradually by a routine. Points are in the
// content's local space. The routines hold the scroll view weakly and end when it goes; start them
// on a component that owns them.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

class ScrollViewFocusFunctions {
  public:
    static engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& scrollView,
                                                       engine::Vec2 focusPoint);
    static engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& scrollView,
                                                       const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollView& scrollView, engine::Vec2 focusPoint);
    static void FocusOnItem(engine::ScrollView& scrollView, const engine::RectTransform& item);
    // Moves there at `speed` (the whole way takes 1 / speed seconds of unscaled time).
    static engine::Routine FocusAtPointCoroutine(engine::ScrollView& scrollView, engine::Vec2 focusPoint,
                                                 float speed);
    static engine::Routine FocusOnItemCoroutine(engine::ScrollView& scrollView,
                                                const engine::RectTransform& item, float speed);

  private:
    static engine::Routine LerpToScrollPositionCoroutine(engine::ScrollView& scrollView, engine::Vec2 target,
                                                         float speed);
};
