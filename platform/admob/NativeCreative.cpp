/*
 * Builds the simulated advert's creative by laying the simulation file's entries over the built-in
 * defaults. Read walks down to the creative section, takes the texts and then applies the missing
 * list through Remove, so a text that is both set and listed as missing ends up empty.
 */
#include "platform/admob/NativeCreative.h"

#include <optional>
#include <vector>

#include "platform/adsim/SimulationReader.h"

namespace platform::admob {
namespace {

using Json = nlohmann::ordered_json;
using Asset = NativeCreative::Asset;

// Comparing a JSON number, list or null with a string is simply false, so values of the wrong type
// also end in nullopt.
std::optional<Asset> ParseAsset(const Json& v) {
    if (v == "icon") return Asset::Icon;
    if (v == "ad_choices") return Asset::AdChoices;
    if (v == "image") return Asset::Image;
    if (v == "body") return Asset::Body;
    if (v == "call_to_action") return Asset::CallToAction;
    if (v == "advertiser") return Asset::Advertiser;
    return std::nullopt;
}

}  // namespace

// Pictures go by flag, while a missing text is shown by an empty string. Removing an asset twice
// changes nothing more.
void NativeCreative::Remove(Asset asset) {
    switch (asset) {
        case Asset::Icon:
            hasIcon = false;
            break;
        case Asset::AdChoices:
            hasAdChoices = false;
            break;
        case Asset::Image:
            hasImage = false;
            break;
        case Asset::Body:
            body.clear();
            break;
        case Asset::CallToAction:
            callToAction.clear();
            break;
        case Asset::Advertiser:
            advertiser.clear();
            break;
    }
}

NativeCreative NativeCreative::Read(const adsim::SimulationFile& file) {
    NativeCreative creative;
    // Only the creative is read here; the network reader owns (and checks) everything around it.
    adsim::SimulationReader top(file.root, "");
    auto network = top.Section("admob");
    if (!network) return creative;
    auto native = network->Section("native");
    if (!native) return creative;
    auto in = native->Section("creative");
    if (!in) return creative;
    // Read into a copy so that an empty headline leaves the default in place; the other texts may
    // be set empty.
    std::string headline = creative.headline;
    in->Text("headline", headline);
    if (!headline.empty()) creative.headline = headline;
    in->Text("body", creative.body);
    in->Text("call_to_action", creative.callToAction);
    in->Text("advertiser", creative.advertiser);
    std::vector<Asset> missing;
    in->List<Asset>("missing",
                    "\"icon\", \"ad_choices\", \"image\", \"body\", \"call_to_action\" or \"advertiser\"",
                    ParseAsset, missing);
    for (Asset asset : missing) creative.Remove(asset);
    in->Finish();
    return creative;
}

}  // namespace platform::admob
