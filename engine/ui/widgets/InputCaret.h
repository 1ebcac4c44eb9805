#pragma once
// The caret and selection highlight of an InputField: plain rectangles in the local space of the
// field's text (the field makes this graphic as a child of the text, covering it exactly).

#include "engine/render/CanvasPainter.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class InputCaret final : public Graphic {
  public:
    InputCaret() : Graphic(Color::White(), false) {}

    // Spans on the x axis of the text's local space, over the line from yMin to yMax; empty spans
    // are not drawn.
    void Show(float caretX, float caretWidth, bool caretOn, float selectionFrom, float selectionTo,
              float yMin, float yMax);
    void SetColors(Color caret, Color selection) {
        caretColor_ = caret;
        selectionColor_ = selection;
    }

    void Paint(CanvasPainter& painter, const DrawState& state) override;

  private:
    void AddQuad(float x0, float x1, Color c);

    float caretX_ = 0, caretWidth_ = 0, from_ = 0, to_ = 0, yMin_ = 0, yMax_ = 0;
    bool caretOn_ = false;
    Color caretColor_ = Color::Black(), selectionColor_ = Color::White();
    UIMesh mesh_;
};

}  // namespace engine
