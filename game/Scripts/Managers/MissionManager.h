#pragma once
// Timed missions: once the tutorial is done and the launch wait for remote configuration is over,
// a mission is offered after a wait ("fisrt_show_mission" seconds for the first of a run, then
// "capping_show_mission" after each end). An accepted mission counts down 120 seconds of game time
// and is won when its target element is discovered; running out raises one failure, after which a
// support grant gives 60 more seconds (running out again just ends it). The targets are elements
// the player can make right now, from the catalogue's mission groups for the first missions.
//
// It shows nothing: the screens follow its events, which are raised synchronously in a fixed order
// inside the operations. Built once by the global registry's set-up; the routines run on the
// processor. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Core/Elements/HiddenElement.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Manager {

class MissionManager {
  public:
    static constexpr const char* MissionCountSaveKey = "MissionCountSaveKey";
    static constexpr int missionCountdownMinutes = 2;
    static constexpr int kCountdownSeconds = missionCountdownMinutes * 60;
    static constexpr int kSupportSeconds = 60;

    struct Mission {
        enum class State { Deactive = 0, Countdown = 1, Ended = 2 };

        int32_t missionTarget = 0;
        // The discovered ingredient ids that make the target (one id for an element made with itself).
        std::vector<int32_t> missionRecipe;
        State currentState = State::Deactive;
        bool useSupport = false;
        engine::DateTime startTime{};

        State CurrentState() const { return currentState; }
        void ChangeState(State state) {
            if (currentState != state) currentState = state;
        }
    };

    // Takes the game manager from the global registry (it must be registered), reads the mission
    // count, starts waiting for the first mission and listens to discoveries.
    explicit MissionManager(Runtime::AsyncProcessor* processor);
    ~MissionManager();
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    // Missions accepted so far, over all launches.
    int MissionCount() const { return missionCount; }
    int Countdown() const { return countdown; }
    // The offered, running or last ended mission; null before the first one (or after a wait found
    // no target).
    const Mission* CurrentMission() const { return currentMission ? &*currentMission : nullptr; }

    // The player accepts the offered mission: only a mission still offered (Deactive) is accepted.
    void AcceptMission();
    // The player declines the offer or gives up after a failure.
    void EndedMission();
    // After a rewarded advert: 60 more seconds for a running mission.
    void UseSupportMission();
    void TurnOffMission();
    // Missions may be created again; with no mission open one is created at once.
    void TurnOnMission();
    void CompleteMission();
    void ChangeCountdown(int value);
    // Only a larger count is taken; it is saved at once.
    void ChangeMissionCount(int newValue);
    // The catalogue's unlock listener: the running mission's target wins it.
    void OnUnlockedElement(int id);

    engine::Event<> OnNewMissionCreated;
    engine::Event<> OnMissionComplete;
    engine::Event<> OnMissionFailed;
    engine::Event<> OnMissionStarted;
    engine::Event<> OnMissionEnded;
    engine::Event<int> OnChangeCountdown;

  private:
    void CreateNewMission();
    std::optional<Mission> CreateRandomMission() const;
    bool TryGetRandomTargetId(Core::Elements::HiddenElement& result) const;
    static bool AnyFiliaWithIdCanCreate(int filiaId,
                                        const std::vector<Core::Elements::HiddenElement>& hiddenElements,
                                        Core::Elements::HiddenElement& result);
    void StartMission();
    void EndMission();
    void StartWaitForNextMission();
    bool IsState(Mission::State state) const {
        return currentMission && currentMission->currentState == state;
    }

    bool TutorialDone() const;
    bool RemoteWaitOver() const;
    bool SupportedOrEnded() const;
    engine::Routine WaitForNextMission();
    engine::Routine Countdown_IE();
    // The wait before the next offer, in seconds of game time, from the remote configuration.
    float NextMissionDelay() const;

    int missionCount = 0;
    bool isFirstMission = true;
    int countdown = 0;
    std::optional<Mission> currentMission;
    engine::RoutineHandle countdown_Cor;
    engine::RoutineHandle delayMissionCor;
    bool canCreateNewMission = true;
    engine::Ref<Runtime::AsyncProcessor> asyncProcessor;
    engine::Ref<GameManager> gameManager;
    engine::Subscription unlockListener;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::MissionManager);
