/*
 * Moves one full-screen advert slot from free to reserved to showing and back, under a single
 * mutex. Reserve claims it, then Cancel frees it or Open fills it, and Take empties it. Close and
 * click requests wait as flags until Current passes them to the advert.
 */
#include "platform/adsim/AdvertSlot.h"

#include <utility>

namespace platform::adsim {

bool AdvertSlot::busy() const {
    std::lock_guard lock(mutex_);
    return opening_ || advert_;
}

bool AdvertSlot::showing() const {
    std::lock_guard lock(mutex_);
    return advert_ != nullptr;
}

bool AdvertSlot::Reserve() {
    std::lock_guard lock(mutex_);
    if (opening_ || advert_) return false;
    opening_ = true;
    return true;
}

void AdvertSlot::Cancel() {
    std::lock_guard lock(mutex_);
    opening_ = false;
}

bool AdvertSlot::Open(FullScreenDef def, double now) {
    // Built before locking, so the constructor does not run with the mutex held; opening_ keeps
    // the slot busy meanwhile.
    auto advert = std::make_unique<FullScreenAdvert>(std::move(def), now);
    const bool paused = advert->pausedApplication();
    std::lock_guard lock(mutex_);
    opening_ = false;
    advert_ = std::move(advert);
    return paused;
}

bool AdvertSlot::RequestClose() {
    std::lock_guard lock(mutex_);
    if (!advert_) return false;
    closeRequested_ = true;
    return true;
}

bool AdvertSlot::RequestClick() {
    std::lock_guard lock(mutex_);
    if (!advert_) return false;
    clickRequested_ = true;
    return true;
}

FullScreenAdvert* AdvertSlot::Current() {
    std::lock_guard lock(mutex_);
    if (!advert_) return nullptr;
    // Reads and clears the flag in one step, so each request is passed on once.
    if (std::exchange(closeRequested_, false)) advert_->RequestClose();
    if (std::exchange(clickRequested_, false)) advert_->RequestClick();
    return advert_.get();
}

std::unique_ptr<FullScreenAdvert> AdvertSlot::Take() {
    std::lock_guard lock(mutex_);
    // Drops requests not yet passed on, which would otherwise hit the next advert.
    closeRequested_ = clickRequested_ = false;
    return std::move(advert_);
}

}  // namespace platform::adsim
