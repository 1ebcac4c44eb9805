/*
 * Turns the canvases collected for the current engine into SDL drawing. Draw clears the output to
 * black, fills the game's view with the main camera's colour, then paints each canvas batch
 * through the shared painter, with transforms and clips converted to output pixels. The debug
 * overlay goes on last, inside the same viewport. SavePNG reads back whatever the target holds, so
 * it must follow a Draw, and it relies on Draw having reset the viewport to the whole output.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/OverlayPainter.h"
#include "engine/render/internal/SdlPainter.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

struct Renderer::Impl {
    explicit Impl(SDL_Renderer* r) : painter(r) {}
    render::SdlPainter painter;
    // Clips of the batch being drawn, converted to output pixels and kept at the same indices as
    // in the collected frame. Both vectors live here rather than in Draw, so their storage is
    // reused between batches and frames.
    std::vector<Rect> clips;
    std::vector<ConvexPolygon> clipShapes;
};

Renderer::Renderer(SDL_Renderer* target) : target_(target), impl_(std::make_unique<Impl>(target)) {
    RenderAssets::RegisterLoaders();
}

Renderer::~Renderer() = default;

// Asks SDL on each call rather than keeping a copy, so a resized output is seen at once.
int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    return h;
}

RenderStats Renderer::stats() const {
    return {impl_->painter.drawCalls(), impl_->painter.textures().size(), impl_->painter.texts().size(),
            impl_->painter.textures().bytes() + impl_->painter.texts().bytes()};
}

void Renderer::Draw() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target_, &outW, &outH);
    Engine* engine = Engine::CurrentOrNull();
    Camera* main = engine ? Camera::main() : nullptr;
    Color bg = main ? main->backgroundColor() : Color::Black();
    // The viewport and clip rectangle are SDL state that outlives a frame, so each frame starts by
    // dropping both.
    SDL_RenderSetViewport(target_, nullptr);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // Black bars where the output is wider or taller than the game's view, the camera's colour in it.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    ScreenView v = engine ? Screen::view() : ScreenView{0, 0, outW, outH};
    // The backend sets the screen from this output; a renderer drawn before that fills it all.
    if (engine && (Screen::outputWidth() != outW || Screen::outputHeight() != outH)) v = {0, 0, outW, outH};
    SDL_Rect viewport{v.x, v.y, v.width, v.height};
    SDL_RenderSetViewport(target_, &viewport);
    SDL_SetRenderDrawColor(target_, static_cast<Uint8>(bg.r * 255 + 0.5f),
                           static_cast<Uint8>(bg.g * 255 + 0.5f), static_cast<Uint8>(bg.b * 255 + 0.5f), 255);
    // A filled rectangle stays within the viewport, while SDL_RenderClear ignores it and would
    // paint over the bars. Its origin is 0, 0 because SDL draws relative to the viewport.
    SDL_Rect all{0, 0, v.width, v.height};
    SDL_RenderFillRect(target_, &all);
    const int w = v.width, h = v.height;
    // Without an engine there are no canvases to collect, and an empty view has no pixels to scale
    // to. The early exit still resets the viewport for read-backs.
    if (!engine || w <= 0 || h <= 0) {
        SDL_RenderSetViewport(target_, nullptr);
        return;
    }

    auto& painter = impl_->painter;
    painter.BeginFrame();
    const CanvasFrame& frame = CanvasSystem::Get().Collect();
    for (const CanvasBatch& batch : frame.batches) {
        // World to output pixels (origin top-left, y down) for this canvas's view.
        View view = View::Of(batch.canvas->rootCanvas()->worldCamera());
        // Pixels per world unit on each axis; the full view is twice the half extent.
        float sx = static_cast<float>(w) / (2 * view.halfExtent.x),
              sy = static_cast<float>(h) / (2 * view.halfExtent.y);
        // The negative y scale turns world y-up into pixel y-down. With a view centred on 0, 0,
        // half extents 270 x 585 and a 540 x 1170 view, both scales are 1 and the offsets are 270
        // and 585, so world (-270, 585) lands on pixel (0, 0).
        Affine worldToPixels{sx,
                             0,
                             0,
                             -sy,
                             -(view.center.x - view.halfExtent.x) * sx,
                             (view.center.y + view.halfExtent.y) * sy};
        // Rebuilt for each canvas, since each may have its own camera and so its own mapping.
        impl_->clips.clear();
        for (const Rect& c : frame.clips) {
            // Flipping y makes the world minimum the larger pixel y, so the corners are sorted
            // again before building the rectangle.
            Vec2 a = worldToPixels.Apply(c.min()), b = worldToPixels.Apply(c.max());
            impl_->clips.push_back(
                Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
        }
        impl_->clipShapes.clear();
        for (const ConvexPolygon& s : frame.clipShapes)
            impl_->clipShapes.push_back(s.Transformed(worldToPixels));
        for (const CanvasItem& item : batch.items) {
            if (!item.draw) continue;
            // Local points go to world first and then to pixels. A negative clip index means
            // unclipped. The state points into the clip vectors, which must not change until Paint
            // returns.
            DrawState state{worldToPixels * item.graphic->transform()->LocalToWorld(), item.alpha,
                            item.clip >= 0 ? &impl_->clips[static_cast<size_t>(item.clip)] : nullptr};
            // A shape with no points leaves the rectangle as the only clip. The index is shared,
            // so clipShapes needs an entry for each clip.
            if (item.clip >= 0 && impl_->clipShapes[static_cast<size_t>(item.clip)].count > 0)
                state.clipShape = &impl_->clipShapes[static_cast<size_t>(item.clip)];
            item.graphic->Paint(painter, state);
        }
    }
    painter.EndFrame();
    // Painted after the canvases so it lies on top, and before the viewport reset so its
    // coordinates stay relative to the game's view.
    render::PaintOverlay(target_, DebugOverlay::Collect());
    // Read-backs (screenshots) take the whole output.
    SDL_RenderSetViewport(target_, nullptr);
}

bool Renderer::SavePNG(const std::string& path) {
    int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (ok) {
        // The frame is opaque; whatever the renderer left in the alpha channel is not part of it.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        for (int y = 0; y < h; ++y) {
            // The pitch is in bytes and may exceed w * 4, so each row is found by byte offset
            // before being read as pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
        }
        ok = IMG_SavePNG(s, path.c_str()) == 0;
    }
    if (!ok) Log::Error("Renderer: cannot write the screenshot '{}': {}", path, SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
