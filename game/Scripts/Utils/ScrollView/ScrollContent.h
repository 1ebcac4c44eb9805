#pragma once
// The content of an endless scroll list (InfiniteScroll): lays its children out in one row or one
// column before the first frame, all of the first child's size, `itemSpacing` apart, starting
// `horizontalMargin` from the left edge (or `verticalMargin` from the top).

#include "engine/core/Component.h"

class ScrollContent : public engine::Component {
  public:
    bool horizontal = true;
    float itemSpacing = 0;
    float horizontalMargin = 0;
    float verticalMargin = 0;

    float childWidth() const { return childWidth_; }
    float childHeight() const { return childHeight_; }
    // The distance from one child to the next along the list.
    float Pitch() const { return (horizontal ? childWidth_ : childHeight_) + itemSpacing; }
    // Lays the children out again.
    void Layout();

  protected:
    void Start() override;

  private:
    float childWidth_ = 0;
    float childHeight_ = 0;
};
