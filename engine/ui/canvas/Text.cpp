/*
 * Keeps a label's text and settings together with a cached layout of its glyphs. Setters mark the
 * cache dirty only when a value really changes, and readers go through EnsureLayout, which lays
 * out anew, merely recolours, or does nothing. version_ rises when the glyphs change, so a
 * renderer can tell by comparing numbers whether its own copy is stale. The preferred sizes come
 * from separate layouts that leave the cache and any glyph edits alone.
 */
#include "engine/ui/canvas/Text.h"

#include <algorithm>

#include "engine/render/CanvasPainter.h"
#include "engine/render/FontFamily.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

Text::Text(TextDef def)
    : Graphic(def.color, def.raycastTarget),
      text_(std::move(def.text)),
      fontName_(std::move(def.font)),
      maxVisible_(def.maxVisibleCharacters) {
    settings_.fontSize = def.fontSize;
    settings_.color = def.color;
    settings_.alignment = def.alignment;
    settings_.horizontalOverflow = def.horizontalOverflow;
    settings_.verticalOverflow = def.verticalOverflow;
    settings_.lineSpacing = def.lineSpacing;
    settings_.richText = def.richText;
    settings_.bestFit = def.bestFit;
    settings_.minSize = def.bestFitMinSize;
    settings_.maxSize = def.bestFitMaxSize;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFont(std::string name) {
    if (name == fontName_) return;
    fontName_ = std::move(name);
    family_.reset();
    // Without this, family() would go on returning the pointer just reset.
    familyResolved_ = false;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    Invalidate();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == settings_.alignment) return;
    settings_.alignment = a;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == settings_.horizontalOverflow) return;
    settings_.horizontalOverflow = m;
    Invalidate();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == settings_.verticalOverflow) return;
    settings_.verticalOverflow = m;
    Invalidate();
}

void Text::SetLineSpacing(float s) {
    if (s == settings_.lineSpacing) return;
    settings_.lineSpacing = s;
    Invalidate();
}

void Text::SetRichText(bool on) {
    if (on == settings_.richText) return;
    settings_.richText = on;
    Invalidate();
}

void Text::SetBestFit(bool on, float minSize, float maxSize) {
    if (on == settings_.bestFit && minSize == settings_.minSize && maxSize == settings_.maxSize) return;
    settings_.bestFit = on;
    settings_.minSize = minSize;
    settings_.maxSize = maxSize;
    Invalidate();
}

float Text::fontSizeUsed() {
    return layout().fontSize;
}

void Text::SetMaxVisibleCharacters(int count) {
    if (count == maxVisible_) return;
    maxVisible_ = count;
    // A stale layout gets the new limit when EnsureLayout next rebuilds it. A current one only has
    // its visibility flags redone, so moved corners and edited colours survive.
    if (!dirty_) ApplyVisibility();
}

FontFamily* Text::family() {
    // The flag, not the pointer, records that the lookup was made, so a null result is also kept
    // until SetFont instead of being loaded again for every layout.
    if (!familyResolved_) {
        family_ = FontFamily::Load(fontName_);
        familyResolved_ = true;
    }
    return family_.get();
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

void Text::EnsureLayout() {
    Vec2 size = rectTransform() ? rectTransform()->size() : Vec2{};
    float ppu = pixelsPerUnit();
    // Nothing marks the cache dirty when the rectangle is resized or the canvas scale changes, so
    // both are compared with the values of the last layout.
    if (!dirty_ && size == laidOutSize_ && ppu == laidOutPpu_) {
        if (color() != laidOutColor_) {
            // Only the colour changed: recolour the characters that use the text's own colour.
            laidOutColor_ = color();
            settings_.color = color();
            for (size_t i = 0; i < layout_.glyphs.size(); ++i)
                if (!layout_.placements[i].ownColor) layout_.glyphs[i].color = color();
            // Text in one colour is drawn tinted: only baked <color> text needs new pixels.
            if (layout_.hasColorSpans) ++version_;
        }
        return;
    }
    dirty_ = false;
    // The rebuild below overwrites the glyphs, and any edits with them.
    edited_ = false;
    ++layoutCount_;
    laidOutSize_ = size;
    laidOutPpu_ = ppu;
    laidOutColor_ = color();
    settings_.color = color();
    Rect rect = rectTransform() ? rectTransform()->rect() : Rect{};
    if (FontFamily* f = family()) {
        TextLayout::Run(text_, settings_, *f, rect, ppu, layout_);
    } else {
        // Without a font there are no glyphs. ApplyVisibility still raises the version, so what
        // was drawn before counts as stale.
        layout_ = TextLayoutResult{};
    }
    ApplyVisibility();
}

void Text::ApplyVisibility() {
    // Visibility is worked out afresh rather than only taken away, so raising the limit brings
    // characters back. A limit of 3 hides index 3 and up, and a negative one hides nothing. Spaces
    // and truncated characters have no font in their placement and stay hidden in either case.
    for (auto& g : layout_.glyphs)
        if (maxVisible_ >= 0 && g.index >= maxVisible_)
            g.isVisible = false;
        else
            g.isVisible = layout_.placements[static_cast<size_t>(g.index)].font != nullptr;
    ++version_;
}

const TextLayoutResult& Text::layout() {
    EnsureLayout();
    return layout_;
}

int Text::characterCount() {
    return static_cast<int>(layout().glyphs.size());
}

int Text::lineCount() {
    return layout().lineCount;
}

float Text::preferredWidth() {
    FontFamily* f = family();
    if (!f) return 0;
    TextLayoutSettings s = settings_;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Truncation must be off as well: the width is measured over the kept lines only, so a cut
    // line could hide the widest one.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult r;
    TextLayout::Run(text_, s, *f, rectTransform() ? rectTransform()->rect() : Rect{}, pixelsPerUnit(), r);
    return r.width;
}

float Text::preferredHeight() {
    FontFamily* f = family();
    if (!f) return 0;
    // Wrapping stays as set, so this is the height needed at the rectangle's present width, with
    // lines past its bottom counted in.
    TextLayoutSettings s = settings_;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult r;
    TextLayout::Run(text_, s, *f, rectTransform() ? rectTransform()->rect() : Rect{}, pixelsPerUnit(), r);
    return r.height;
}

const std::vector<TextGlyph>& Text::glyphs() {
    return layout().glyphs;
}

std::vector<TextGlyph>& Text::EditGlyphs() {
    EnsureLayout();
    edited_ = true;
    // The version rises when the glyphs are handed out, before the caller writes to them. A caller
    // that holds on to the reference must call this again for later edits to be noticed.
    ++version_;
    return layout_.glyphs;
}

void Text::ForceMeshUpdate() {
    // Forces the full path in EnsureLayout even when no input has changed.
    dirty_ = true;
    EnsureLayout();
}

void Text::Paint(CanvasPainter& painter, const DrawState& state) {
    painter.DrawText(*this, state);
}

}  // namespace engine
