/*
 * Produces and keeps SDL textures cut from engine textures at the exact pixel size a draw needs.
 * Sized, Native and Radial build a key from texture id, version, source rectangle and target size,
 * look for a stored texture and otherwise compute pixels on the CPU and upload them. spent_ limits
 * how much resampling Sized starts in a frame, and bytes_ tracks what is held. BeginFrame must
 * precede a frame's requests, and EndFrame drops entries by age and by byte budget using their
 * lastUsed stamps.
 */
#include "engine/render/internal/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/Resample.h"

namespace engine::render {
namespace {

constexpr int64_t kEvictAfterFrames = 180;

int64_t BytesOf(const CachedTexture& t) {
    return static_cast<int64_t>(t.width) * t.height * 4;
}

struct IntRect {
    int x, y, w, h;
};

// Rounds the sprite's rectangle to whole texels inside its texture. The far edges are clamped to
// at least the near ones, so sizes are never negative: 10..70 on a 64-wide texture gives x = 10, w
// = 54. The sprite must have a texture; callers check this first.
IntRect SpriteRect(const Sprite& s) {
    const Texture& t = *s.texture();
    Rect r = s.rect();
    int x0 = std::clamp(static_cast<int>(std::lround(r.xMin())), 0, t.width());
    int y0 = std::clamp(static_cast<int>(std::lround(r.yMin())), 0, t.height());
    int x1 = std::clamp(static_cast<int>(std::lround(r.xMax())), x0, t.width());
    int y1 = std::clamp(static_cast<int>(std::lround(r.yMax())), y0, t.height());
    return {x0, y0, x1 - x0, y1 - y0};
}

// How much of a pixel lies inside the filled sector, from its angular distance to the sector's edges
// measured in pixels along its circle (angles in texture space, so the corners sit at 45 degrees).
void CutSector(std::vector<uint32_t>& pixels, int w, int h, const RadialFill& fill) {
    float span = std::fabs(fill.amount) * 360;
    // A full circle has no edges. Going on would still fade the pixels along the start angle,
    // where the distance to an edge is zero.
    if (span >= 360) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres are mapped to -0.5..0.5 with y up, which squeezes the angles of a
            // non-square image to match the triangle fan's.
            float qx = (x + 0.5f) / w - 0.5f, qy = 0.5f - (y + 0.5f) / h;
            float a = std::atan2(qy, qx) * kRad2Deg;
            // Angle travelled from the start in the fill's direction, 0 to 360. Adding 720 keeps
            // fmod's input positive. For a clockwise fill from 90 degrees, a pixel at 0 gives 810,
            // so 90.
            float rel = fill.clockwise ? std::fmod(fill.startDegrees - a + 720, 360.0f)
                                       : std::fmod(a - fill.startDegrees + 720, 360.0f);
            // Degrees to the nearest sector edge, positive inside and negative outside. Outside,
            // the way back to the start counts as well, hence 360 - rel.
            float inside = rel <= span ? std::min(rel, span - rel) : -std::min(rel - span, 360 - rel);
            float radius = Vec2{qx * w, qy * h}.Length();
            // Degrees become an arc length in pixels, and the edge itself gets half coverage. At
            // radius 40, half a degree is about 0.35 pixel: coverage 0.85 inside and 0.15 outside.
            // The ramp is thus one pixel wide at any radius.
            float coverage = std::clamp(0.5f + inside * kDeg2Rad * radius, 0.0f, 1.0f);
            uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
            // Only alpha is scaled; in straight alpha the colour stays as it is.
            uint32_t alpha = static_cast<uint32_t>(std::lround((p >> 24) * coverage));
            p = (alpha << 24) | (p & 0x00ffffffu);
        }
}

// Turns the picture into a white silhouette with its alpha kept, so the draw's tint alone sets the
// colour.
void Whiten(std::vector<uint32_t>& pixels) {
    for (auto& p : pixels) p |= 0x00ffffffu;
}

// Nine-slice: each band of the source goes to its band of the destination; corners keep their
// destination border sizes, edges and centre stretch.
void ComposeSliced(const Texture& t, IntRect src, SpriteBorder border, SliceBorders dst, int w, int h,
                   std::vector<uint32_t>& out) {
    auto clampBorder = [](float v, int limit) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, limit);
    };
    // The left and top borders are served first and the opposite ones get what remains, so bands
    // never overlap in the source: borders 15 and 15 in 20 texels become 15 and 5.
    int sl = clampBorder(border.left, src.w), sr = clampBorder(border.right, src.w - sl);
    int st = clampBorder(border.top, src.h), sb = clampBorder(border.bottom, src.h - st);
    int sx[4] = {src.x, src.x + sl, src.x + src.w - sr, src.x + src.w};
    int sy[4] = {src.y, src.y + st, src.y + src.h - sb, src.y + src.h};
    int dx[4] = {0, dst.left, w - dst.right, w};
    int dy[4] = {0, dst.top, h - dst.bottom, h};
    std::vector<uint32_t> block;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int bw = dx[i + 1] - dx[i], bh = dy[j + 1] - dy[j];
            int srcW = sx[i + 1] - sx[i], srcH = sy[j + 1] - sy[j];
            // Zero borders and squeezed-out middles leave empty bands; their area in out keeps
            // whatever the neighbouring bands write.
            if (bw <= 0 || bh <= 0 || srcW <= 0 || srcH <= 0) continue;
            block.assign(static_cast<size_t>(bw) * bh, 0);
            // Each band is resampled from its own source rectangle into a scratch block, which is
            // then copied row by row because out has a wider stride.
            Resample({t.pixels().data(), t.width(), sx[i], sy[j], srcW, srcH}, block.data(), bw, bh);
            for (int y = 0; y < bh; ++y)
                std::copy_n(&block[static_cast<size_t>(y) * bw], bw,
                            &out[static_cast<size_t>(dy[j] + y) * w + dx[i]]);
        }
}

}  // namespace

