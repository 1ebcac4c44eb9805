#pragma once
// What a rectangle tells the layout about its size, per axis (0 horizontal, 1 vertical): the least it
// needs, what it would like, and its share of space left over (flexible). A negative value says
// nothing, so a source of lower priority (or the default 0) applies; see LayoutUtility.

namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const = 0;
    // Among several sources on one object, the highest priority with a value wins.
    virtual int layoutPriority() const { return 0; }
    // Refreshes the values above from the children; called bottom-up before any rectangle is set.
    virtual void CalculateLayoutInput(int /*axis*/) {}
};

// Something that sets rectangles in the layout passes: its children's (a layout group) or its own
// (a size fitter). Called top-down, horizontal before vertical.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Controllers of the object itself run before those of its children on the same object.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace engine
