#pragma once
// Splits UTF-8 text into styled characters. With rich text on, a small tag set applies:
// <b>..</b> bold, <color=#rrggbb>..</color> (or #rrggbbaa), <size=n>..</size> (canvas units). Tags
// nest; a tag that is malformed, unknown or closes nothing open stays in the text as written.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct StyledChar {
    char32_t character = 0;
    bool bold = false;
    bool hasColor = false;  // false: the text's own colour
    Color color;
    float size = 0;
};

class RichText {
  public:
    static void Parse(std::string_view text, bool rich, float baseSize, std::vector<StyledChar>& out);
    // Decodes one UTF-8 sequence at `i` and advances it; invalid bytes read as U+FFFD.
    static char32_t DecodeUtf8(std::string_view text, size_t& i);
};

}  // namespace engine
