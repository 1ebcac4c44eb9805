/*
 * Runs one advert from its pause to its closing. The constructor pauses the engine and, in a
 * window, builds the panel; after that the owner calls Tick with the host time, which turns
 * elapsed time and pending requests into happenings and redraws the panel. Buttons only set flags,
 * so a tap is reported by the next Tick. Neither closing nor destruction ends the pause: the owner
 * calls ResumeApplication for that.
 */
#include "platform/adsim/FullScreenAdvert.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "platform/adsim/OverlayCanvas.h"

namespace platform::adsim {
namespace {

using namespace engine;

constexpr Color kBackdrop = Color::Hex(0x1f2530);
constexpr Color kCloseColor = Color::Hex(0x4c5a70);

std::string Title(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded advert";
        case AdFormat::AppOpen:
            return "App-open advert";
        default:
            return "Interstitial advert";
    }
}

}  // namespace

FullScreenAdvert::FullScreenAdvert(FullScreenDef def, double now) : def_(std::move(def)), shownAt_(now) {
    Engine& engine = Engine::Current();
    // An engine that is already paused stays under the control of whoever paused it: the flag
    // stays false and ResumeApplication does nothing.
    if (!engine.paused()) {
        pausedByAdvert_ = true;
        engine.SetPaused(true);
    }
    if (def_.windowed) BuildOverlay();
}

FullScreenAdvert::~FullScreenAdvert() {
    if (auto* o = overlay_.Get()) SceneObject::Destroy(o);
}

void FullScreenAdvert::ResumeApplication() {
    if (!pausedByAdvert_) return;
    pausedByAdvert_ = false;
    if (auto* engine = Engine::CurrentOrNull()) engine->SetPaused(false);
}

std::vector<FullScreenAdvert::Happening> FullScreenAdvert::Tick(double now) {
    std::vector<Happening> out;
    if (closed_) return out;
    // The small addition absorbs rounding, so a tick that lands on a limit counts: shown at 10 and
    // ticked at 15, a 5 s advert is over.
    const double elapsed = now - shownAt_ + 1e-6;
    if (clickRequested_ || (def_.clickAt && !scriptedClickDone_ && elapsed >= *def_.clickAt)) {
        // A tap before `clickAt` leaves the scripted click due: with `clickAt` 1, a tap at 0.5 s
        // and the script at 1 s give two clicks, while both in one tick give one.
        scriptedClickDone_ = scriptedClickDone_ || (def_.clickAt && elapsed >= *def_.clickAt);
        clickRequested_ = false;
        out.push_back(Happening::Clicked);
    }
    // Checked before closing, so a close request in the tick that completes the duration still
    // earns the reward.
    if (def_.format == AdFormat::Rewarded && !rewardEarned_ && elapsed >= def_.duration) {
        rewardEarned_ = true;
        out.push_back(Happening::RewardEarned);
    }
    if (closeRequested_ || (!def_.windowed && elapsed >= def_.duration)) {
        closed_ = true;
        out.push_back(Happening::Closed);
        if (auto* o = overlay_.Get()) SceneObject::Destroy(o);
        return out;
    }
    RefreshOverlay(elapsed);
    return out;
}

void FullScreenAdvert::BuildOverlay() {
    auto* panel = OverlayCanvas::Create(kOverlayName, OverlayCanvas::kSortingOrder + 100, kBackdrop);
    // The canvas root is kept, not the panel, so destroying it removes the whole overlay.
    overlay_ = panel->parent()->sceneObject();
    clickSubscription_ =
        panel->sceneObject()->AddComponent<Button>()->onClick.Subscribe([this] { RequestClick(); });
    OverlayCanvas::Label(panel, "Title", RectDef::At({0.5f, 0.62f}, {1000, 140}), Title(def_.format), 84,
                         TextAnchor::MiddleCenter);
    OverlayCanvas::Label(panel, "Network", RectDef::At({0.5f, 0.545f}, {1000, 120}),
                         fmt::format("served by {}  ·  {}", def_.network, def_.unit), 44,
                         TextAnchor::MiddleCenter);
    countdown_ = OverlayCanvas::Label(panel, "Countdown", RectDef::At({0.5f, 0.45f}, {1000, 100}), "", 60,
                                      TextAnchor::MiddleCenter);
    auto* close = OverlayCanvas::TextButton(panel, "Close", RectDef::At({0.5f, 0.25f}, {560, 144}), "Close",
                                            kCloseColor);
    closeSubscription_ = close->onClick.Subscribe([this] { RequestClose(); });
    closeButton_ = close->sceneObject();
    closeLabel_ = close->sceneObject()->GetComponentInChildren<Text>();
    RefreshOverlay(0);
}

void FullScreenAdvert::RefreshOverlay(double elapsed) {
    auto* countdown = countdown_.Get();
    if (!countdown) return;
    const bool rewarded = def_.format == AdFormat::Rewarded;
    // Rounded up, so 1.8 s left shows 2 and the finished text waits until the full duration has
    // passed.
    const int left = static_cast<int>(std::ceil(std::max(0.0, def_.duration - elapsed)));
    if (left > 0)
        countdown->SetText(fmt::format("{} {} s", rewarded ? "Reward in" : "Advert ends in", left));
    else
        countdown->SetText(rewarded ? "Reward earned" : "Advert finished");
    if (auto* close = closeButton_.Get()) close->SetActive(elapsed >= def_.closableAfter);
    if (auto* label = closeLabel_.Get())
        label->SetText(rewarded && !rewardEarned_ ? "Close (no reward)" : "Close");
}

}  // namespace platform::adsim
