#pragma once
// Text helpers: title case for element names, and wrappers in the rich-text tags the UI's text
// renderer understands. Main thread only (the percent cache is not guarded).

#include <string>
#include <string_view>

#include "engine/core/Math.h"

class StringUtility {
  public:
    // Lower-cases the text, then upper-cases the first letter of every word: "fIRE wATER" gives
    // "Fire Water". Words are separated by spaces and punctuation, except an apostrophe, which stays
    // inside its word ("DON'T" gives "Don't"); digits belong to the word they are in. Letters outside
    // ASCII pass unchanged. Empty text stays empty.
    static std::string ToTitleCase(std::string_view input);

    // `num` followed by "%"; each number's text is made once and kept.
    static const std::string& ToPercentString(int num);

    static std::string ToColorString(std::string_view value, std::string_view color);
    // The colour as "#RRGGBB" (upper-case hex, alpha dropped).
    static std::string ToColorString(std::string_view value, engine::Color color);
    static std::string ToLinkString(std::string_view value, std::string_view link);
    static std::string ToUnderlinedString(std::string_view value);
    static std::string ToItalicString(std::string_view value);
    static std::string ToBoldString(std::string_view value);
    static std::string ToStrikethought(std::string_view value);
};
