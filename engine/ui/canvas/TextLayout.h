#pragma once
// Lays text out in a rectangle: rich-text styles, greedy line breaking at spaces (a word longer than
// the line breaks inside), alignment, and vertical truncation. Best fit picks the largest size between
// a minimum and a maximum at which the text fits the rectangle whole, breaking only between words; when
// nothing fits it lays out at the minimum, where a word may break inside as a last resort. Work happens in
// output pixels (the font is opened at size x pixelsPerUnit, so glyphs land on whole pixels); the glyph quads
// come back in the rectangle's local units.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/canvas/RichText.h"

namespace engine {

class Font;
class FontFamily;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One character of the laid-out text. Whitespace and characters cut by truncation or by the visible
// limit are not visible. Corners are in the rectangle's local space.
struct TextGlyph {
    char32_t character = 0;
    int index = 0;  // position among the characters (tags not counted)
    bool isVisible = false;
    Vec2 bottomLeft, topLeft, topRight, bottomRight;
    Color color;
};

// Where the renderer puts a glyph's bitmap: pixels from the layout origin (the rectangle's top-left
// corner), y down; font is null for characters without ink.
struct GlyphPlacement {
    Font* font = nullptr;
    int x = 0, y = 0;
    bool ownColor = false;  // coloured by a <color> tag rather than by the text's colour
};

struct TextLayoutSettings {
    float fontSize = 32;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;
    bool bestFit = false;  // fontSize is then ignored: the size comes from [minSize, maxSize]
    float minSize = 10;
    float maxSize = 40;
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;
    std::vector<GlyphPlacement> placements;  // one per glyph
    float pixelsPerUnit = 1;
    Vec2 origin;                  // local position of layout pixel (0, 0)
    float width = 0, height = 0;  // of the laid-out block, in local units
    int lineCount = 0;
    bool hasColorSpans = false;
    float fontSize = 0;       // the base size laid out at (the chosen one under best fit)
    bool wordBroken = false;  // a word was broken inside because it was wider than the line
    bool truncated = false;   // lines were cut at the bottom
};

class TextLayout {
  public:
    static void Run(std::string_view text, const TextLayoutSettings& settings, FontFamily& family, Rect rect,
                    float pixelsPerUnit, TextLayoutResult& out);

  private:
    static void RunAt(std::string_view text, const TextLayoutSettings& settings, float fontSize,
                      FontFamily& family, Rect rect, float pixelsPerUnit, TextLayoutResult& out);
    // Whether a layout shows all of the text inside the rectangle, broken only between words.
    static bool Fits(const TextLayoutResult& r, Rect rect);

    struct Line {
        size_t begin, end;  // characters [begin, end)
        int width;          // pixels, without trailing spaces
        int ascent, descent, skip;
    };
};

}  // namespace engine
