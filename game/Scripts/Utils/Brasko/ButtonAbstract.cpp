#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"

#include "engine/core/Log.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

void ButtonAbstract::Awake() {
    button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get())
        clickListener_ = b->onClick.Subscribe([this] { OnClick(); });
    else
        engine::Log::Error("ButtonAbstract: '{}' has no Button to listen to", name());
    // A missing sound service is a set-up fault: Get throws, and the engine logs it.
    soundHandler = ServiceContainer::Global().Get<Tolvarin::Core::Interfaces::ISoundHandler>();
}
