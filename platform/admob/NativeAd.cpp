/*
 * Holds a native advert's content and the list of display objects registered for its assets.
 * Registering and destroying change that list under a mutex and are written to the shared
 * recorder, which the advert keeps alive itself.
 */
#include "platform/admob/NativeAd.h"

#include "engine/ui/events/Collider2D.h"

namespace platform::admob {

NativeAd::NativeAd(Content content, std::weak_ptr<NativeAdLoader> loader, std::shared_ptr<Recorder> recorder)
    : content_(std::move(content)), loader_(std::move(loader)), recorder_(std::move(recorder)) {}

const char* NativeAd::ToString(Slot slot) {
    switch (slot) {
        case Slot::Icon:
            return "icon";
        case Slot::AdChoicesLogo:
            return "ad_choices";
        case Slot::Headline:
            return "headline";
        case Slot::Body:
            return "body";
        case Slot::CallToAction:
            return "call_to_action";
        case Slot::Advertiser:
            return "advertiser";
        case Slot::Image:
            return "image";
    }
    return "?";
}

// Refused attempts are recorded too, with the reason; a missing object is named ahead of a
// destroyed advert.
bool NativeAd::Register(Slot slot, engine::SceneObject* object) {
    nlohmann::ordered_json record{{"format", "native"}, {"unit", content_.unit}, {"asset", ToString(slot)}};
    const bool ok = object && !destroyed();
    if (ok) {
        record["object"] = object->name();
        record["clickable"] = object->GetComponent<engine::Collider2D>() != nullptr;
        std::lock_guard lock(mutex_);
        // Appends without looking for the slot, so registering two objects for one asset keeps
        // both.
        registrations_.push_back({slot, object});
    } else {
        record["ignored"] = object ? "destroyed" : "no object";
    }
    recorder_->Add("register_view", std::move(record));
    return ok;
}

std::vector<NativeAd::Registration> NativeAd::registrations() const {
    // Returns a copy, so the caller can walk it without the lock while the list changes.
    std::lock_guard lock(mutex_);
    return registrations_;
}

void NativeAd::Destroy() {
    // Later calls stop here, leaving one destroy record.
    if (destroyed_.exchange(true)) return;
    {
        std::lock_guard lock(mutex_);
        registrations_.clear();
    }
    recorder_->Add("destroy", {{"format", "native"}, {"unit", content_.unit}});
}

}  // namespace platform::admob
