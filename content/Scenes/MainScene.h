#pragma once
// "MainScene": the game. The header with the discovery count and room for the HUD buttons, the
// board in the middle, the tray of discovered cards with its search bar at the bottom, the reveal
// and info popups over everything; the advert layer, the global services and the play-time counter
// start with it. Sizes are in MainSceneStyle.h.

namespace content {

void BuildMainScene();

}  // namespace content
