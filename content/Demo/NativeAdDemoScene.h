#pragma once
// "NativeAdDemo": one native advert view (NativeAdsUI) on a card, the way a screen of the game would
// host it, with lines saying whether the advert arrived, whether its impression was recorded and how
// often it was clicked. It builds the advert layer, so analytics records the advert's revenue (and a
// first launch meets the consent form, which does not hold the advert up).

namespace content {

void BuildNativeAdDemoScene();

}  // namespace content
