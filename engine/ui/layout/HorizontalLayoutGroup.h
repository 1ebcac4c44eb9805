#pragma once
// Children side by side, left to right (see HorizontalOrVerticalLayoutGroup).

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    explicit HorizontalLayoutGroup(const LinearLayoutDef& def = {})
        : HorizontalOrVerticalLayoutGroup(def, false) {}
};

}  // namespace engine
