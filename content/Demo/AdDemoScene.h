#pragma once
// "AdDemo": two buttons that show an interstitial and a rewarded advert through the real advert
// manager (on the simulated network), with lines saying what is ready and what the last request
// answered. It builds the advert layer, so on a first launch the consent form comes first.

namespace content {

void BuildAdDemoScene();

}  // namespace content
