#pragma once
// Base of the cell views a RecyclingList shows. A view comes from a template, new or recycled: one
// that scrolled out of sight is kept (inactive) and handed out again for the next cell that needs a
// view of the same template, so derived views must take all they show from the data they are given.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class RecyclingCellView : public Component {
  public:
    // The name of the template the view was made from; views are recycled within one template.
    const std::string& cellIdentifier() const { return identifier_; }
    // The data index shown, or -1 while the view waits to be recycled.
    int dataIndex() const { return dataIndex_; }
    int cellIndex() const { return cellIndex_; }
    bool shown() const { return dataIndex_ >= 0; }

    // RecyclingList::RefreshActiveCellViews calls this on every view in sight.
    virtual void RefreshCellView() {}

  private:
    friend class RecyclingList;
    std::string identifier_;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
};

}  // namespace engine
