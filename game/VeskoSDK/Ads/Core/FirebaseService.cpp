/*
 * Keeps the current analytics service in the Engine's slots, so each Engine has its own, and
 * limits funnel events to one successful send per installation.
 */
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"

namespace VeskoSDK::Ads::Core {
namespace {
// Atomic: the clients' threads read it while the main thread may change it.
struct Statics {
    std::atomic<FirebaseService*> instance{nullptr};
};
}  // namespace

FirebaseService* FirebaseService::Instance() {
    engine::Engine* world = engine::Engine::CurrentOrNull();
    return world ? world->slots().Get<Statics>().instance.load() : nullptr;
}

void FirebaseService::SetInstance(FirebaseService* service) {
    engine::Engine::Current().slots().Get<Statics>().instance.store(service);
}

// The mark is written only after LogEvent returns true, so a failed send is tried again at the
// next call.
void FirebaseService::LogEventFTUE(const std::string& eventName,
                                   const std::vector<EventParameter>& parameters) {
    auto& prefs = engine::PreferenceStore::Main();
    if (prefs.HasKey(eventName)) return;
    if (LogEvent(eventName, parameters)) prefs.SetInt(eventName, 1);
}

}  // namespace VeskoSDK::Ads::Core
