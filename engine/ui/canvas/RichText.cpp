/*
 * Turns UTF-8 text into a flat list of styled code points, taking recognised tags out on the way.
 * Parse walks the text with a current style and a stack of earlier styles: an opening tag pushes,
 * a closing one restores and pops. Whatever is not a usable tag goes to DecodeUtf8, which moves
 * the index on by at least one byte, so the loop ends on any input.
 */
#include "engine/ui/canvas/RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class Tag { Bold, Color, Size };

// The whole style from before a tag opened; `tag` says which closing name brings it back.
struct Open {
    Tag tag;
    bool bold;
    bool hasColor;
    Color color;
    float size;
};

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    auto [p, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so "#12g456" ends early and is
    // refused.
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    if (v.size() == 7) return Color::Hex(value);
    // Eight digits carry alpha in the lowest byte: #ff800040 gives colour ff8000 and alpha 64 /
    // 255, about 0.25.
    return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

std::optional<float> ParseSize(std::string_view v) {
    float size = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    if (ec != std::errc() || p != v.data() + v.size() || size <= 0) return std::nullopt;
    return size;
}

}  // namespace

char32_t RichText::DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    // The lead byte's top bits tell how many bytes follow: 0xc3 starts with 110, so one does. A
    // stray continuation byte such as 0x80 gives -1.
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xe ? 2 : (b0 >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xfffd;
    }
    // The mask keeps the lead byte's payload bits: 0xc3 0xa9 starts as 0x03 and becomes (0x03 <<
    // 6) | 0x29 = 0xe9.
    char32_t c = extra == 0 ? b0 : (b0 & (0x3f >> extra));
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xc0) != 0x80) {
            // The offending byte is not consumed, so a letter or '<' after a cut-off sequence is
            // still read on its own.
            i += static_cast<size_t>(k);
            return 0xfffd;
        }
        c = (c << 6) | (b & 0x3f);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

void RichText::Parse(std::string_view text, bool rich, float baseSize, std::vector<StyledChar>& out) {
    out.clear();
    std::vector<Open> stack;
    StyledChar style{0, false, false, Color::White(), baseSize};
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view body = text.substr(i + 1, close - i - 1);
                bool handled = false;
                if (!body.empty() && body[0] == '/') {
                    std::string_view name = body.substr(1);
                    std::optional<Tag> tag = name == "b"       ? std::optional(Tag::Bold)
                                             : name == "color" ? std::optional(Tag::Color)
                                             : name == "size"  ? std::optional(Tag::Size)
                                                               : std::nullopt;
                    // Closing restores the style from before the matching opening tag.
                    for (size_t k = stack.size(); tag && k-- > 0;) {
                        if (stack[k].tag != *tag) continue;
                        style.bold = stack[k].bold;
                        style.hasColor = stack[k].hasColor;
                        style.color = stack[k].color;
                        style.size = stack[k].size;
                        // Tags opened inside the closed one go with it: in "<b><size=20>x</b>" the
                        // size ends too, and a later "</size>" finds nothing to close and stays as
                        // text.
                        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k), stack.end());
                        handled = true;
                        break;
                    }
                } else {
                    // Must be taken before the style changes below; the Bold tag is replaced for
                    // the other two kinds.
                    Open saved{Tag::Bold, style.bold, style.hasColor, style.color, style.size};
                    if (body == "b") {
                        style.bold = true;
                        handled = true;
                    } else if (body.starts_with("color=")) {
                        if (auto c = ParseHexColor(body.substr(6))) {
                            saved.tag = Tag::Color;
                            style.hasColor = true;
                            style.color = *c;
                            handled = true;
                        }
                    } else if (body.starts_with("size=")) {
                        if (auto s = ParseSize(body.substr(5))) {
                            saved.tag = Tag::Size;
                            style.size = *s;
                            handled = true;
                        }
                    }
                    if (handled) stack.push_back(saved);
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unusable '<' is emitted alone and scanning resumes right after it, so in "a < <b>x"
        // the real tag still works.
        StyledChar c = style;
        c.character = DecodeUtf8(text, i);
        out.push_back(c);
    }
}

}  // namespace engine
