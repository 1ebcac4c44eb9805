#pragma once
// One row of the sticker book's sticker pane: the ids of its stickers, in display order.

#include <vector>

namespace Tolvarin::Runtime::UI::Collection {

class Data {
  public:
    std::vector<int> ids;
};

}  // namespace Tolvarin::Runtime::UI::Collection
