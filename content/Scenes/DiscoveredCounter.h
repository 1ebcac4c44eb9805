#pragma once
// The header's "N of M discovered" line, kept up to date with the catalogue.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Text.h"

namespace content {

class DiscoveredCounter : public engine::Component {
  public:
    engine::Ref<engine::Text> label;

  protected:
    void LateUpdate() override;

  private:
    int shown = -1;
};

}  // namespace content
