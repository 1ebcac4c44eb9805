#pragma once
// Card background tiles: a rounded square with a soft vertical gradient, a gentle glow where the icon
// sits, and a thin border. Their colours and corners are authored in Backgrounds.json.

#include <string>

#include "icons/Color.h"
#include "icons/Image.h"

namespace icons {

struct BackgroundDef {
    std::string name;
    Rgb top, bottom, border;
    float cornerRadius = 48.0f;  // at 256 px; scaled with the tile
    float borderWidth = 5.0f;    // at 256 px
};

Image PaintBackground(const BackgroundDef& def, int size);

}  // namespace icons
