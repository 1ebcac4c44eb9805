#pragma once
// Rendered text for the painter. A label whose glyphs are not edited is composed once into a texture
// of its ink (glyph coverage blended in the glyphs' colours, or in white when the label has one colour
// that the draw applies as a tint) and copied 1:1 while its layout stays the same. Edited glyphs are
// drawn one by one from single-glyph textures. Entries unused for a while are dropped, and past a
// byte budget the least recently used go first.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {
class Font;
class Text;
struct TextLayoutResult;
}  // namespace engine

namespace engine::render {

struct TextComposite {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;  // the box's top-left corner in layout pixels
    int width = 0, height = 0;
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when nothing is visible. `baked`: compose the glyphs' own colours.
    const TextComposite* Composite(const Text& text, const TextLayoutResult& layout, bool baked);
    SDL_Texture* Glyph(Font& font, char32_t character);

    void BeginFrame();
    void EndFrame();
    size_t size() const { return composites_.size(); }
    int composedThisFrame() const { return composed_; }
    // Pixel bytes of every texture kept.
    int64_t bytes() const { return bytes_; }

    // Pixel bytes kept past a frame; textures used in the frame are never dropped for it.
    static constexpr int64_t kByteBudget = 4ll << 20;

  private:
    struct Entry {
        uint64_t version = 0;
        bool baked = false;
        bool made = false;
        TextComposite composite;
        int64_t lastUsed = 0;
    };
    struct GlyphKey {
        uint64_t font;
        char32_t character;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphHash {
        size_t operator()(const GlyphKey& k) const {
            return static_cast<size_t>(k.font * 0x9e3779b97f4a7c15ull ^ k.character);
        }
    };
    struct GlyphEntry {
        SDL_Texture* texture = nullptr;
        int64_t bytes = 0;
        int64_t lastUsed = 0;
    };
    void DropComposite(Entry& e);
    void DropGlyph(GlyphEntry& e);
    void TrimToBudget();

    SDL_Renderer* renderer_;
    std::unordered_map<int, Entry> composites_;  // by the Text's instance id
    std::unordered_map<GlyphKey, GlyphEntry, GlyphHash> glyphs_;
    int64_t frame_ = 0;
    int composed_ = 0;
    int64_t bytes_ = 0;
};

}  // namespace engine::render
