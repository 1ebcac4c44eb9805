#include "game/VeskoSDK/Ads/Core/FirebaseService.h"

#include "engine/store/PreferenceStore.h"

namespace VeskoSDK::Ads::Core {

void FirebaseService::LogEventFTUE(const std::string& eventName,
                                   const std::vector<EventParameter>& parameters) {
    auto& prefs = engine::PreferenceStore::Main();
    if (prefs.HasKey(eventName)) return;
    if (LogEvent(eventName, parameters)) prefs.SetInt(eventName, 1);
}

}  // namespace VeskoSDK::Ads::Core
