/*
 * Registers the loaders that turn image and font files into Texture, Sprite and FontFamily
 * resources.
 */
#include "engine/render/RenderAssets.h"

#include <mutex>

#include "engine/core/Resources.h"
#include "engine/render/FontFamily.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

void RenderAssets::RegisterLoaders() {
    static std::once_flag once;
    // FontFamily::Load comes through here on each call, so repeats must register nothing; a
    // concurrent first caller waits until registration is done.
    std::call_once(once, [] {
        std::vector<std::string> images{".png", ".jpg", ".jpeg", ".bmp"};
        Resources::RegisterLoader<Texture>(images,
                                           [](const std::string& path) { return Texture::LoadFile(path); });
        Resources::RegisterLoader<Sprite>(images, [](const std::string& path) -> std::shared_ptr<Sprite> {
            // The sprite gets a texture of its own straight from the file, and an image that fails
            // to load gives null.
            auto texture = Texture::LoadFile(path);
            return texture ? std::make_shared<Sprite>(texture) : nullptr;
        });
        Resources::RegisterLoader<FontFamily>(
            {".ttf", ".otf", ".json"}, [](const std::string& path) { return FontFamily::FromFile(path); });
    });
}

}  // namespace engine
