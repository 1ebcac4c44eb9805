#pragma once
// Straight (not premultiplied) RGB colours in 0..1, as the authored tables write them ("#5B8DEF").

#include <optional>
#include <string>

namespace icons {

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// "#RRGGBB" (the '#' optional, either case); nullopt for anything else.
std::optional<Rgb> ParseHexColor(const std::string& text);
// The straight blend from a (t = 0) to b (t = 1).
Rgb Mix(Rgb a, Rgb b, float t);

}  // namespace icons
