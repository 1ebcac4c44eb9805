#include "game/Scripts/Runtime/DataAssets/ElementArt.h"

#include "engine/core/Resources.h"

namespace Tolvarin::Runtime::DataAssets {

std::shared_ptr<ElementImage> ElementArt::LoadImage(const std::string& name) {
    if (auto image = engine::Resources::Load<ElementImage>(name)) return image;
    if (auto sprite = engine::Sprite::Load(name))
        return std::make_shared<ElementImage>(ElementImage{name, sprite});
    return nullptr;
}

std::shared_ptr<engine::AudioClip> ElementArt::LoadClip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>(name);
}

}  // namespace Tolvarin::Runtime::DataAssets
