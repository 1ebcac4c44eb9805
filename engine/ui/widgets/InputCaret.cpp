/*
 * Keeps the spans last given to Show and turns them into at most two rectangles at each Paint. The
 * selection is added first, so the caret comes after it in the mesh.
 */
#include "engine/ui/widgets/InputCaret.h"

namespace engine {

void InputCaret::Show(float caretX, float caretWidth, bool caretOn, float selectionFrom, float selectionTo,
                      float yMin, float yMax) {
    caretX_ = caretX;
    caretWidth_ = caretWidth;
    caretOn_ = caretOn;
    from_ = selectionFrom;
    to_ = selectionTo;
    yMin_ = yMin;
    yMax_ = yMax;
}

void InputCaret::AddQuad(float x0, float x1, Color c) {
    // Indices count from the vertices already present: a second quad starts at 4 and adds 4, 5, 6
    // and 4, 6, 7.
    int base = static_cast<int>(mesh_.vertices.size());
    mesh_.vertices.push_back({{x0, yMin_}, {0, 1}, c});
    mesh_.vertices.push_back({{x0, yMax_}, {0, 0}, c});
    mesh_.vertices.push_back({{x1, yMax_}, {1, 0}, c});
    mesh_.vertices.push_back({{x1, yMin_}, {1, 1}, c});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void InputCaret::Paint(CanvasPainter& painter, const DrawState& state) {
    mesh_.vertices.clear();
    mesh_.indices.clear();
    Color tint = drawColor();
    if (to_ > from_) AddQuad(from_, to_, selectionColor_ * tint);
    // The caret is centred on its position: x 10 with width 2 spans 9 to 11.
    if (caretOn_ && caretWidth_ > 0)
        AddQuad(caretX_ - caretWidth_ / 2, caretX_ + caretWidth_ / 2, caretColor_ * tint);
    if (!mesh_.indices.empty()) painter.DrawMesh(mesh_, nullptr, state);
}

}  // namespace engine
