#pragma once
// Gives a widget the colour of a theme table ("Panel", "PrimaryText"...) that follows the player's
// light or dark mode and theme colour.

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace content {

void ThemeImage(engine::Image* image, const char* role);
void ThemeText(engine::Text* text, const char* role);

}  // namespace content
