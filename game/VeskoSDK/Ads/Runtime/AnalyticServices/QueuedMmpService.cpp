/*
 * Decides under one mutex whether an attribution call runs now or waits. Init and the tracking
 * methods pack their arguments into a closure for Forward, which runs it through Call or appends
 * it to queued_; Attach sets target_ and replays the queue through the same Call. GetUserID has to
 * return a value at once, so it cannot be queued and reads target_ itself.
 */
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/QueuedMmpService.h"

#include "engine/core/Log.h"

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

void QueuedMmpService::Attach(std::shared_ptr<MmpService> service) {
    // A null service changes nothing: the queue keeps waiting and a later Attach can still
    // succeed.
    if (!service) return;
    std::lock_guard lock(mutex_);
    if (target_) {
        engine::Log::Warning("The attribution service was attached twice; the first one stays");
        return;
    }
    target_ = std::move(service);
    // Under the lock, so a call from another thread cannot overtake the queued ones.
    for (auto& call : queued_) Call(call);
    // Since target_ is never reset, Forward appends nothing after this point and the queue stays
    // empty.
    queued_.clear();
}

// Both callers hold mutex_ and have made sure target_ is set. The mutex is not recursive, so the
// service must not call back into this object on the same thread.
void QueuedMmpService::Call(const std::function<void(MmpService&)>& call) {
    // The service is an outside SDK: one failing call is logged and must not stop the others, nor
    // the caller (the advert start-up).
    try {
        call(*target_);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "an attribution call");
    } catch (...) {
        engine::Log::Error("Exception in an attribution call: unknown");
    }
}

bool QueuedMmpService::IsAttached() const {
    std::lock_guard lock(mutex_);
    return target_ != nullptr;
}

size_t QueuedMmpService::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

void QueuedMmpService::Forward(std::function<void(MmpService&)> call) {
    std::lock_guard lock(mutex_);
    if (target_)
        Call(call);
    else
        queued_.push_back(std::move(call));
}

void QueuedMmpService::Init() {
    Forward([](MmpService& s) { s.Init(); });
}

std::string QueuedMmpService::GetUserID() {
    std::lock_guard lock(mutex_);
    return target_ ? target_->GetUserID() : std::string();
}

void QueuedMmpService::TrackAdEvent(Core::AdService::AdValue adValue) {
    // The record is moved into the closure because a queued call may run long after the caller has
    // returned.
    Forward([adValue = std::move(adValue)](MmpService& s) { s.TrackAdEvent(adValue); });
}

void QueuedMmpService::TrackAdNonDetermineEvent(Core::AdService::AdValueNonDetermine adValue) {
    Forward([adValue = std::move(adValue)](MmpService& s) { s.TrackAdNonDetermineEvent(adValue); });
}

void QueuedMmpService::TrackCustomEvent(const std::string& eventKey, std::optional<EventValues> eventValues,
                                        bool isCustomEventKey) {
    // eventKey arrives by reference and is copied into the closure, so the caller's string need
    // not outlive this call.
    Forward([eventKey, eventValues = std::move(eventValues), isCustomEventKey](MmpService& s) {
        s.TrackCustomEvent(eventKey, eventValues, isCustomEventKey);
    });
}

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
