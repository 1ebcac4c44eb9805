#pragma once
// The board UI's own sprites, drawn in code and put into Resources under "UI/...": a rounded panel
// that slices ("UI/Rounded"), a soft glow ("UI/Glow"), a disc ("UI/Dot"), a ring ("UI/Ring"), a magnifier
// ("UI/Search") and a light bulb for hints ("UI/Hint"). Each is drawn once per run; registering again
// only puts the same sprites back.

namespace content {

void RegisterUISprites();

}  // namespace content
