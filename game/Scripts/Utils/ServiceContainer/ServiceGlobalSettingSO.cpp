#include "game/Scripts/Utils/ServiceContainer/ServiceGlobalSettingSO.h"

#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/Scripts/Managers/Fx/MusicHandler.h"
#include "game/Scripts/Managers/Fx/SoundHandler.h"
#include "game/Scripts/Managers/Fx/VibrationHandler.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/SortModeManager.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Utils/ServiceContainer/EngineServiceTypes.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace {

using StepFn = void (*)(ServiceGlobalSettingSO& setting, ServiceContainer& container);

struct Step {
    const char* name;
    StepFn run;
};

using Tolvarin::Core::Interfaces::IMusicHandler;
using Tolvarin::Core::Interfaces::ISoundHandler;
using Tolvarin::Core::Interfaces::IVibrationHandler;
using Tolvarin::Manager::GameManager;
using Tolvarin::Manager::HintManager;
using Tolvarin::Manager::MissionManager;
using Tolvarin::Manager::SortModeManager;
using Tolvarin::Runtime::AsyncProcessor;

void RegisterAsyncProcessor(ServiceGlobalSettingSO&, ServiceContainer& container) {
    container.Factory<AsyncProcessor>(true);
}

void RegisterGameManager(ServiceGlobalSettingSO& setting, ServiceContainer& container) {
    if (!setting.gameManagerPref) {
        engine::Log::Error("ServiceGlobalSettingSO: gameManagerPref is not set; there is no game manager");
        return;
    }
    container.RegisterPrefab<GameManager>(setting.gameManagerPref);
}

void RegisterSortModeManager(ServiceGlobalSettingSO&, ServiceContainer& container) {
    container.Register<SortModeManager>(std::make_shared<SortModeManager>());
}

void RegisterSoundHandler(ServiceGlobalSettingSO&, ServiceContainer& container) {
    // Two players, children of the holder and not registered: one-shots first, the custom sound second.
    auto* effects = container.Factory<engine::AudioSource>(false);
    auto* custom = container.Factory<engine::AudioSource>(false);
    container.Register<ISoundHandler>(std::make_shared<Tolvarin::Manager::SoundHandler>(custom, effects));
}

void RegisterMusicHandler(ServiceGlobalSettingSO&, ServiceContainer& container) {
    // Building it starts the background music.
    auto* longSource = container.Factory<engine::AudioSource>(false);
    container.Register<IMusicHandler>(std::make_shared<Tolvarin::Manager::MusicHandler>(longSource));
}

void RegisterVibrationHandler(ServiceGlobalSettingSO&, ServiceContainer& container) {
    container.Register<IVibrationHandler>(std::make_shared<Tolvarin::Manager::VibrationHandler>());
}

void RegisterHintManager(ServiceGlobalSettingSO&, ServiceContainer& container) {
    container.Register<HintManager>(std::make_shared<HintManager>(container.Get<AsyncProcessor>()));
}

void RegisterMissionManager(ServiceGlobalSettingSO&, ServiceContainer& container) {
    // Looks up the game manager, so it comes after it.
    container.Register<MissionManager>(std::make_shared<MissionManager>(container.Get<AsyncProcessor>()));
}

// The one place that orders the run-wide services. Later constructors use earlier services (the
// hint and mission services take the processor, the mission service looks up the game manager), so
// the rows never move; a new service adds its row where its dependencies are already built.
constexpr std::array<Step, 8> kSteps{{
    {"AsyncProcessor", RegisterAsyncProcessor},
    {"GameManager", RegisterGameManager},
    {"SortModeManager", RegisterSortModeManager},
    {"SoundHandler", RegisterSoundHandler},
    {"MusicHandler", RegisterMusicHandler},
    {"VibrationHandler", RegisterVibrationHandler},
    {"HintManager", RegisterHintManager},
    {"MissionManager", RegisterMissionManager},
}};

}  // namespace

void ServiceGlobalSettingSO::Resigter(ServiceContainer& container) {
    for (const Step& step : kSteps) step.run(*this, container);
}
