#pragma once
// The main scene's own sprites, drawn in code and put into Resources: a soft sunburst behind a new
// element ("UI/Rays"), a pointing hand ("UI/Hand"), a close cross ("UI/Cross"), a waste bin for the
// clear button ("UI/Bin") and the outline of the rounded panel ("UI/Frame"). White shapes, tinted
// by their images. Each is drawn once per run; registering again only puts the same sprites back.

namespace content {

void RegisterMainSceneSprites();

}  // namespace content
