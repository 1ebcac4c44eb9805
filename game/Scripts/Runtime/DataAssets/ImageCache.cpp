/*
 * Serves element images by name and drawn size from a least-recently-used store, decoding only
 * when no live copy turns up. Get tries the sized copy, then the full image, then a pending
 * prefetch, and loads last; smaller copies are scaled from the full image. kept_ and uses_ hold
 * the same keys and bytes_ is the sum of the kept sizes, so Keep and Trim change all three
 * together. The prefetch job works on its own captured values, and its result enters the maps only
 * through KeepDecoded, on the thread calling the cache.
 */
#include "game/Scripts/Runtime/DataAssets/ImageCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/Texture.h"
#include "game/Scripts/Runtime/DataAssets/DecodeWorker.h"

namespace Tolvarin::Runtime::DataAssets {

size_t ImageCache::BytesOf(const ElementImage& image) {
    if (!image.sprite || !image.sprite->texture()) return 0;
    const engine::Texture& texture = *image.sprite->texture();
    return static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
}

// Doubles from 32 until the drawn size is covered, so 100 gives 128 and 128 stays 128. Doubling
// stops at 16384, so a larger request gets that side.
int ImageCache::KeptSide(int drawnPixels) {
    if (drawnPixels <= 0) return 0;
    int side = 32;
    while (side < drawnPixels && side < (1 << 14)) side *= 2;
    return side;
}

namespace {

// The image scaled down so its longer side is `side`; the image itself when it is no larger.
std::shared_ptr<ElementImage> Shrunk(const std::shared_ptr<ElementImage>& image, int side) {
    const engine::Sprite* sprite = image->sprite.get();
    if (!sprite || !sprite->texture()) return image;
    const engine::Texture& texture = *sprite->texture();
    const int longer = std::max(texture.width(), texture.height());
    if (longer <= side) return image;
    const float scale = static_cast<float>(side) / static_cast<float>(longer);
    // At least one pixel a side: a 1000x2 image shrunk to 32 would otherwise round to a height of
    // 0.
    auto scaled = texture.CopyScaled(std::max(1, static_cast<int>(std::lround(texture.width() * scale))),
                                     std::max(1, static_cast<int>(std::lround(texture.height() * scale))));
    // Pixels per unit shrink by the same factor as the pixels, so the size in units holds: 512
    // pixels at 100 per unit and 128 at 25 are both 5.12 units.
    auto small = std::make_shared<engine::Sprite>(
        scaled, engine::Rect{0, 0, static_cast<float>(scaled->width()), static_cast<float>(scaled->height())},
        engine::SpriteBorder{}, sprite->pixelsPerUnit() * scale);
    return std::make_shared<ElementImage>(ElementImage{image->name, std::move(small)});
}

std::string KeyOf(const std::string& name, int side) {
    return side ? name + "@" + std::to_string(side) : name;
}

}  // namespace

std::shared_ptr<ElementImage> ImageCache::Find(const std::string& key) {
    if (auto it = kept_.find(key); it != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.image;
    }
    // An image dropped by Trim but still held elsewhere is revived here and its bytes count again.
    // The entry is erased before Keep runs, because Trim may insert into released_ and invalidate
    // the iterator.
    auto it = released_.find(key);
    if (it == released_.end()) return nullptr;
    std::shared_ptr<ElementImage> image = it->second.lock();
    released_.erase(it);
    return image ? Keep(key, std::move(image)) : nullptr;
}

std::shared_ptr<ElementImage> ImageCache::Get(const std::string& name, int drawnPixels) {
    const int side = KeptSide(drawnPixels);
    const std::string key = KeyOf(name, side);
    if (auto image = Find(key)) return image;
    if (missing_.count(name)) return nullptr;
    std::shared_ptr<ElementImage> full = Find(name);
    if (!full) full = TakePending(name);
    if (!full) {
        full = ElementArt::LoadImage(name);
        if (!full) {
            missing_.insert(name);
            return nullptr;
        }
        // Kept as well, so the other sizes a new element is shown at (its piece, its card, its
        // reveal) are scaled from it rather than decoded again.
        Keep(name, full);
    }
    // An image no larger than `side` comes back from Shrunk as the same pointer and gets no sized
    // key. A 100 pixel image asked for at 128 is thus found under its plain name each time.
    if (!side) return full;
    if (auto made = Find(key)) return made;  // by the prefetch
    std::shared_ptr<ElementImage> small = Shrunk(full, side);
    return small == full ? full : Keep(key, std::move(small));
}

void ImageCache::Prefetch(const std::string& name, int drawnPixels) {
    // Finished decodes are collected first, which frees their places before the kMaxPending test.
    Harvest();
    if (missing_.count(name) || pending_.count(name) || pending_.size() >= kMaxPending) return;
    if (Find(name)) return;  // kept, or still shown: about to be used, so kept in front
    const int side = KeptSide(drawnPixels);
    pending_.emplace(name, DecodeWorker::Shared().Submit([name, side] {
        Decoded decoded{ElementArt::LoadImage(name), nullptr, side};
        if (decoded.full && side) decoded.small = Shrunk(decoded.full, side);
        return decoded;
    }));
}

// The small copy is kept last, so it is the more recent of the two and the full image is let go
// first when the budget is tight. A failed decode stores nothing; Get then does its own load and
// records the name as missing.
void ImageCache::KeepDecoded(const std::string& name, const Decoded& decoded) {
    if (!decoded.full) return;
    Keep(name, decoded.full);
    if (decoded.small && decoded.small != decoded.full) Keep(KeyOf(name, decoded.side), decoded.small);
}

std::shared_ptr<ElementImage> ImageCache::TakePending(const std::string& name) {
    auto it = pending_.find(name);
    if (it == pending_.end()) return nullptr;
    // Blocks until the worker is done. The copy holds both images, so the full one survives even
    // if keeping the small one evicts it.
    const Decoded decoded = it->second.get();
    pending_.erase(it);
    KeepDecoded(name, decoded);
    return decoded.full;
}

void ImageCache::Harvest() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        KeepDecoded(it->first, it->second.get());
        it = pending_.erase(it);
    }
}

// When the key is already kept, the stored image wins and the one passed in is dropped, so callers
// must go on with the returned pointer.
std::shared_ptr<ElementImage> ImageCache::Keep(const std::string& key, std::shared_ptr<ElementImage> image) {
    if (auto it = kept_.find(key); it != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.image;
    }
    uses_.push_front(key);
    const size_t bytes = BytesOf(*image);
    kept_.emplace(key, Kept{image, bytes, uses_.begin()});
    bytes_ += bytes;
    Trim();
    return image;
}

void ImageCache::Trim() {
    // The newest image always stays, even when it alone is over the budget.
    while (bytes_ > budget_ && uses_.size() > 1) {
        auto it = kept_.find(uses_.back());
        bytes_ -= it->second.bytes;
        // A count above 1 means someone besides the cache holds the image, so a weak reference is
        // left for Find. This has to precede the erase, which ends the entry's own reference.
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
