#pragma once
// The consent form as the window shows it: a modal dialog over the game (a dimmed backdrop that takes
// every pointer, a short text and two buttons), on a top-most canvas that survives scene loads. The
// buttons only report the answer; the SDK decides what follows.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/consent/ConsentTypes.h"

namespace platform::consent {

class ConsentDialog {
  public:
    explicit ConsentDialog(std::function<void(ConsentAnswer)> onAnswer);
    ~ConsentDialog();
    ConsentDialog(const ConsentDialog&) = delete;
    ConsentDialog& operator=(const ConsentDialog&) = delete;

    engine::SceneObject* root() const { return root_.Get(); }

    static constexpr const char* kRootName = "ConsentForm";

  private:
    engine::Ref<engine::SceneObject> root_;
    // The dialog outlives this object until the end of its frame; its buttons must not reach it then.
    engine::ScopedSubscription consent_, noConsent_;
};

}  // namespace platform::consent
