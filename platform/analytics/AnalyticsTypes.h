#pragma once
// The values that pass between the game and the analytics and remote-config stand-in.

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Clock.h"

namespace platform::analytics {

// What the dependency check found; anything but Available means the client cannot be used.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

// One event parameter: text, or a floating-point number (only revenue values are numbers).
struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
    bool operator==(const Parameter&) const = default;
};

// How an asynchronous remote-config operation ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Unknown = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    engine::DateTime throttledEndTime{};
};

// Where a remote-config value came from.
enum class ValueSource { Static = 0, Remote = 1, Default = 2 };

// An in-app default handed to remote config.
using DefaultValue = std::variant<double, bool, std::string>;

// Thrown by the client where the real one throws: a value read as a type it is not, and an event
// call that the simulation makes fail.
class AnalyticsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::analytics
