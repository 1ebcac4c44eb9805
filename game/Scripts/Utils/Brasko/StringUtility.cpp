/*
 * Changes letter case byte by byte and wraps text in rich-text tags. The wrappers insert their
 * arguments unchanged, so they nest: bold around italic "x" gives "<b><i>x</i></b>". Only
 * ToPercentString keeps state, a cache that grows by one entry per distinct number.
 */
#include "game/Scripts/Utils/Brasko/StringUtility.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_map>

namespace {

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bytes of multi-byte UTF-8 characters count as letters: they never split a word.
bool IsWordPart(unsigned char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c >= 0x80 || c == '\'';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int Channel(float v) {
    // Clamped to 0..1 and rounded, so 0.5 becomes 127.5 and then 128, hex 80; NaN counts as 0.
    return static_cast<int>(std::lround(engine::Mathf::Clamp01(std::isnan(v) ? 0.0f : v) * 255));
}

}  // namespace

std::string StringUtility::ToTitleCase(std::string_view input) {
    std::string out(input);
    bool inWord = false;
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        // A word begins at its first letter; anything before (digits, an apostrophe) is passed over.
        if (IsAsciiLetter(u)) {
            // Digits leave inWord as it was, so "3RD" becomes "3Rd": the R is still the first
            // letter.
            c = inWord ? Lower(c) : Upper(c);
            inWord = true;
        } else if (!IsWordPart(u)) {
            inWord = false;
        } else if (u >= 0x80) {
            // A non-ASCII letter opens the word without being changed itself, so "éCLAIR" gives
            // "éclair" and not "éClair".
            inWord = true;
        }
    }
    return out;
}

const std::string& StringUtility::ToPercentString(int num) {
    // Entries are never erased and unordered_map does not move its elements when it grows, so
    // returned references stay valid.
    static std::unordered_map<int, std::string> perDictionary;
    auto it = perDictionary.find(num);
    if (it == perDictionary.end()) it = perDictionary.emplace(num, fmt::format("{}%", num)).first;
    return it->second;
}

std::string StringUtility::ToColorString(std::string_view value, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, value);
}

std::string StringUtility::ToColorString(std::string_view value, engine::Color color) {
    // Red 1, green 0.5 and blue 0 give "#FF8000".
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.r), Channel(color.g),
                       Channel(color.b), value);
}

std::string StringUtility::ToLinkString(std::string_view value, std::string_view link) {
    return fmt::format("<link={}>{}</link>", link, value);
}

std::string StringUtility::ToUnderlinedString(std::string_view value) {
    return fmt::format("<u>{}</u>", value);
}

std::string StringUtility::ToItalicString(std::string_view value) {
    return fmt::format("<i>{}</i>", value);
}

std::string StringUtility::ToBoldString(std::string_view value) {
    return fmt::format("<b>{}</b>", value);
}

std::string StringUtility::ToStrikethought(std::string_view value) {
    return fmt::format("<s>{}</s>", value);
}
