#pragma once
// The canvas painter over an SDL_Renderer: images through the sized-texture cache (1:1 copies where
// the graphic is axis-aligned, triangles where it is rotated or radially filled), text through the
// text cache, meshes as triangles. Used by Renderer for both the window and the headless backend.

#include <SDL.h>

#include <vector>

#include "engine/render/CanvasPainter.h"
#include "engine/render/internal/TextCache.h"
#include "engine/render/internal/TextureCache.h"

namespace engine::render {

// A rectangle mapped to output pixels: P(u, v) = topLeft + (topRight - topLeft) u + (bottomLeft - topLeft) v.
struct PixelQuad {
    Vec2 topLeft, topRight, bottomLeft;
    bool axisAligned = false;
    Vec2 At(float u, float v) const {
        return topLeft + (topRight - topLeft) * u + (bottomLeft - topLeft) * v;
    }
    float width() const { return (topRight - topLeft).Length(); }
    float height() const { return (bottomLeft - topLeft).Length(); }
    static PixelQuad Of(const Affine& localToPixels, const Rect& local);
};

class SdlPainter final : public CanvasPainter {
  public:
    explicit SdlPainter(SDL_Renderer* renderer)
        : renderer_(renderer), textures_(renderer), texts_(renderer) {}

    void BeginFrame();
    void EndFrame();

    void DrawImage(const Image& image, const DrawState& state) override;
    void DrawText(Text& text, const DrawState& state) override;
    void DrawMesh(const UIMesh& mesh, const Texture* texture, const DrawState& state) override;

    int drawCalls() const { return drawCalls_; }
    const TextureCache& textures() const { return textures_; }
    const TextCache& texts() const { return texts_; }

  private:
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    void SetClip(const Rect* clip);
    // Sets the state's clip; false when its shape lets nothing show.
    bool ApplyClip(const DrawState& state);
    void DrawPart(CachedTexture tex, const PixelQuad& q, Uv uv, Color color);
    // A sliced sprite from its own-size copy: corners kept, edges and middle stretched.
    void DrawNinePatch(CachedTexture tex, const PixelQuad& q, SpriteBorder border, SliceBorders slice,
                       Color color);
    void DrawRadial(CachedTexture tex, const PixelQuad& q, const Image& image, Color color);
    void DrawGlyphs(Text& text, const DrawState& state, Color tint);
    void Triangles(SDL_Texture* tex, const SDL_Vertex* vertices, int count, const int* indices,
                   int indexCount);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    bool clipOn_ = false;
    // The rotated clip shape of the graphic being drawn: every draw then goes through triangles cut to it.
    const ConvexPolygon* shape_ = nullptr;
    std::vector<SDL_Vertex> clipped_, polygon_, scratch_;
    std::vector<int> clippedIndices_;
    SDL_Rect clip_{};
    int drawCalls_ = 0;
};

}  // namespace engine::render
