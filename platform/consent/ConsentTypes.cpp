/*
 * Converts statuses and answers to the names used in records and preferences. AnswerFromName must
 * accept what ToString writes for an answer, or a stored one would not be recognised.
 */
#include "platform/consent/ConsentTypes.h"

namespace platform::consent {

std::string_view ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "unknown";
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Obtained:
            return "obtained";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

std::string_view ToString(ConsentAnswer answer) {
    return answer == ConsentAnswer::Consent ? "consent" : "no_consent";
}

std::optional<ConsentAnswer> AnswerFromName(std::string_view name) {
    // The match is exact, so "Consent" yields no answer.
    if (name == "consent") return ConsentAnswer::Consent;
    if (name == "no_consent") return ConsentAnswer::NoConsent;
    return std::nullopt;
}

}  // namespace platform::consent
