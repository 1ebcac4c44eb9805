/*
 * Chains the consent steps through callbacks: the information request, the form if that request
 * succeeded, then a delayed start of the adverts. The callbacks hold a Ref to the script and test
 * it before use, so an answer that arrives after the script is destroyed starts no adverts.
 */
#include "game/VeskoSDK/Ads/Runtime/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/ActionUtility.h"
#include "platform/admob/AdmobSdk.h"
#include "platform/consent/ConsentSdk.h"

namespace Game {

using platform::consent::ConsentSdk;
using platform::consent::FormError;
using VeskoSDK::Ads::Runtime::AdManager;
using VeskoSDK::Ads::Runtime::Utils::ActionUtility;

platform::consent::ConsentRequestParameters GDPRScript::RequestParameters() const {
    platform::consent::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = kTagForUnderAgeOfConsent;
    if (test) {
        parameters.debugSettings = platform::consent::ConsentDebugSettings{
            .debugGeography = kDebugGeography, .testDeviceHashedIds = testDeviceHashedIds};
    }
    return parameters;
}

void GDPRScript::CallGDPR() {
    auto& admob = platform::admob::AdmobSdk::Current();
    admob.SetRaiseAdEventsOnMainThread(true);
    admob.SetiOSAppPauseOnBackground(true);
    engine::Ref<GDPRScript> self = this;
    ConsentSdk::Current().RequestConsentInfoUpdate(RequestParameters(),
                                                   [self](const std::optional<FormError>& error) {
                                                       if (auto* script = self.Get())
                                                           script->OnConsentInfoUpdated(error);
                                                   });
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<FormError>& consentError) {
    if (consentError) {
        engine::Log::Error("Consent information update failed: {} {}", consentError->code,
                           consentError->message);
        // A failed request skips the form but not the adverts. The time scale has not been touched
        // on this path, so the delay can run.
        InitADSNextFrame();
        return;
    }
    // Everything on scaled time stands still while the form may be up.
    engine::Time::SetTimeScale(0);
    engine::Ref<GDPRScript> self = this;
    ConsentSdk::Current().LoadAndShowConsentFormIfRequired([self](const std::optional<FormError>& formError) {
        // Comes before the script test, so the game does not stay frozen if the script is gone,
        // and before InitADSNextFrame, whose delay would not end at scale 0. The scale becomes 1
        // whatever it was before the form.
        engine::Time::SetTimeScale(1);
        auto* script = self.Get();
        if (script) script->InitADSNextFrame();
        if (formError) engine::Log::Error("Consent form failed: {} {}", formError->code, formError->message);
    });
}

void GDPRScript::InitADSNextFrame() {
    engine::Ref<GDPRScript> self = this;
    ActionUtility::StartActionDelay(
        [self] {
            if (auto* script = self.Get()) script->InitADS();
        },
        engine::Time::deltaTime());
}

void GDPRScript::InitADS() {
    // Set before the manager is looked up, so it turns true even when there is no AdManager and
    // only the error is logged.
    ShowGDPRPopupDone = true;
    if (auto* ads = AdManager::Instance()) {
        ads->Init();
    } else {
        engine::Log::Error("GDPRScript: no AdManager to start");
    }
}

}  // namespace Game
