#pragma once
// A scene component of the sound folder that only carries references, set by the scene builder:
// itself and the two list screens whose sounds it was meant to organise. Nothing reads them.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI::UIHandlers {
class HiddenElementUIHandler;
}
namespace Tolvarin::Runtime::UI::UnlockedElementList {
class UnlockedElementHandle;
}

namespace Tolvarin::Runtime::SoundSystem {

class SoundKeyManager : public engine::Component {
  public:
    engine::Ref<SoundKeyManager> instance;
    engine::Ref<UI::UIHandlers::HiddenElementUIHandler> hiddenElementUIHandler;
    engine::Ref<UI::UnlockedElementList::UnlockedElementHandle> unlockedElementHandle;
};

}  // namespace Tolvarin::Runtime::SoundSystem
