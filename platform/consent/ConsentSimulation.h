#pragma once
// The consent stand-in's script: the "consent" section of `ads_simulation.json` (adsim::SimulationFile,
// platform/README.md). Whether this player's region needs the form, whether the consent-information
// update or the form fails, how long each takes (host seconds), and how the form is answered: by
// itself after `answer_after_s` ("consent" or "no_consent"), or only by the player or a script
// ("wait"). Defaults: headless, the form is required and answered "consent" 0.5 s after it shows;
// in a window it waits for the player.

#include <string>

#include "platform/adsim/SimulationFile.h"
#include "platform/adsim/SimulationReader.h"

namespace platform::consent {

struct ConsentSimulation {
    enum class Form { Consent, NoConsent, Failure, Wait };

    bool windowed = false;
    bool required = true;
    bool updateFails = false;
    float updateLatency = 0;
    Form form = Form::Consent;
    float formLatency = 0;
    float answerAfter = 0.5f;
    std::string deviceHashedId;  // this device, for the request's test-device list

    static ConsentSimulation Defaults(bool windowed);
    static ConsentSimulation Load(const adsim::SimulationFile& file);
};

}  // namespace platform::consent
