/*
 * Polls the unlocked count in LateUpdate and rebuilds the label only when it differs from the last
 * one seen.
 */
#include "content/Scenes/DiscoveredCounter.h"

#include <fmt/format.h>

#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace content {

void DiscoveredCounter::LateUpdate() {
    const auto& catalogue = Tolvarin::Runtime::DataAssets::ElementsSO::Instance();
    int discovered = static_cast<int>(catalogue.UnlockedIds().size());
    // `shown` starts at -1, so even a count of zero passes here the first time.
    if (discovered == shown) return;
    shown = discovered;
    if (engine::Text* text = label.Get())
        text->SetText(fmt::format("<b>{}</b> of {} discovered", discovered, catalogue.Elements().size()));
}

}  // namespace content
