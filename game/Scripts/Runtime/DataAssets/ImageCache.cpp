#include "game/Scripts/Runtime/DataAssets/ImageCache.h"

#include "engine/render/Texture.h"

namespace Tolvarin::Runtime::DataAssets {

size_t ImageCache::BytesOf(const ElementImage& image) {
    if (!image.sprite || !image.sprite->texture()) return 0;
    const engine::Texture& texture = *image.sprite->texture();
    return static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
}

std::shared_ptr<ElementImage> ImageCache::Get(const std::string& name) {
    if (auto it = kept_.find(name); it != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.image;
    }
    if (missing_.count(name)) return nullptr;
    std::shared_ptr<ElementImage> image;
    if (auto it = released_.find(name); it != released_.end()) {
        image = it->second.lock();
        released_.erase(it);
    }
    if (!image) image = ElementArt::LoadImage(name);
    if (!image) {
        missing_.insert(name);
        return nullptr;
    }
    Keep(name, image);
    return image;
}

void ImageCache::Keep(const std::string& name, std::shared_ptr<ElementImage> image) {
    uses_.push_front(name);
    const size_t bytes = BytesOf(*image);
    kept_.emplace(name, Kept{std::move(image), bytes, uses_.begin()});
    bytes_ += bytes;
    Trim();
}

void ImageCache::Trim() {
    // The newest image always stays, even when it alone is over the budget.
    while (bytes_ > budget_ && uses_.size() > 1) {
        auto it = kept_.find(uses_.back());
        bytes_ -= it->second.bytes;
        if (it->second.image.use_count() > 1) released_[it->first] = it->second.image;
        kept_.erase(it);
        uses_.pop_back();
    }
    // Forget released images that nobody holds any more.
    if (released_.size() > kept_.size())
        for (auto it = released_.begin(); it != released_.end();)
            it = it->second.expired() ? released_.erase(it) : std::next(it);
}

}  // namespace Tolvarin::Runtime::DataAssets
