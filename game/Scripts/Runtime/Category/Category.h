#pragma once
// One entry of the category filter: the label shown and the catalogue categories it covers.

#include <optional>
#include <string>
#include <vector>

namespace Tolvarin::Runtime::Category {

class Category {
  public:
    std::string visualName;
    std::vector<std::string> keys;

    // `keys` as copied on the first request; later changes to `keys` are not seen.
    const std::vector<std::string>& ArrayKeys() {
        if (!arrayKeys) arrayKeys = keys;
        return *arrayKeys;
    }

  private:
    std::optional<std::vector<std::string>> arrayKeys;
};

}  // namespace Tolvarin::Runtime::Category
