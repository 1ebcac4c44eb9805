/*
 * Turns the native view's events into status texts: Start subscribes once to impression, click and
 * failure, while Update checks each frame whether an advert is there. The two meet in failed_,
 * which a failure sets and Update respects.
 */
#include "content/Demo/NativeAdDemoController.h"

#include <fmt/format.h>

#include "content/Demo/NativeAdDemoStyle.h"

namespace content {

namespace style = NativeAdDemoStyle;

std::string NativeAdDemoController::ClickText(int count) {
    if (count == 0) return style::kNoClick;
    return fmt::format("Clicks: {} (no app-open advert on return)", count);
}

void NativeAdDemoController::Start() {
    auto* native = view.Get();
    if (!native) return;
    impressionSubscription_ = native->OnNativeImpression.Subscribe([this] {
        if (auto* label = impression.Get()) label->SetText(style::kImpression);
    });
    clickSubscription_ = native->OnNativeClicked.Subscribe([this] {
        if (auto* label = clicks.Get()) label->SetText(ClickText(++clickCount_));
    });
    failSubscription_ = native->OnNativeLoadFailed.Subscribe([this](const std::string& error) {
        // Update rewrites the status each frame, so without this flag the loading text would
        // replace the error on the next one.
        failed_ = true;
        if (auto* label = status.Get()) label->SetText(fmt::format("{}{}", style::kFailed, error));
    });
}

void NativeAdDemoController::Update() {
    auto* native = view.Get();
    auto* label = status.Get();
    if (native && label && !failed_) label->SetText(native->nativeAd() ? style::kShown : style::kLoading);
}

}  // namespace content
