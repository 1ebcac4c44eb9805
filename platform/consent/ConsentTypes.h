#pragma once
// What the consent SDK stand-in takes and answers: the request's parameters (with optional debug
// settings that make a listed test device behave as if in a given region), the form's error, the
// consent status, and the player's answer on the form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::consent {

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int code = 0;
    std::string message;
    bool operator==(const FormError&) const = default;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// The player's answer on the form: "consent" or "no_consent" in files, records and preferences.
enum class ConsentAnswer { Consent, NoConsent };

std::string_view ToString(ConsentStatus status);
std::string_view ToString(ConsentAnswer answer);
std::optional<ConsentAnswer> AnswerFromName(std::string_view name);

}  // namespace platform::consent
