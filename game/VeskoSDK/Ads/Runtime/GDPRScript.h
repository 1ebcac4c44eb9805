#pragma once
// The consent flow, on the advert layer's object: when created it asks the consent SDK for the
// consent information and, when the answer requires it, shows the consent form with the game's
// time scale at 0. Whatever the outcome, one frame after the answer (counted on scaled time, so not
// before the scale is back) it starts the advert layer through AdManager::Init. Because the object
// outlives scene loads, an answer that comes after its scene has gone still starts the adverts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/consent/ConsentTypes.h"

namespace Game {

class GDPRScript : public engine::Component {
  public:
    // Set when the flow has handed over to the advert layer.
    bool ShowGDPRPopupDone = false;
    // Set by the builder: send the debug settings below with the request.
    bool test = false;
    // Developer devices that the consent SDK treats as in the debug geography (may be empty).
    std::vector<std::string> testDeviceHashedIds;

    static constexpr platform::consent::DebugGeography kDebugGeography =
        platform::consent::DebugGeography::EEA;
    static constexpr bool kTagForUnderAgeOfConsent = false;

    void CallGDPR();
    // The request as CallGDPR sends it.
    platform::consent::ConsentRequestParameters RequestParameters() const;

  protected:
    void Awake() override { CallGDPR(); }

  private:
    void OnConsentInfoUpdated(const std::optional<platform::consent::FormError>& consentError);
    void InitADSNextFrame();
    void InitADS();
};

}  // namespace Game
