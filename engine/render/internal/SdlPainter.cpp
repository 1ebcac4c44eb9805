/*
 * Turns canvas images, labels and meshes into SDL render calls, preferring pixel-exact copies and
 * falling back to triangles when a graphic is turned or cut by a clip shape. A public draw first
 * drops what cannot show, then runs ApplyClip, which sets the renderer's rectangular clip and
 * leaves shape_ for the helpers to read. Image and mesh textures come from textures_, text from
 * texts_, and drawing ends in SDL_RenderCopy, SDL_RenderFillRect or Triangles, which count into
 * drawCalls_. Draws belong between BeginFrame and EndFrame, since these reset the clip and step
 * both caches.
 */
#include "engine/render/internal/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace engine::render {
namespace {

// Halves round away from zero: 50.5 gives 51 and -0.5 gives -1.
int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Clamping first keeps out-of-range colours from wrapping in the cast: 1.2 becomes 255, not 50.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_Vertex Vertex(Vec2 p, Color c, float u, float v) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdl(c), SDL_FPoint{u, v}};
}

// The vertex a fraction t of the way from a to b: position, colour and texture coordinates.
SDL_Vertex MixVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    // Rounds each channel to nearest; t between 0 and 1 keeps the result within the two byte
    // values.
    auto byte = [&](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(mix(x, y))); };
    return SDL_Vertex{SDL_FPoint{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                      SDL_Color{byte(a.color.r, b.color.r), byte(a.color.g, b.color.g),
                                byte(a.color.b, b.color.b), byte(a.color.a, b.color.a)},
                      SDL_FPoint{mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// The part of a filled image that shows, as texture coordinates (v down).
void FilledPart(const Image& image, float& u0, float& v0, float& u1, float& v1) {
    // Only the edge that moves is written, so the caller must pass in the full 0..1 range. With a
    // fill of 0.25, horizontal origin 1 shows u 0.75..1 and vertical origin 1 shows v 0..0.25, the
    // top quarter. A radial method changes nothing.
    float a = image.fillAmount();
    if (image.fillMethod() == FillMethod::Horizontal) {
        if (image.fillOrigin() == 1)
            u0 = 1 - a;
        else
            u1 = a;
    } else if (image.fillMethod() == FillMethod::Vertical) {
        if (image.fillOrigin() == 1)
            v1 = a;
        else
            v0 = 1 - a;
    }
}

// Where a radial fill starts, by fill origin: bottom, right, top, left (degrees, 0 = right, y up).
float RadialStart(FillOrigin origin) {
    static const float kStart[4] = {-90, 0, 90, 180};
    return kStart[std::clamp(origin, 0, 3)];
}

// The boundary point of the unit square (y up, centre 0.5) in direction `degrees`.
Vec2 SquarePoint(float degrees) {
    // Dividing by the larger component stretches the unit vector until it touches an edge: 45
    // degrees gives the corner (1, 1), and 30 degrees gives about (1, 0.79).
    float r = degrees * kDeg2Rad;
    Vec2 d{std::cos(r), std::sin(r)};
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

}  // namespace

PixelQuad PixelQuad::Of(const Affine& m, const Rect& r) {
    PixelQuad q{m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMin(), r.yMin()})};
    // The tolerance for b and c follows the matrix scale, so a large zoom does not turn rounding
    // noise into a rotation.
    float scale = std::fabs(m.a) + std::fabs(m.d) + 1e-12f;
    q.axisAligned = std::fabs(m.b) < 1e-5f * scale && std::fabs(m.c) < 1e-5f * scale && m.a > 0 && m.d < 0;
    return q;
}

// Resets the renderer's clip whatever clipOn_ says, so the remembered state and the renderer agree
// before SetClip starts skipping repeated calls.
void SdlPainter::BeginFrame() {
    drawCalls_ = 0;
    clipOn_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.BeginFrame();
    texts_.BeginFrame();
}

// shape_ is borrowed from a DrawState, so it is cleared here rather than kept past the frame. The
// caches come last, as their EndFrame may destroy textures.
void SdlPainter::EndFrame() {
    SetClip(nullptr);
    shape_ = nullptr;
    textures_.EndFrame();
    texts_.EndFrame();
}

// Null turns clipping off. Otherwise the rectangle grows outward to whole pixels, so partly
// covered edge pixels still show: 10.2..20.5 becomes 10..21, a width of 11.
void SdlPainter::SetClip(const Rect* clip) {
    if (!clip) {
        if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        return;
    }
    int x0 = static_cast<int>(std::floor(clip->xMin())), y0 = static_cast<int>(std::floor(clip->yMin()));
    int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    // An inverted rectangle becomes zero-sized instead of getting a negative width or height.
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Neighbouring graphics often share a clip, so an unchanged one costs no SDL call.
    if (clipOn_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    clip_ = r;
    clipOn_ = true;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

// Must run before DrawPart, Triangles or DrawGlyphs, because they read shape_ from here; skipping
// it would cut a graphic with the previous one's shape.
bool SdlPainter::ApplyClip(const DrawState& state) {
    SetClip(state.clip);
    shape_ = state.clipShape;
    return !shape_ || !shape_->empty();
}

// Shared end point for everything drawn as triangles. Positions are relative to the viewport,
// which is why the target rectangle starts at 0, 0.
void SdlPainter::Triangles(SDL_Texture* tex, const SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount) {
    auto pos = [](const SDL_Vertex& v) { return Vec2{v.position.x, v.position.y}; };
    // SDL's software renderer (2.26) goes out of bounds on triangles reaching past its target, so
    // those are cut to the target here, like the turned clip shapes it cannot clip to.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const Rect target = Rect::MinMax(0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h));
    bool reachesOut = false;
    for (int i = 0; i < count && !reachesOut; ++i) reachesOut = !target.Contains(pos(vertices[i]));
    // Without a shape and with all vertices on the target, the caller's arrays go to SDL untouched
    // and the clipping cost is avoided.
    if (shape_ || reachesOut) {
        const ConvexPolygon bounds = ConvexPolygon::FromRect(target);
        // Intersecting with the target first means one clipping pass per triangle handles both the
        // shape and the target's edges.
        const ConvexPolygon clip = shape_ ? shape_->Intersect(bounds) : bounds;
        clipped_.clear();
        clippedIndices_.clear();
        // Each triangle is cut on its own and its vertices are appended without sharing, since cut
        // edges create new vertices that the input indices do not know.
        for (int i = 0; i + 2 < indexCount; i += 3) {
            polygon_.assign({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
            ClipToConvex(clip, polygon_, scratch_, pos, MixVertex);
            // Indices of this polygon are offset by what earlier triangles have already put into
            // clipped_.
            int base = static_cast<int>(clipped_.size());
            clipped_.insert(clipped_.end(), polygon_.begin(), polygon_.end());
            // The cut polygon stays convex, so a fan from its first vertex covers it: five corners
            // give (0,1,2), (0,2,3), (0,3,4). Fewer than three corners add nothing.
            for (int k = 1; k + 1 < static_cast<int>(polygon_.size()); ++k)
                clippedIndices_.insert(clippedIndices_.end(), {base, base + k, base + k + 1});
        }
        // Every triangle was cut away, so there is no draw to issue or count.
        if (clippedIndices_.empty()) return;
        // From here the arguments point into the member buffers, which are reused to save
        // allocations and hold their contents only until the next call.
        vertices = clipped_.data();
        count = static_cast<int>(clipped_.size());
        indices = clippedIndices_.data();
        indexCount = static_cast<int>(clippedIndices_.size());
    }
    if (tex) {
        // Vertex colours carry the tint; the texture's own modulation stays neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        // Untextured geometry uses the renderer's blend mode, and DrawPart may have left it at
        // NONE after an opaque fill; without this a translucent mesh would overwrite its
        // background.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, tex, vertices, count, indices, indexCount);
    ++drawCalls_;
}

void SdlPainter::DrawNinePatch(CachedTexture tex, const PixelQuad& q, SpriteBorder border, SliceBorders slice,
                               Color color) {
    // Edges are rounded as DrawPart rounds them, so the panel covers the same pixels whichever
    // path draws it.
    const int x0 = Round(q.topLeft.x), x3 = Round(q.topRight.x), y0 = Round(q.topLeft.y),
              y3 = Round(q.bottomLeft.y);
    // Columns and rows of the destination and of the texture (y grows downward in both).
    const int dx[4] = {x0, x0 + slice.left, x3 - slice.right, x3};
    const int dy[4] = {y0, y0 + slice.top, y3 - slice.bottom, y3};
    // Source borders are in the copy's own pixels while slice holds their size on screen. A
    // 10-pixel border drawn at 20 keeps its corner undistorted when both axes scale alike.
    const int sx[4] = {0, Round(border.left), tex.width - Round(border.right), tex.width};
    const int sy[4] = {0, Round(border.top), tex.height - Round(border.bottom), tex.height};
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex.texture, c.a);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A missing border gives a zero-width band, and borders that meet leave no middle;
            // neither has anything to copy.
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
            ++drawCalls_;
        }
}

// Draws the uv part of the quad, with or without a texture. The copy path needs an upright quad
// and no shape; everything else becomes two triangles.
void SdlPainter::DrawPart(CachedTexture tex, const PixelQuad& q, Uv uv, Color color) {
    if (q.axisAligned && !shape_) {
        // Whole pixels on both edges keep the copy 1:1 with a texture made at this size.
        int x0 = Round(q.topLeft.x), x1 = Round(q.topRight.x), y0 = Round(q.topLeft.y),
            y1 = Round(q.bottomLeft.y);
        int w = x1 - x0, h = y1 - y0;
        // Both ends of the part are measured from x0 and rounded as edges, so its size is a
        // difference of whole pixels. For x0 = 10, w = 101 and u 0..0.5 the copy covers 10..61; a
        // 101-pixel texture gives the matching 51 source pixels, so nothing is resampled.
        SDL_Rect dst{x0 + Round(uv.u0 * w), y0 + Round(uv.v0 * h), 0, 0};
        dst.w = x0 + Round(uv.u1 * w) - dst.x;
        dst.h = y0 + Round(uv.v1 * h) - dst.y;
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_Color c = ToSdl(color);
        if (!tex) {
            // At full alpha blending would give the same pixels, so the opaque fill skips it.
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &dst);
            ++drawCalls_;
            return;
        }
        SDL_Rect src{Round(uv.u0 * tex.width), Round(uv.v0 * tex.height), 0, 0};
        src.w = std::max(1, Round(uv.u1 * tex.width) - src.x);
        src.h = std::max(1, Round(uv.v1 * tex.height) - src.y);
        SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex.texture, c.a);
        SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
        ++drawCalls_;
        return;
    }
    // Corners run top left, top right, bottom right, bottom left, and the index list splits the
    // quad along the diagonal between the first and third.
    SDL_Vertex v[4] = {
        Vertex(q.At(uv.u0, uv.v0), color, uv.u0, uv.v0), Vertex(q.At(uv.u1, uv.v0), color, uv.u1, uv.v0),
        Vertex(q.At(uv.u1, uv.v1), color, uv.u1, uv.v1), Vertex(q.At(uv.u0, uv.v1), color, uv.u0, uv.v1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Triangles(tex.texture, v, 4, idx, 6);
}

// Builds a fan from the centre through points on the quad's edge. It serves radial images with no
// texture and turned ones; upright textured ones take the Radial copy in DrawImage.
void SdlPainter::DrawRadial(CachedTexture tex, const PixelQuad& q, const Image& image, Color color) {
    float start = RadialStart(image.fillOrigin());
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
    float sweep = 360 * image.fillAmount() * (image.fillClockwise() ? -1.0f : 1.0f);
    // Points along the square's edge: the start, every corner passed, the end.
    std::vector<float> angles{start};
    float end = start + sweep;
    // The square's corners lie at 45 degrees plus multiples of 90. Starts are -90..180 and sweeps
    // reach 360 either way, so ends fall in -450..540 and this range includes each corner a sweep
    // can pass.
    for (float corner = -405; corner <= 675; corner += 90) {
        bool inside = sweep < 0 ? (corner < start && corner > end) : (corner > start && corner < end);
        if (inside) angles.push_back(corner);
    }
    // Corners were found in rising order, but a clockwise sweep needs them falling. A half fill
    // clockwise from the bottom gives -90, -135, -225, -270: bottom middle, bottom left corner,
    // top left corner, top middle. The start is left out of the sort, and the end is appended
    // after it.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
    angles.push_back(end);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto add = [&](Vec2 pointYUp) {
        // Edge points have y up and texture coordinates have v down, hence the flip.
        float u = pointYUp.x, vv = 1 - pointYUp.y;
        v.push_back(Vertex(q.At(u, vv), color, u, vv));
    };
    add({0.5f, 0.5f});
    for (float a : angles) add(SquarePoint(a));
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    Triangles(tex.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Resolves the image type, obtains a texture at the exact pixel size and picks the drawing path.
// The cheap rejections come before ApplyClip and any texture work.
void SdlPainter::DrawImage(const Image& image, const DrawState& state) {
    Color color = image.drawColor();
    color.a *= state.alpha;
    // At or below 1/512 the alpha rounds to byte 0 (255/512 is about 0.498), so the draw could not
    // change a pixel.
    if (color.a <= 1.0f / 512) return;
    Rect local = image.drawRect();
    if (local.width <= 0 || local.height <= 0) return;
    PixelQuad q = PixelQuad::Of(state.localToPixels, local);
    ImageType type = image.type();
    const Sprite* sprite = image.sprite().get();
    bool textured = sprite && sprite->texture();
    // With no texture or no border there is nothing to slice, and the simple path gives the result
    // without border arithmetic.
    if (type == ImageType::Sliced && (!textured || sprite->border().IsZero())) type = ImageType::Simple;
    if (type == ImageType::Filled && image.fillAmount() <= 0) return;
    if (!ApplyClip(state)) return;

    // A full radial fill is just the whole image, so it takes the plain path and avoids a cut
    // seam.
    const bool radial =
        type == ImageType::Filled && image.fillMethod() == FillMethod::Radial360 && image.fillAmount() < 1;
    CachedTexture tex;
    if (textured) {
        // An upright size is the difference of rounded edges, the same as in DrawPart. Edges at
        // 10.4 and 20.6 cover 10..21, so 11 pixels are needed, where rounding the width 10.2 would
        // give 10 and force a rescale.
        int w = q.axisAligned ? Round(q.topRight.x) - Round(q.topLeft.x) : Round(q.width());
        int h = q.axisAligned ? Round(q.bottomLeft.y) - Round(q.topLeft.y) : Round(q.height());
        if (w <= 0 || h <= 0) return;
        SliceBorders slice;
        if (type == ImageType::Sliced) {
            const Canvas* canvas = image.canvas();
            // k turns border texels into local units: at 100 canvas and 50 sprite pixels per unit,
            // an 8-texel border is 16 units. The factors sx and sy then carry that on to output
            // pixels.
            float k = (canvas ? canvas->referencePixelsPerUnit() : 100.0f) / sprite->pixelsPerUnit();
            float sx = q.width() / local.width * k, sy = q.height() / local.height * k;
            SpriteBorder b = sprite->border();
            // Shrinks opposite borders together when they do not fit: 30 + 30 in a 40-pixel width
            // gives a factor of 2/3, so 20 each. The lower bound avoids dividing by zero when both
            // borders are zero.
            float fx = std::min(1.0f, w / std::max(1e-3f, (b.left + b.right) * sx));
            float fy = std::min(1.0f, h / std::max(1e-3f, (b.top + b.bottom) * sy));
            slice = {Round(b.left * sx * fx), Round(b.bottom * sy * fy), Round(b.right * sx * fx),
                     Round(b.top * sy * fy)};
        }
        if (radial && q.axisAligned) {
            // A copy cut with a smooth edge looks better than triangles and still copies 1:1.
            RadialFill fill{image.fillAmount(), RadialStart(image.fillOrigin()), image.fillClockwise()};
            DrawPart(textures_.Radial(*sprite, w, h, image.silhouette(), fill), q, Uv{}, color);
            return;
        }
        tex =
            textures_.Sized(*sprite, w, h, image.silhouette(), type == ImageType::Sliced ? &slice : nullptr);
        // An empty handle would make DrawPart paint a solid rectangle, so a missing texture draws
        // nothing.
        if (!tex) return;
        if (type == ImageType::Sliced && (tex.width != w || tex.height != h) && q.axisAligned && !shape_) {
            // The frame's resampling budget is spent: the sprite's own-size copy came back. Stretched
            // whole it would smear its corners across the panel, so draw it as nine patches.
            DrawNinePatch(tex, q, sprite->border(), slice, color);
            return;
        }
    }
    if (radial) {
        DrawRadial(tex, q, image, color);
        return;
    }
    Uv uv;
    // The texture is made for the full image and only the uv range follows the fill, so an
    // animated linear fill keeps reusing one cached texture.
    if (type == ImageType::Filled) FilledPart(image, uv.u0, uv.v0, uv.u1, uv.v1);
    DrawPart(tex, q, uv, color);
}

// Chooses between three routes: glyph by glyph when glyphs are edited, a plain copy of the
// composite at its laid-out size, or DrawPart when it is scaled, turned or cut by a shape.
void SdlPainter::DrawText(Text& text, const DrawState& state) {
    const TextLayoutResult& layout = text.layout();
    Color tint = text.tint();
    bool baked = layout.hasColorSpans;
    // With colour spans the composite already holds the glyph colours, so only the tint is
    // applied; otherwise it is white and takes the text colour here. Multiplying by the text
    // colour in both cases would apply it twice.
    Color mod = baked ? tint : text.color() * tint;
    mod.a = tint.a * state.alpha * (baked ? 1.0f : text.color().a);
    if (mod.a <= 1.0f / 512 || layout.glyphs.empty()) return;
    if (!ApplyClip(state)) return;
    if (text.glyphsEdited()) {
        DrawGlyphs(text, state, tint);
        return;
    }
    const TextComposite* comp = texts_.Composite(text, layout, baked);
    if (!comp) return;
    float ppu = layout.pixelsPerUnit;
    // The composite box is in layout pixels with y down, while local space has y up, so y is
    // negated. At 2 pixels per unit, a box corner at (4, 6) lies 2 units right of the origin and 3
    // below it.
    Vec2 tl = layout.origin + Vec2{comp->x / ppu, -comp->y / ppu};
    Vec2 br = layout.origin + Vec2{(comp->x + comp->width) / ppu, -(comp->y + comp->height) / ppu};
    PixelQuad q = PixelQuad::Of(state.localToPixels, Rect::MinMax(tl.x, br.y, br.x, tl.y));
    // A size within 0.6 pixel counts as unscaled; stretching by a fraction of a pixel would only
    // blur the text.
    if (!shape_ && q.axisAligned && std::fabs(q.width() - comp->width) < 0.6f &&
        std::fabs(q.height() - comp->height) < 0.6f) {
        // Drawn at the size it was laid out for: a plain copy at a whole-pixel position.
        SDL_Rect dst{Round(q.topLeft.x), Round(q.topLeft.y), comp->width, comp->height};
        SDL_Color c = ToSdl(mod);
        SDL_SetTextureColorMod(comp->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(comp->texture, c.a);
        SDL_RenderCopy(renderer_, comp->texture, nullptr, &dst);
        ++drawCalls_;
        return;
    }
    DrawPart(CachedTexture{comp->texture, comp->width, comp->height}, q, Uv{}, mod);
}

// Relies on DrawText having applied the clip. Glyphs and placements are parallel arrays, so one
// index serves both.
void SdlPainter::DrawGlyphs(Text& text, const DrawState& state, Color tint) {
    const TextLayoutResult& layout = text.layout();
    const Affine& m = state.localToPixels;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const TextGlyph& g = layout.glyphs[i];
        Font* font = layout.placements[i].font;
        if (!g.isVisible || !font) continue;
        // Blank characters such as a space may have no bitmap and come back null.
        SDL_Texture* tex = texts_.Glyph(*font, g.character);
        if (!tex) continue;
        Color c = g.color * tint;
        c.a *= state.alpha;
        // All four corners are transformed separately, so moved, turned or skewed glyphs need no
        // special case. The texture is white, so the vertex colour is the glyph's final colour.
        SDL_Vertex v[4] = {Vertex(m.Apply(g.topLeft), c, 0, 0), Vertex(m.Apply(g.topRight), c, 1, 0),
                           Vertex(m.Apply(g.bottomRight), c, 1, 1), Vertex(m.Apply(g.bottomLeft), c, 0, 1)};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        Triangles(tex, v, 4, idx, 6);
    }
}

void SdlPainter::DrawMesh(const UIMesh& mesh, const Texture* texture, const DrawState& state) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    if (!ApplyClip(state)) return;
    // The texture is copied at its own size, because mesh uv values address the whole texture and
    // its on-screen size is not known here.
    CachedTexture tex = texture ? textures_.Native(*texture) : CachedTexture{};
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.vertices.size());
    for (const UIVertex& u : mesh.vertices) {
        Color c = u.color;
        c.a *= state.alpha;
        Vec2 p = state.localToPixels.Apply(u.position);
        // Untextured triangles on whole pixels: the software rasteriser leaves no seam between two
        // triangles that share an edge, which blending would show as a line across a flat fill.
        if (!texture) p = {std::round(p.x), std::round(p.y)};
        v.push_back(Vertex(p, c, u.uv.x, u.uv.y));
    }
    Triangles(tex.texture, v.data(), static_cast<int>(v.size()), mesh.indices.data(),
              static_cast<int>(mesh.indices.size()));
}

}  // namespace engine::render
