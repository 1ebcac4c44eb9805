#pragma once
// One page of the discovered-elements list: its ids in display order.

#include <vector>

namespace Tolvarin::Runtime::UI::UnlockedElementList {

class Data {
  public:
    std::vector<int> elementIds;
};

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
