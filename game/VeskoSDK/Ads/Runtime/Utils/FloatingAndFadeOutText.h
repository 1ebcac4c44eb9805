#pragma once
// A notice that floats up and fades out, then removes its own object: the "no advert ready" message
// of the advert layer's canvas. Each notice is a fresh copy of a template and lives one second.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Text.h"

namespace VeskoSDK::Ads::Runtime::Utils {

class FloatingAndFadeOutText : public engine::Component {
  public:
    // Set by the builder: the label that shows the message.
    engine::Ref<engine::Text> _text;

    // Shows `text`, fades it to nothing while it rises 200 units, and destroys the object when the
    // rise ends (one second of game time).
    void Play(const std::string& text);

    static constexpr float kDuration = 1.0f;
    static constexpr float kRise = 200.0f;
};

}  // namespace VeskoSDK::Ads::Runtime::Utils
