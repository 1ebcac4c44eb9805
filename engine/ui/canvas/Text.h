#pragma once
// A text label: UTF-8 text in a font by resource name ("Fonts/UI"), at a size in canvas units, with
// alignment, wrapping and truncation, and a small rich-text subset (see RichText.h). Layout is cached:
// it runs again only when the text, a setting, the rectangle's size or the canvas scale changes.
//
// Effects work on the per-character quads: call EditGlyphs() (after ForceMeshUpdate() to start from a
// fresh layout), move corners or recolour, and the renderer draws the edited quads until the next
// layout. maxVisibleCharacters hides the characters from that index on without a new layout.
//
// Best fit (for names and titles that must fit their box): the size is the largest between
// bestFitMinSize and bestFitMaxSize at which the whole text fits the rectangle, broken only between
// words; fontSize is then not used. fontSizeUsed() tells the size chosen.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/TextLayout.h"

namespace engine {

class FontFamily;

struct TextDef {
    std::string text{};
    std::string font = "Fonts/UI";
    float fontSize = 32;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;
    int maxVisibleCharacters = -1;  // -1: all
    bool raycastTarget = true;
    bool bestFit = false;
    float bestFitMinSize = 10;
    float bestFitMaxSize = 40;
};

class Text : public Graphic {
  public:
    explicit Text(TextDef def = {});

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return fontName_; }
    void SetFont(std::string name);
    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s);
    bool richText() const { return settings_.richText; }
    void SetRichText(bool on);
    int maxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int count);
    bool bestFit() const { return settings_.bestFit; }
    float bestFitMinSize() const { return settings_.minSize; }
    float bestFitMaxSize() const { return settings_.maxSize; }
    void SetBestFit(bool on, float minSize, float maxSize);
    // The base size of the current layout: fontSize, or the one best fit chose.
    float fontSizeUsed();

    // Characters after tags are removed.
    int characterCount();
    // Size of the laid-out block in canvas units (width without wrapping for preferredWidth).
    float preferredWidth();
    float preferredHeight();
    int lineCount();

    const std::vector<TextGlyph>& glyphs();
    std::vector<TextGlyph>& EditGlyphs();
    bool glyphsEdited() const { return edited_; }
    // Lays out now, dropping edits.
    void ForceMeshUpdate();

    // For the renderer: the current layout (made if needed) and a number that changes whenever the
    // glyphs' shapes, places, visibility or baked colours do.
    const TextLayoutResult& layout();
    uint64_t layoutVersion() const { return version_; }
    // How many full layouts this text has made (the cache's effect shows in tests and benchmarks).
    int layoutCount() const { return layoutCount_; }
    // Screen pixels per canvas unit the layout was made for.
    float pixelsPerUnit() const;

    void Paint(CanvasPainter& painter, const DrawState& state) override;

  private:
    void EnsureLayout();
    void Invalidate() { dirty_ = true; }
    void ApplyVisibility();
    FontFamily* family();

    std::string text_;
    std::string fontName_;
    TextLayoutSettings settings_;
    int maxVisible_;
    std::shared_ptr<FontFamily> family_;
    bool familyResolved_ = false;

    TextLayoutResult layout_;
    bool dirty_ = true;
    bool edited_ = false;
    Vec2 laidOutSize_{-1, -1};
    float laidOutPpu_ = 0;
    Color laidOutColor_;
    uint64_t version_ = 1;
    int layoutCount_ = 0;
};

}  // namespace engine
