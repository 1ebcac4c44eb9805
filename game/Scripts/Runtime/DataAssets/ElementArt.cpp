/*
 * Loads images and clips by resource name, clips either on the caller's thread or through the
 * shared DecodeWorker.
 */
#include "game/Scripts/Runtime/DataAssets/ElementArt.h"

#include "engine/core/Resources.h"
#include "game/Scripts/Runtime/DataAssets/DecodeWorker.h"

namespace Tolvarin::Runtime::DataAssets {

std::shared_ptr<ElementImage> ElementArt::LoadImage(const std::string& name) {
    // Asked first, so an ElementImage registered under the name wins over a sprite file.
    if (auto image = engine::Resources::Load<ElementImage>(name)) return image;
    // Not kept by Resources: the catalogue's image cache decides how long an image lives.
    if (auto sprite = engine::Sprite::LoadUncached(name))
        return std::make_shared<ElementImage>(ElementImage{name, sprite});
    return nullptr;
}

std::shared_ptr<engine::AudioClip> ElementArt::LoadClip(const std::string& name) {
    return engine::Resources::LoadUncached<engine::AudioClip>(name);
}

ElementArt::PendingClip ElementArt::LoadClipAsync(const std::string& name) {
    // The name is captured by value because the caller's string may be gone when the worker runs
    // the job.
    return DecodeWorker::Shared().Submit([name] { return LoadClip(name); });
}

}  // namespace Tolvarin::Runtime::DataAssets
