#pragma once
// GPU-side (or software-renderer-side) copies of sprites at the exact pixel sizes they are drawn at.
// The software renderer scales on every draw, which costs about ten times a plain blit, so a sprite is
// resampled once per size and then copied 1:1. Resampling is budgeted per frame: past the budget
// (sizes changing every frame, as in a scale tween) a draw falls back to scaling the sprite's own-size
// copy. Entries unused for a while are dropped, and past a byte budget the least recently used go
// first, so scrolling through hundreds of icons keeps memory flat.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace engine {
class Texture;
}

namespace engine::render {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    explicit operator bool() const { return texture != nullptr; }
};

// Pixel sizes of a sliced sprite's borders at the drawn size.
struct SliceBorders {
    int left = 0, bottom = 0, right = 0, top = 0;
};

// A radial fill: the part shown, from the start direction (degrees, 0 = right, counter-clockwise).
struct RadialFill {
    float amount = 1;
    float startDegrees = 90;
    bool clockwise = true;
    bool operator==(const RadialFill&) const = default;
};

// Makes a blend-mode texture from ARGB pixels; null on failure.
SDL_Texture* UploadTexture(SDL_Renderer* renderer, const uint32_t* pixels, int width, int height);

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite resampled to width x height (sliced when `slice` is given; white keeps only the
    // shape); falls back to Native when the frame's budget is spent.
    CachedTexture Sized(const Sprite& sprite, int width, int height, bool white, const SliceBorders* slice);
    CachedTexture Native(const Sprite& sprite, bool white);
    // A whole texture at its own size (meshes).
    CachedTexture Native(const Texture& texture);
    // The sized sprite cut to a radial fill, with a smooth edge. One copy per sprite and size is kept
    // and remade when the fill changes, so an animated fill holds a single texture.
    CachedTexture Radial(const Sprite& sprite, int width, int height, bool white, const RadialFill& fill);

    void BeginFrame();
    void EndFrame();
    size_t size() const { return entries_.size() + radials_.size(); }
    // Pixel bytes of every texture kept.
    int64_t bytes() const { return bytes_; }
    int64_t resampledThisFrame() const { return spent_; }

    // Source pixels plus destination pixels a frame may resample.
    static constexpr int64_t kFrameBudget = 4'000'000;
    // Pixel bytes kept past a frame; textures used in the frame are never dropped for it.
    static constexpr int64_t kByteBudget = 8ll << 20;

  private:
    struct Key {
        uint64_t texture;
        uint32_t version;
        int rx, ry, rw, rh;  // the sprite's rectangle in the texture
        int width, height;   // -1: native size
        bool white;
        SliceBorders slice;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        CachedTexture texture;
        int64_t lastUsed = 0;
    };
    CachedTexture Find(const Key& key);
    CachedTexture Make(const Texture& texture, SpriteBorder border, const Key& key);
    void Drop(CachedTexture& texture);
    void TrimToBudget();

    SDL_Renderer* renderer_;
    struct RadialEntry {
        RadialFill fill;
        Entry entry;
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, RadialEntry, KeyHash> radials_;
    int64_t frame_ = 0;
    int64_t spent_ = 0;
    int64_t bytes_ = 0;
};

}  // namespace engine::render