// Expects tightly packed ARGB rows. SDL copies the pixels, so the caller may free them afterwards.
// Returns null for an empty size or when creation fails.
SDL_Texture* UploadTexture(SDL_Renderer* renderer, const uint32_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, pixels, width * 4);
    // The pixels carry straight alpha, which is what SDL's blend mode expects. Linear scaling
    // matters only when a copy is not 1:1.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// The version is part of the key, so an edited texture misses its old entries, which then simply
// age out.
bool TextureCache::Key::operator==(const Key& o) const {
    return texture == o.texture && version == o.version && rx == o.rx && ry == o.ry && rw == o.rw &&
           rh == o.rh && width == o.width && height == o.height && white == o.white &&
           slice.left == o.slice.left && slice.bottom == o.slice.bottom && slice.right == o.slice.right &&
           slice.top == o.slice.top;
}

size_t TextureCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.texture * 0x9e3779b97f4a7c15ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
    mix(k.version);
    // Going through uint32_t stops sign extension: a native key's -1 width would otherwise fill
    // the upper half of the packed word. Packing slices to 16 bits may cause collisions, which
    // operator== settles.
    mix((static_cast<uint64_t>(static_cast<uint32_t>(k.rx)) << 32) | static_cast<uint32_t>(k.ry));
    mix((static_cast<uint64_t>(static_cast<uint32_t>(k.rw)) << 32) | static_cast<uint32_t>(k.rh));
    mix((static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32) | static_cast<uint32_t>(k.height));
    mix((static_cast<uint64_t>(k.slice.left & 0xffff) << 48) |
        (static_cast<uint64_t>(k.slice.bottom & 0xffff) << 32) |
        (static_cast<uint64_t>(k.slice.right & 0xffff) << 16) | static_cast<uint64_t>(k.slice.top & 0xffff));
    mix(k.white);
    return static_cast<size_t>(h);
}

// Both maps own their textures, and the renderer has to be alive here.
TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
    for (auto& [key, r] : radials_) SDL_DestroyTexture(r.entry.texture.texture);
}

// The fill is not in the key, so an animated radial image replaces one texture instead of leaving
// a new one behind for each fill amount.
CachedTexture TextureCache::Radial(const Sprite& sprite, int width, int height, bool white,
                                   const RadialFill& fill) {
    if (!sprite.texture() || width <= 0 || height <= 0) return {};
    IntRect r = SpriteRect(sprite);
    if (r.w == 0 || r.h == 0) return {};
    Key key{sprite.texture()->id(), sprite.texture()->version(), r.x, r.y, r.w, r.h, width, height, white,
            SliceBorders{}};
    RadialEntry& e = radials_[key];
    e.entry.lastUsed = frame_;
    if (e.entry.texture && e.fill == fill) return e.entry.texture;
    const Texture& t = *sprite.texture();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    Resample({t.pixels().data(), t.width(), r.x, r.y, r.w, r.h}, pixels.data(), width, height);
    if (white) Whiten(pixels);
    CutSector(pixels, width, height, fill);
    // Radial work is never refused, but it counts against the frame's budget, so later Sized calls
    // may fall back to native copies.
    spent_ += static_cast<int64_t>(r.w) * r.h + static_cast<int64_t>(width) * height;
    // The old texture goes before its handle is overwritten; otherwise it would leak and bytes_
    // would keep counting it.
    if (e.entry.texture) Drop(e.entry.texture);
    e.fill = fill;
    e.entry.texture = CachedTexture{UploadTexture(renderer_, pixels.data(), width, height), width, height};
    if (e.entry.texture) bytes_ += BytesOf(e.entry.texture);
    return e.entry.texture;
}

