/*
 * Wrap measures the visible glyphs and hands their quads and bounds to WarpGlyphs, which edits the
 * corners in place, using TangentAngle for each turn.
 */
#include "game/Scripts/Utils/WarpText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/TextLayout.h"

void WarpText::Awake() {
    label_ = GetComponent<engine::Text>();
}

float WarpText::TangentAngle(engine::Vec2 tangent) {
    const float length = tangent.Length();
    // Avoids dividing by a length near zero; such a tangent counts as level.
    if (length < 0.00001f) return 0;
    const float degrees = std::acos(std::clamp(tangent.x / length, -1.0f, 1.0f)) * 180 / engine::kPi;
    // acos covers only 0 to 180, so the sign of y picks the half: (1, 1) gives 45 and (1, -1)
    // gives 315. A level tangent stays 0 instead of becoming 360.
    return tangent.y > 0 ? degrees : (degrees == 0 ? 0 : 360 - degrees);
}

void WarpText::WarpGlyphs(std::vector<engine::TextGlyph>& glyphs, const engine::AnimationCurve& curve,
                          float curveScale, float minX, float maxX) {
    const float width = maxX - minX;
    if (!(width > 0)) return;
    for (engine::TextGlyph& g : glyphs) {
        if (!g.isVisible) continue;
        const engine::Vec2 anchor{(g.bottomLeft.x + g.bottomRight.x) / 2,
                                  (g.bottomLeft.y + g.bottomRight.y) / 2};
        const float x0 = (anchor.x - minX) / width;
        // The slope is taken between two close points; on a text 200 units wide they lie 0.02
        // units apart.
        const float x1 = x0 + 0.0001f;
        const float y0 = curve.Evaluate(x0) * curveScale;
        const float y1 = curve.Evaluate(x1) * curveScale;
        const float angle = TangentAngle({x1 * width + minX - anchor.x, y1 - y0}) * engine::kPi / 180;
        const float c = std::cos(angle), s = std::sin(angle);
        for (engine::Vec2* corner : {&g.bottomLeft, &g.topLeft, &g.topRight, &g.bottomRight}) {
            // Corners are turned relative to the anchor and lifted by y0 before the anchor is
            // added back.
            const engine::Vec2 p = *corner - anchor;
            *corner = engine::Vec2{p.x * c - p.y * s, p.x * s + p.y * c + y0} + anchor;
        }
    }
}

void WarpText::Wrap() {
    engine::Text* label = label_.Get();
    if (!label) return;
    label->ForceMeshUpdate();
    if (label->glyphs().empty()) return;
    float minX = 0, maxX = 0;
    bool any = false;
    for (const engine::TextGlyph& g : label->glyphs()) {
        if (!g.isVisible) continue;
        const float left = std::min(g.bottomLeft.x, g.topLeft.x),
                    right = std::max(g.bottomRight.x, g.topRight.x);
        // The first visible glyph seeds the bounds. Starting from 0 would stretch a text spanning
        // 40 to 90 into 0 to 90.
        minX = any ? std::min(minX, left) : left;
        maxX = any ? std::max(maxX, right) : right;
        any = true;
    }
    if (!any || !(maxX > minX)) return;
    WarpGlyphs(label->EditGlyphs(), VertexCurve, CurveScale, minX, maxX);
}
