#pragma once
// A scene component of the sound folder holding one authored text; it does nothing with it.

#include <string>

#include "engine/core/Component.h"

namespace Tolvarin::Runtime::SoundSystem {

class SoundTest : public engine::Component {
  public:
    std::string soundKey;
};

}  // namespace Tolvarin::Runtime::SoundSystem
