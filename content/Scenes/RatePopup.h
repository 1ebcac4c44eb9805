#pragma once
// The rating prompt ("RatePopupController": five stars, rate, later and never) and, beside it, the
// feedback form ("RateFeedback": a text field, send and close). Both start hidden; the popup queue
// opens the prompt, a low rating the form.

namespace engine {
class RectTransform;
}
namespace Tolvarin::Runtime::UI::Rate {
class RatePopupController;
}

namespace content {

Tolvarin::Runtime::UI::Rate::RatePopupController* BuildRatePopup(engine::RectTransform* canvas);

}  // namespace content
