/*
 * Places the characters of a text as quads in a rectangle. Run settles the font size, in best-fit
 * mode by repeating RunAt and judging each try with Fits. RunAt parses the text, measures
 * advances, breaks lines, stacks and truncates them, and then writes glyphs and placements, which
 * share the character index. Advances, line tops and the pen are whole pixels with y down; corners
 * are turned into local units with y up at the end. pixelsPerUnit is divided by throughout, so it
 * must be above zero.
 */
#include "engine/ui/canvas/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/FontFamily.h"

namespace engine {
namespace {

// These characters offer a break point, never trigger a wrap themselves, do not count towards a
// line's width when trailing, and get no ink.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0;
}
bool IsBreak(char32_t c) {
    return c == '\n';
}

// The share of a line's free width that goes to its left: with 40 pixels free, a centred line
// starts at 20 and a right-aligned one at 40.
float AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

// The share of the free height that goes above the block; it is 1 for the lower anchors because
// layout y runs down.
float AlignY(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void TextLayout::Run(std::string_view text, const TextLayoutSettings& settings, FontFamily& family, Rect rect,
                     float ppu, TextLayoutResult& out) {
    if (!settings.bestFit) {
        RunAt(text, settings, settings.fontSize, family, rect, ppu, out);
        return;
    }
    // Sizes are tried in whole output pixels, so the chosen one lands on a real font size. Fitting
    // shrinks as the size grows (wider words, taller lines), so a binary search finds the largest.
    float minSize = std::max(settings.minSize, 1 / ppu);
    float maxSize = std::max(settings.maxSize, minSize);
    // The 0.001 absorbs float error, so a product a hair above 11 gives 11 and not 12.
    int low = static_cast<int>(std::ceil(minSize * ppu - 0.001f));
    // Limits with no whole pixel between them, such as 10.2 and 10.8, would give low 11 and high
    // 10; raising high leaves one size to try.
    int high = std::max(low, static_cast<int>(std::floor(maxSize * ppu + 0.001f)));
    int best = -1;
    // With 10 to 40, the first try is 25. If it fits, the search goes on in 26 to 40 with 33; if
    // not, in 10 to 24.
    while (low <= high) {
        int mid = (low + high) / 2;
        RunAt(text, settings, static_cast<float>(mid) / ppu, family, rect, ppu, out);
        if (Fits(out, rect)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    // `out` holds the last try, which need not be the best one, so the chosen size is laid out
    // once more.
    RunAt(text, settings, best < 0 ? minSize : static_cast<float>(best) / ppu, family, rect, ppu, out);
}

bool TextLayout::Fits(const TextLayoutResult& r, Rect rect) {
    // With both overflow modes on, neither flag is ever set and the measured size alone decides.
    // The 0.01 allows for rounding in the division by pixelsPerUnit.
    return !r.wordBroken && !r.truncated && r.width <= rect.width + 0.01f && r.height <= rect.height + 0.01f;
}

void TextLayout::RunAt(std::string_view text, const TextLayoutSettings& settings, float fontSize,
                       FontFamily& family, Rect rect, float ppu, TextLayoutResult& out) {
    // The scratch buffers keep their capacity between runs, which helps best fit with its repeated
    // layouts. Each run refills them completely, and each thread has its own.
    static thread_local std::vector<StyledChar> chars;
    static thread_local std::vector<Font*> fonts;
    static thread_local std::vector<int> advances;
    RichText::Parse(text, settings.richText, fontSize, chars);

    out.glyphs.clear();
    out.placements.clear();
    out.pixelsPerUnit = ppu;
    out.origin = {rect.xMin(), rect.yMax()};
    out.hasColorSpans = false;
    out.fontSize = fontSize;
    out.wordBroken = false;
    const size_t n = chars.size();
    fonts.assign(n, nullptr);
    advances.assign(n, 0);
    Font* baseFont = family.Get(std::max(1, static_cast<int>(std::lround(fontSize * ppu))), false);
    for (size_t i = 0; i < n; ++i) {
        const StyledChar& c = chars[i];
        out.hasColorSpans |= c.hasColor;
        Font* f = family.Get(std::max(1, static_cast<int>(std::lround(c.size * ppu))), c.bold);
        fonts[i] = f;
        // A line break keeps its font but has no advance, so a blank line still takes its height
        // from the break's own size.
        if (!f || IsBreak(c.character)) continue;
        advances[i] = f->GetGlyph(c.character).advance;
        // Kerning moves this character, so it shortens (or lengthens) the previous one's advance.
        if (i > 0 && fonts[i - 1] == f && !IsBreak(chars[i - 1].character))
            advances[i - 1] += f->Kerning(chars[i - 1].character, c.character);
    }

    // Greedy line breaking, in pixels.
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = rect.width * ppu;
    std::vector<Line> lines;
    auto finish = [&](size_t begin, size_t end) {
        Line line{begin, end, 0, 0, 0, 0};
        int x = 0;
        for (size_t k = begin; k < end; ++k) {
            x += advances[k];
            // Width is recorded only at characters that are not spaces: "ab" and two spaces, at 10
            // pixels each, has width 20, though the pen moves 40.
            if (!IsSpace(chars[k].character) && !IsBreak(chars[k].character)) line.width = x;
            if (Font* f = fonts[k]) {
                line.ascent = std::max(line.ascent, f->ascent());
                line.descent = std::max(line.descent, f->descent());
                line.skip = std::max(line.skip, f->lineSkip());
            }
        }
        // No character of the line had a font, or the text is empty; the base font then supplies
        // the height.
        if (line.skip == 0 && baseFont) {
            line.ascent = baseFont->ascent();
            line.descent = baseFont->descent();
            line.skip = baseFont->lineSkip();
        }
        lines.push_back(line);
    };
    size_t lineBegin = 0;
    int x = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < n; ++i) {
        char32_t c = chars[i].character;
        if (IsBreak(c)) {
            finish(lineBegin, i + 1);
            lineBegin = i + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // A line's first character never wraps, so a rectangle narrower than one character still
        // takes one per line and the loop moves on.
        if (wrap && i > lineBegin && !IsSpace(c) && static_cast<float>(x + advances[i]) > maxWidth + 0.01f) {
            bool atSpace = lastSpace != SIZE_MAX && lastSpace >= lineBegin;
            // In "hello world" overflowing at the 'r' (index 8), the last space is 5, so the line
            // ends at 6 and x restarts with the advances of "wo". With no space on the line, the
            // break falls right before the overflowing character.
            size_t next = atSpace ? lastSpace + 1 : i;
            out.wordBroken |= !atSpace;
            finish(lineBegin, next);
            lineBegin = next;
            x = 0;
            for (size_t k = next; k < i; ++k) x += advances[k];
            lastSpace = SIZE_MAX;
        }
        x += advances[i];
        if (IsSpace(c)) lastSpace = i;
    }
    // Empty text still makes one line, while a final newline adds none: "a\n" is a single line.
    if (lineBegin < n || lines.empty()) finish(lineBegin, n);

    // Vertical placement and truncation.
    std::vector<int> tops(lines.size());
    int y = 0;
    size_t kept = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // The step down uses the skip of the line above, so a line with large characters pushes
        // the next one further.
        if (l > 0) y += static_cast<int>(std::lround(lines[l - 1].skip * settings.lineSpacing));
        int bottom = y + line.ascent + line.descent;
        if (settings.verticalOverflow == VerticalWrapMode::Truncate &&
            static_cast<float>(bottom) > rect.height * ppu + 0.5f)
            break;
        tops[l] = y;
        kept = l + 1;
    }
    int blockHeight = kept ? tops[kept - 1] + lines[kept - 1].ascent + lines[kept - 1].descent : 0;
    int blockWidth = 0;
    for (size_t l = 0; l < kept; ++l) blockWidth = std::max(blockWidth, lines[l].width);
    // The offset is negative when the block is taller than the rectangle: 140 pixels in 100,
    // centred, start at -20 and stick out equally at both ends.
    int offsetY = static_cast<int>(
        std::lround((rect.height * ppu - static_cast<float>(blockHeight)) * AlignY(settings.alignment)));
    out.lineCount = static_cast<int>(kept);
    out.truncated = kept < lines.size();
    out.width = static_cast<float>(blockWidth) / ppu;
    out.height = static_cast<float>(blockHeight) / ppu;

    // Both vectors were cleared above, so the entries start at their defaults. A placement not
    // filled in below keeps a null font, which Text::ApplyVisibility reads as no ink.
    out.glyphs.resize(n);
    out.placements.resize(n);
    // Flips y: with origin (-50, 50) and 2 pixels per unit, pixel (10, 20) becomes (-45, 40).
    auto toLocal = [&](float px, float py) { return Vec2{out.origin.x + px / ppu, out.origin.y - py / ppu}; };
    // Cut lines are walked too, so every character has a glyph at its own index. Having no top of
    // their own, they are boxed at the block's top and stay invisible.
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        bool shown = l < kept;
        int penX = static_cast<int>(
            std::lround((maxWidth - static_cast<float>(line.width)) * AlignX(settings.alignment)));
        int top = (shown ? tops[l] : 0) + offsetY;
        int baseline = top + line.ascent;
        for (size_t k = line.begin; k < line.end; ++k) {
            const StyledChar& c = chars[k];
            TextGlyph& g = out.glyphs[k];
            g.character = c.character;
            g.index = static_cast<int>(k);
            g.color = c.hasColor ? c.color : settings.color;
            out.placements[k].ownColor = c.hasColor;
            Font* f = fonts[k];
            bool ink = shown && f && !IsSpace(c.character) && !IsBreak(c.character);
            if (ink) {
                const Glyph& bitmap = f->GlyphBitmap(c.character);
                ink = bitmap.width > 0;
                if (ink) {
                    // bitmap.top counts down from the font's ascent line, so mixed sizes share a
                    // baseline: on a line with ascent 30, a font with ascent 20 starts 10 pixels
                    // lower.
                    int gx = penX + bitmap.left, gy = baseline - f->ascent() + bitmap.top;
                    // Replaces the whole entry, so the ownColor set above has to be passed again.
                    out.placements[k] = GlyphPlacement{f, gx, gy, c.hasColor};
                    g.bottomLeft = toLocal(static_cast<float>(gx), static_cast<float>(gy + bitmap.height));
                    g.topLeft = toLocal(static_cast<float>(gx), static_cast<float>(gy));
                    g.topRight = toLocal(static_cast<float>(gx + bitmap.width), static_cast<float>(gy));
                    g.bottomRight = toLocal(static_cast<float>(gx + bitmap.width),
                                            static_cast<float>(gy + bitmap.height));
                }
            }
            if (!ink) {
                // An empty box at the pen, so effects can still place invisible characters.
                int h = line.ascent + line.descent;
                g.bottomLeft = toLocal(static_cast<float>(penX), static_cast<float>(top + h));
                g.topLeft = toLocal(static_cast<float>(penX), static_cast<float>(top));
                g.topRight = toLocal(static_cast<float>(penX + advances[k]), static_cast<float>(top));
                g.bottomRight = toLocal(static_cast<float>(penX + advances[k]), static_cast<float>(top + h));
            }
            g.isVisible = ink;
            // The pen moves for hidden characters as well, which keeps spaces and missing glyphs
            // at their width.
            penX += advances[k];
        }
    }
}

}  // namespace engine
