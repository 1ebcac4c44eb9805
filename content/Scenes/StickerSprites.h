#pragma once
// The sprites of the sticker book, the category picker and the final-element popup, drawn in code:
// a check mark ("UI/Check"), an open book for the HUD button ("UI/Book"), a chevron ("UI/Chevron"),
// and a star badge for the final-element popup ("UI/Star"). White shapes, tinted by their images;
// each is drawn once per run.

namespace content {

void RegisterStickerSprites();

}  // namespace content
