#pragma once
// Opens and closes the developer panel with F12: a key the desktop window sends and a phone has not.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CheatUIHandler;

namespace content {

class DebugPanelShortcut : public engine::Component {
  public:
    engine::Ref<CheatUIHandler> panel;

  protected:
    void Update() override;
};

}  // namespace content
