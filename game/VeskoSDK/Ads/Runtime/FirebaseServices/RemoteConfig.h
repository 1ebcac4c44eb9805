#pragma once
// The fourteen remote-config values. One record is live per analytics service and every reader
// holds that same object, so applied values reach all of them at once.
//
// The table below is the only place the fields are written down: it declares them (in this order)
// with their built-in defaults, and it gives the service its list of field descriptors. The field
// name is the remote-config key ("fisrt_show_mission" is the key's own spelling).

#include <span>
#include <string>
#include <string_view>
#include <variant>

//  key                       kind   default
#define VESKO_REMOTE_CONFIG_FIELDS(FIELD)     \
    FIELD(inter_ad_capping_time, float, 120)  \
    FIELD(inter_ad_first_delay, float, 60)    \
    FIELD(open_ad_capping_time, float, 30)    \
    FIELD(element_call_ads, float, 8)         \
    FIELD(element_show_rate, float, 6)        \
    FIELD(element_show_rate_after, float, 15) \
    FIELD(inter_ad_on, bool, true)            \
    FIELD(banner_ad_on, bool, true)           \
    FIELD(open_ad_on, bool, true)             \
    FIELD(first_open_ad_on, bool, true)       \
    FIELD(capping_show_mission, float, 300)   \
    FIELD(fisrt_show_mission, float, 300)     \
    FIELD(use_open_ad_admob, bool, true)      \
    FIELD(mrecs_ad_on, bool, true)

namespace VeskoSDK::Ads::Runtime::FirebaseServices {

class RemoteConfig {
  public:
#define VESKO_REMOTE_CONFIG_DECLARE(key, kind, value) kind key = value;
    VESKO_REMOTE_CONFIG_FIELDS(VESKO_REMOTE_CONFIG_DECLARE)
#undef VESKO_REMOTE_CONFIG_DECLARE

    // Read and write access to one field of a record, by its kind.
    using Member = std::variant<float RemoteConfig::*, bool RemoteConfig::*, std::string RemoteConfig::*>;
    struct Field {
        std::string_view key;
        Member member;
    };
    // Every field, in declaration order.
    static std::span<const Field> Fields();

    bool operator==(const RemoteConfig&) const = default;
};

}  // namespace VeskoSDK::Ads::Runtime::FirebaseServices