// Returns the sprite at width x height, or its own-size copy once the frame's budget is spent.
// Callers must therefore read the size from the result rather than assume the one they asked for.
CachedTexture TextureCache::Sized(const Sprite& sprite, int width, int height, bool white,
                                  const SliceBorders* slice) {
    if (!sprite.texture() || width <= 0 || height <= 0) return {};
    IntRect r = SpriteRect(sprite);
    if (r.w == 0 || r.h == 0) return {};
    Key key{
        sprite.texture()->id(),         sprite.texture()->version(), r.x, r.y, r.w, r.h, width, height, white,
        slice ? *slice : SliceBorders{}};
    if (CachedTexture found = Find(key)) return found;
    // Cost counts the pixels read plus the pixels written: 100x100 scaled to 50x50 costs 12,500.
    int64_t cost = static_cast<int64_t>(r.w) * r.h + static_cast<int64_t>(width) * height;
    // The first request of a frame passes whatever its cost, or a sprite larger than the budget
    // would never be made. A refused size is not stored under its key, so a later frame tries
    // again.
    if (spent_ + cost > kFrameBudget && spent_ > 0) return Native(sprite, white);
    spent_ += cost;
    return Make(*sprite.texture(), sprite.border(), key);
}

CachedTexture TextureCache::Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    // Renewing the stamp on each hit protects the entry from this frame's trimming.
    it->second.lastUsed = frame_;
    return it->second.texture;
}

CachedTexture TextureCache::Native(const Sprite& sprite, bool white) {
    if (!sprite.texture()) return {};
    IntRect r = SpriteRect(sprite);
    if (r.w == 0 || r.h == 0) return {};
    // Size -1 marks an own-size copy, so its key cannot match one from Sized, which rejects sizes
    // below 1. This copy is not charged to spent_.
    Key key{sprite.texture()->id(), sprite.texture()->version(), r.x, r.y, r.w, r.h, -1, -1, white,
            SliceBorders{}};
    if (CachedTexture found = Find(key)) return found;
    return Make(*sprite.texture(), {}, key);
}

CachedTexture TextureCache::Native(const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return {};
    // Matches the key of an unwhitened sprite covering the whole texture, so both share one entry.
    Key key{texture.id(), texture.version(), 0, 0, texture.width(), texture.height(), -1, -1,
            false,        SliceBorders{}};
    if (CachedTexture found = Find(key)) return found;
    return Make(texture, {}, key);
}

// Computes, uploads and stores the pixels the key describes. Callers have already looked the key
// up, and the source rectangle must lie within the texture.
CachedTexture TextureCache::Make(const Texture& t, SpriteBorder border, const Key& key) {
    IntRect r{key.rx, key.ry, key.rw, key.rh};
    int w = key.width < 0 ? r.w : key.width, h = key.height < 0 ? r.h : key.height;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0);
    bool sliced = key.slice.left || key.slice.right || key.slice.top || key.slice.bottom;
    if (sliced) {
        ComposeSliced(t, r, border, key.slice, w, h, pixels);
    } else if (w == r.w && h == r.h) {
        for (int y = 0; y < h; ++y)
            std::copy_n(&t.pixels()[static_cast<size_t>(r.y + y) * t.width() + r.x], w,
                        &pixels[static_cast<size_t>(y) * w]);
    } else {
        Resample({t.pixels().data(), t.width(), r.x, r.y, r.w, r.h}, pixels.data(), w, h);
    }
    if (key.white) Whiten(pixels);
    CachedTexture made{UploadTexture(renderer_, pixels.data(), w, h), w, h};
    // A failed upload is not stored, so the next request tries again and bytes_ stays correct.
    if (made) {
        entries_[key] = Entry{made, frame_};
        bytes_ += BytesOf(made);
    }
    return made;
}

void TextureCache::BeginFrame() {
    ++frame_;
    spent_ = 0;
}

// Subtracts using the handle's size, so it must run before the handle is cleared.
void TextureCache::Drop(CachedTexture& texture) {
    bytes_ -= BytesOf(texture);
    SDL_DestroyTexture(texture.texture);
    texture = {};
}

// The byte budget is checked on every call and age only on every 60th frame, so an unused entry
// lasts 181 to 240 frames.
void TextureCache::EndFrame() {
    if (bytes_ > kByteBudget) TrimToBudget();
    if (frame_ % 60 != 0) return;
    for (auto it = radials_.begin(); it != radials_.end();) {
        if (frame_ - it->second.entry.lastUsed > kEvictAfterFrames) {
            Drop(it->second.entry.texture);
            it = radials_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            Drop(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Goes through sized and native copies by age, then radial ones in map order if that was not
// enough. Textures used in the current frame stay even if they alone exceed the budget.
void TextureCache::TrimToBudget() {
    // Oldest use first; what this frame drew stays.
    std::vector<std::pair<int64_t, const Key*>> byUse;
    for (const auto& [key, e] : entries_)
        if (e.lastUsed < frame_) byUse.emplace_back(e.lastUsed, &key);
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastUsed, key] : byUse) {
        if (bytes_ <= kByteBudget) break;
        // The pointer leads to the key inside the map, so it is used for the lookup before its
        // entry is erased and not touched afterwards.
        auto it = entries_.find(*key);
        Drop(it->second.texture);
        entries_.erase(it);
    }
    for (auto it = radials_.begin(); it != radials_.end() && bytes_ > kByteBudget;) {
        if (it->second.entry.lastUsed < frame_) {
            Drop(it->second.entry.texture);
            it = radials_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
