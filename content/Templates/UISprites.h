#pragma once
// The board UI's own sprites, drawn in code and put into Resources under "UI/...": a rounded panel
// that slices ("UI/Rounded"), a soft glow ("UI/Glow"), a disc ("UI/Dot"), a ring ("UI/Ring"), a magnifier
// ("UI/Search") and a light bulb for hints ("UI/Hint"). Registering twice is harmless.

namespace content {

void RegisterUISprites();

}  // namespace content
