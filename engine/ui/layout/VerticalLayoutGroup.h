#pragma once
// Children one under another, top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    explicit VerticalLayoutGroup(const LinearLayoutDef& def = {})
        : HorizontalOrVerticalLayoutGroup(def, true) {}
};

}  // namespace engine
