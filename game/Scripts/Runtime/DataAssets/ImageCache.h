#pragma once
// The catalogue's element images by resource name, held within a byte budget: past it, the images
// used least recently are let go (an image still on screen lives on through its users and is handed
// out again, never loaded twice), so paging through hundreds of icons keeps memory flat. An image
// wanted at a smaller size than its file is kept at that size, rounded up to a power of two, so a
// board full of pieces holds small copies, not the full art. A name that has no image stays missing
// for the cache's life. Images about to be wanted (the results of a merge the player may be about to
// make) can be decoded ahead on a worker thread (Prefetch). Main thread only.

#include <cstddef>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/Scripts/Runtime/DataAssets/ElementArt.h"

namespace Tolvarin::Runtime::DataAssets {

class ImageCache {
  public:
    static constexpr size_t kDefaultBudgetBytes = 4u << 20;

    explicit ImageCache(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    // The image of that name (ElementArt::LoadImage), null when there is none. `drawnPixels`: the
    // largest side it is drawn at on screen (0 or less: its own size).
    std::shared_ptr<ElementImage> Get(const std::string& name, int drawnPixels = 0);
    // Starts decoding the image on the decode worker (DecodeWorker), with its copy for `drawnPixels`, unless
    // it is kept, missing or already on its way; the Get that wants it takes it over (waiting only if the
    // worker is not done). At most kMaxPending decode at once; further requests are dropped.
    void Prefetch(const std::string& name, int drawnPixels);
    static constexpr size_t kMaxPending = 8;

    // The side an image drawn at `drawnPixels` is kept at: a power of two from 32 up (0: its own size).
    static int KeptSide(int drawnPixels);

    // Pixel bytes of the images kept.
    size_t bytes() const { return bytes_; }
    size_t count() const { return kept_.size(); }
    // Pixel bytes of an image (4 a pixel of its texture); 0 without a sprite.
    static size_t BytesOf(const ElementImage& image);

  private:
    struct Kept {
        std::shared_ptr<ElementImage> image;
        size_t bytes = 0;
        std::list<std::string>::iterator use;  // its place in uses_
    };
    struct Decoded {
        std::shared_ptr<ElementImage> full, small;
        int side = 0;
    };
    std::shared_ptr<ElementImage> Find(const std::string& key);
    // The decoded image of a prefetch of `name` (its small copy kept as well); null without one.
    std::shared_ptr<ElementImage> TakePending(const std::string& name);
    // Takes over the prefetches that are done.
    void Harvest();
    void KeepDecoded(const std::string& name, const Decoded& decoded);
    std::shared_ptr<ElementImage> Keep(const std::string& key, std::shared_ptr<ElementImage> image);
    void Trim();

    size_t budget_;
    size_t bytes_ = 0;
    std::unordered_map<std::string, Kept> kept_;
    std::list<std::string> uses_;  // most recent first
    // Images let go of that may still be shown: found again instead of loading a copy.
    std::unordered_map<std::string, std::weak_ptr<ElementImage>> released_;
    std::unordered_set<std::string> missing_;
    std::unordered_map<std::string, std::shared_future<Decoded>> pending_;
};

}  // namespace Tolvarin::Runtime::DataAssets
