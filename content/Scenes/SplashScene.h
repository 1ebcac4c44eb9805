#pragma once
// "SplashScene", the game's first scene: the launch loading screen (a logo, the title, the loading bar
// with an icon riding its end and the "Loading N%" text) over the theme's background, the advert layer
// with the consent flow, and the camera. The loading canvas outlives the scene so that it fades out
// over the main scene once that has activated. Sizes are in SplashStyle.h.

namespace content {

void BuildSplashScene();

}  // namespace content
