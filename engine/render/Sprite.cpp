/*
 * Builds sprites over a shared texture and loads them by name, registering the loaders before
 * Resources is asked.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Resources.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture.h"

namespace engine {

// A null texture gives an empty rectangle. The pointer is copied, not moved, because the
// rectangle's arguments still read it.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, Rect{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
                           texture ? static_cast<float>(texture->height()) : 0.0f}) {}

// A pixelsPerUnit of 0 or less becomes 100.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
    RenderAssets::RegisterLoaders();
    return Resources::Load<Sprite>(name);
}

std::shared_ptr<Sprite> Sprite::LoadUncached(std::string_view name) {
    RenderAssets::RegisterLoaders();
    return Resources::LoadUncached<Sprite>(name);
}

}  // namespace engine
