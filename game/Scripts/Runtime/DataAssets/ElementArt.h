#pragma once
// Where the catalogue gets its images and spoken names by resource name. An image is the engine
// sprite of that name ("Icons/15" is Icons/15.png under a content root); tests may put an
// ElementImage in by hand under the name instead, with or without a sprite. Clips are not kept in
// the resource cache: a spoken name plays once per discovery, and keeping each would grow the run.

#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace Tolvarin::Runtime::DataAssets {

struct ElementImage {
    std::string name;
    std::shared_ptr<engine::Sprite> sprite{};
};

class ElementArt {
  public:
    // Null when no such image exists.
    static std::shared_ptr<ElementImage> LoadImage(const std::string& name);
    using PendingClip = std::shared_future<std::shared_ptr<engine::AudioClip>>;

    // Null when no such clip exists.
    static std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name);
    // LoadClip on the decode worker (DecodeWorker), so decoding stays off the caller's frame: the caller goes
    // on at once and takes the clip from the future when it plays it.
    static PendingClip LoadClipAsync(const std::string& name);
};

}  // namespace Tolvarin::Runtime::DataAssets
