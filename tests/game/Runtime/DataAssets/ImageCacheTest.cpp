/*
 * Checks a cache of element images that keeps within a byte budget by letting go of the least
 * recently used. Images come from Resources by name and are kept once per size, scaled down to
 * suit the size they are drawn at. A caller that still holds an image gets the same one back even
 * after the cache has let it go. Prefetch starts the loading early, and a later Get for the same
 * name and size takes over the result.
 */
#include "game/Scripts/Runtime/DataAssets/ImageCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementImage;
using Tolvarin::Runtime::DataAssets::ImageCache;

// The cost of one 64-pixel square image at four bytes a pixel: 16,384 bytes. Budgets in these
// tests are multiples of it.
constexpr size_t kSmallBytes = 64 * 64 * 4;

// Images put into Resources by hand under "Test/<i>", each `side` pixels square.
class ImageCacheTest : public ::testing::Test {
  protected:
    // Resources is shared by the whole process, so images put there by one test must not be found
    // by the next.
    void SetUp() override { engine::Resources::ClearCache(); }
    void TearDown() override { engine::Resources::ClearCache(); }
    static std::string Put(int i, int side = 64) {
        std::string name = "Test/" + std::to_string(i);
        engine::Resources::Put<engine::Sprite>(
            name, std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(side, side)));
        return name;
    }
};

TEST_F(ImageCacheTest, PastTheBudgetTheLeastRecentlyUsedGoFirst) {
    ImageCache cache(3 * kSmallBytes);
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) names.push_back(Put(i));
    auto first = cache.Get(names[0]);
    cache.Get(names[1]);
    cache.Get(names[2]);
    EXPECT_EQ(cache.Get(names[0]), first) << "a use moves it to the front";
    // The order of use is now 0, 2, 1. Adding 3 pushes out 1, and adding 4 pushes out 2, which
    // leaves 4, 3 and 0.
    cache.Get(names[3]);
    cache.Get(names[4]);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * kSmallBytes);
    EXPECT_EQ(cache.Get(names[0]), first) << "0 was used after 1 and 2, so they went";
}

TEST_F(ImageCacheTest, AnImageLetGoWhileShownIsHandedOutAgainNotLoadedTwice) {
    ImageCache cache(kSmallBytes);
    const std::string shown = Put(0);
    // Holding this pointer plays the part of a widget on screen: it keeps the image alive while
    // the one-image budget drives it out of the cache.
    std::shared_ptr<ElementImage> onScreen = cache.Get(shown);
    cache.Get(Put(1));
    cache.Get(Put(2));
    EXPECT_EQ(cache.count(), 1u);
    // The same object returns to the cache and pushes out image 2, so the count stays at 1.
    EXPECT_EQ(cache.Get(shown), onScreen);
    EXPECT_EQ(cache.count(), 1u);
}

TEST_F(ImageCacheTest, AnImageIsKeptAtTheDrawnSizeRoundedUpToAPowerOfTwo) {
    ImageCache cache;
    const std::string name = Put(0, 256);
    struct Case {
        int drawn, kept;
    };
    // The source is 256 pixels wide. A drawn size of 0 asks for full size, 20 rounds up to 32 and
    // 128 is kept exactly. 300 would round up to 512 but stops at 256, as images are not enlarged.
    for (Case c : std::vector<Case>{{0, 256}, {20, 32}, {60, 64}, {100, 128}, {128, 128}, {300, 256}}) {
        auto image = cache.Get(name, c.drawn);
        ASSERT_TRUE(image && image->sprite);
        EXPECT_EQ(image->sprite->texture()->width(), c.kept) << "drawn at " << c.drawn;
        EXPECT_EQ(cache.Get(name, c.drawn), image) << "one copy a size";
    }
    // Six requests leave four copies: 0 and 300 share the full size, and 100 and 128 share the
    // 128-pixel one.
    EXPECT_EQ(cache.count(), 4u) << "full size, 32, 64 and 128";
}

// A prefetch decodes on a worker; the Get that follows takes its image and its copy at the size asked.
TEST_F(ImageCacheTest, APrefetchedImageIsTakenOverWithItsDrawnCopy) {
    ImageCache cache;
    const std::string name = Put(0, 256);
    cache.Prefetch(name, 100);
    cache.Prefetch(name, 100);  // already on its way
    // Prefetching a name with no image must do no harm; the Get below simply returns null.
    cache.Prefetch("Test/none", 100);
    auto image = cache.Get(name, 100);
    ASSERT_TRUE(image && image->sprite);
    EXPECT_EQ(image->sprite->texture()->width(), 128);
    EXPECT_EQ(cache.Get(name)->sprite->texture()->width(), 256);
    EXPECT_EQ(cache.Get("Test/none", 100), nullptr);
    // The two are the 128-pixel copy and the full-size image; the missing name takes no place.
    EXPECT_EQ(cache.count(), 2u);
}

TEST_F(ImageCacheTest, AMissingImageStaysMissing) {
    ImageCache cache;
    EXPECT_EQ(cache.Get("Test/none"), nullptr);
    engine::Resources::Put<engine::Sprite>(
        "Test/none", std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(8, 8)));
    // The first miss is remembered, so an image added to Resources afterwards is not picked up by
    // this cache. Images must be in place before they are first asked for.
    EXPECT_EQ(cache.Get("Test/none"), nullptr);
    EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
