#pragma once
// Draws the current engine's canvases into an SDL renderer: the clear colour of the main camera, then
// every canvas by sorting order, each in hierarchy order. Both backends use it: the window over its
// hardware (or software) renderer, the headless backend over a software renderer into a surface.
// The SDL renderer is borrowed; it must outlive this object. Sprite and text copies are cached per
// renderer (see internal/TextureCache.h).

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    size_t cachedTextures = 0;
    size_t cachedTexts = 0;
    int64_t cachedBytes = 0;  // pixel bytes of every cached texture, sprites and texts
};

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame (without presenting it).
    void Draw();
    // Writes what was drawn last as PNG; false with one error line on failure.
    bool SavePNG(const std::string& path);
    int width() const;
    int height() const;
    RenderStats stats() const;
    SDL_Renderer* sdl() const { return target_; }

  private:
    struct Impl;
    SDL_Renderer* target_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
