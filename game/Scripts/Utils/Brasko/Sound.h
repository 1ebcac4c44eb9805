#pragma once
// A named clip, the form an authored sound list would take. No table of the game uses it.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Brasko {

struct Sound {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
};

}  // namespace Brasko
