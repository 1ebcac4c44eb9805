#pragma once
// A software-rendered frame in memory: an SDL surface with SDL's software renderer on it, and a
// Renderer that draws the canvases into it. The headless backend, the tests and the benchmarks draw
// here; pixels can be read back or saved as PNG.

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Renderer;
class Texture;

class OffscreenTarget {
  public:
    // A failure to make the surface is logged; valid() tells.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // A new size drops everything the renderer had cached.
    void Resize(int width, int height);
    Renderer& renderer() { return *renderer_; }

    // The drawn pixel at (x, y), row 0 at the top; clear outside the frame.
    Color ReadPixel(int x, int y);
    // A copy of the whole frame.
    std::shared_ptr<Texture> Capture();

  private:
    void Create();
    void Release();

    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
