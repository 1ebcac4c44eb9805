#pragma once
// A themed widget's colour: while the component is enabled it shows its table's colour for the
// current theme and mode, and follows every change; a widget enabled later catches up at once. A
// widget without a table, or whose table has no entry for the theme, keeps its colour.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Scripts/Runtime/DataAssets/ThemeDataSO.h"

namespace Tolvarin::Runtime::ColorMode {

class ColorModeElement : public engine::Component {
  public:
    // The widget's theme table (set by the builder, usually ThemeDataSO::Load of its role).
    std::shared_ptr<const DataAssets::ThemeDataSO> themeDataSO;

    // Shows the colour for the current theme and mode, if the table has one.
    void Apply();

  protected:
    virtual void ApplyColor(engine::Color color) = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::ScopedSubscription update_;
};

}  // namespace Tolvarin::Runtime::ColorMode
