#pragma once
// "MainScene": the game. The header with the discovery count and room for the HUD buttons, the
// board in the middle, the tray of discovered cards with its search bar at the bottom, the reveal
// and info popups over everything, and the no-internet panel over those; the global services and the
// play-time counter start with it, and the advert layer too when it is the first scene (after the
// launch screen that layer already runs). Sizes are in MainSceneStyle.h.

namespace content {

void BuildMainScene();

}  // namespace content
