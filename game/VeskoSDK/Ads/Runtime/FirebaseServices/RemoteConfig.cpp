/*
 * Expands the field table into key and member-pointer pairs once, on the first call, and hands out
 * a view of that same static array afterwards.
 */
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

#include <array>

namespace VeskoSDK::Ads::Runtime::FirebaseServices {

std::span<const RemoteConfig::Field> RemoteConfig::Fields() {
#define VESKO_REMOTE_CONFIG_DESCRIBE(key, kind, value) Field{#key, &RemoteConfig::key},
    static const std::array kFields{VESKO_REMOTE_CONFIG_FIELDS(VESKO_REMOTE_CONFIG_DESCRIBE)};
#undef VESKO_REMOTE_CONFIG_DESCRIBE
    return kFields;
}

}  // namespace VeskoSDK::Ads::Runtime::FirebaseServices
