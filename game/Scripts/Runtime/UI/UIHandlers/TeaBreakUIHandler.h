#pragma once
// The tea-break popup: a countdown bar empties over three seconds, then an interstitial is asked
// for. When the advert manager showed one (also one that failed on screen) the popup turns
// transparent and click-through, a gift box of 1 hint thanks the player, and the popup hides at
// once when the box is gone, which ends its queued command. When no advert was shown it fades out.

#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

class OpenGiftboxUIHandler;

class TeaBreakUIHandler : public UIHandler {
  public:
    static constexpr float cooldownTime = 3;
    static constexpr const char* kPlacement = "Tea Break";
    static constexpr int kGiftHints = 1;

    // Set by the builder.
    engine::Ref<engine::Image> cooldownFill;
    engine::Ref<OpenGiftboxUIHandler> openGiftboxUIHandler;

    engine::Routine OnTurnOn() override;
    void OnInterSuccess();
    void OnInterFailure();
    engine::Routine OpenGiftbox_IE();
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
