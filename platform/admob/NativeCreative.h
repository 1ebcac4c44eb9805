#pragma once
// The advert a simulated native load fills with: its texts and which of its pictures it carries. The
// network's own demo creative unless the simulation file's "admob.native.creative" says otherwise:
//
//   "creative": { "headline": "...", "body": "...", "call_to_action": "...", "advertiser": "...",
//                 "missing": ["icon", "ad_choices", "image", "body", "call_to_action", "advertiser"] }
//
// The headline is the one asset every native advert has; any other may be missing, as real
// creatives often lack an advertiser or an icon. Texts are handed over as written (markup included:
// an advert's text is the advertiser's, not the app's).

#include <string>

#include "platform/adsim/SimulationFile.h"

namespace platform::admob {

struct NativeCreative {
    enum class Asset { Icon, AdChoices, Image, Body, CallToAction, Advertiser };

    std::string headline = "Starlit Garden";
    std::string body = "Grow a garden that glows at night. Free to play.";
    std::string callToAction = "Install";
    std::string advertiser = "Moonseed Games";
    bool hasIcon = true, hasAdChoices = true, hasImage = true;

    // Reads the creative from the file's "admob.native.creative"; a bad entry keeps its default
    // with one warning.
    static NativeCreative Read(const adsim::SimulationFile& file);
    void Remove(Asset asset);
};

}  // namespace platform::admob
