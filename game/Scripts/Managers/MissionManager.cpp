/*
 * Runs a loop with one mission at a time: a waiting routine ends in CreateNewMission, acceptance
 * starts a countdown routine, and a win, a refusal or a time out after support ends in EndMission,
 * which starts the next wait. The routines and the public operations meet in currentMission, whose
 * state goes from Deactive to Countdown to Ended, or straight to Ended when an offer is declined.
 * They also share countdown, which the routine lowers and UseSupportMission refills.
 */
#include "game/Scripts/Managers/MissionManager.h"

#include <climits>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace Tolvarin::Manager {

using Core::Elements::HiddenElement;
using Runtime::DataAssets::ElementsSO;
using State = MissionManager::Mission::State;

MissionManager::MissionManager(Runtime::AsyncProcessor* processor) : asyncProcessor(processor) {
    isFirstMission = true;
    canCreateNewMission = true;
    // The wait started below first polls TutorialDone, which reads gameManager, so this is set
    // before it.
    gameManager = ServiceContainer::Global().Get<GameManager>();
    missionCount = engine::SaveStore::Main().Load<int>(MissionCountSaveKey, 0);
    StartWaitForNextMission();
    unlockListener =
        ElementsSO::Instance().AddListenerToUnlockEvent([this](int id) { OnUnlockedElement(id); }, -1);
}

MissionManager::~MissionManager() {
    // The listener and both routines use this object, and the processor can outlive it, so all
    // three are cut off here.
    unlockListener.Unsubscribe();
    if (Runtime::AsyncProcessor* processor = asyncProcessor.Get()) {
        processor->StopRoutine(delayMissionCor);
        processor->StopRoutine(countdown_Cor);
    }
}

void MissionManager::AcceptMission() {
    if (!IsState(State::Deactive)) return;
    // Adding 1 to INT_MAX would overflow; the unchanged value passed instead is ignored by
    // ChangeMissionCount. The count rises before OnMissionStarted, so its listeners see this
    // mission included.
    ChangeMissionCount(missionCount == INT_MAX ? missionCount : missionCount + 1);
    StartMission();
}

void MissionManager::EndedMission() {
    EndMission();
}

void MissionManager::UseSupportMission() {
    // A mission that has run out is still in Countdown while its routine waits on
    // SupportedOrEnded, so a grant is accepted then, and the useSupport flag lets that routine go
    // on.
    if (!IsState(State::Countdown)) return;
    countdown = kSupportSeconds;
    OnChangeCountdown.Invoke(countdown);
    currentMission->useSupport = true;
}

void MissionManager::TurnOffMission() {
    // A mission already open carries on, and so does a pending wait, but that wait then creates
    // nothing.
    canCreateNewMission = false;
}

void MissionManager::TurnOnMission() {
    canCreateNewMission = true;
    if (currentMission && currentMission->currentState != State::Ended) return;
    // Without this stop the pending wait would run out later and replace the mission created here.
    if (Runtime::AsyncProcessor* processor = asyncProcessor.Get()) processor->StopRoutine(delayMissionCor);
    CreateNewMission();
}

void MissionManager::CompleteMission() {
    OnMissionComplete.Invoke();
    EndMission();
}

void MissionManager::ChangeCountdown(int value) {
    countdown = value;
    OnChangeCountdown.Invoke(countdown);
}

void MissionManager::ChangeMissionCount(int newValue) {
    if (newValue <= missionCount) return;
    missionCount = newValue;
    engine::SaveStore::Main().Save(MissionCountSaveKey, missionCount);
}

void MissionManager::OnUnlockedElement(int id) {
    if (!IsState(State::Countdown) || currentMission->missionTarget != id) return;
    OnMissionComplete.Invoke();
    EndMission();
}

void MissionManager::CreateNewMission() {
    // Missions turned off: no further wait either, until TurnOnMission.
    if (!canCreateNewMission) return;
    isFirstMission = false;
    currentMission = CreateRandomMission();
    if (currentMission) OnNewMissionCreated.Invoke();
}

std::optional<MissionManager::Mission> MissionManager::CreateRandomMission() const {
    HiddenElement target;
    if (!TryGetRandomTargetId(target)) return std::nullopt;
    Mission mission;
    mission.missionTarget = target.id;
    mission.missionRecipe = target.recipe;
    mission.currentState = State::Deactive;
    return mission;
}

// Counts 0 to 3 try group 1 and counts 4 to 10 go straight to group 2. With a count of 2 and
// nothing makeable in group 1, the second test also holds; if group 2 fails too, or the count is
// 11 or more, the pick is from the whole list.
bool MissionManager::TryGetRandomTargetId(HiddenElement& result) const {
    const std::vector<HiddenElement> hiddenElements = ElementsSO::Instance().GetAllHiddenElement();
    if (hiddenElements.empty()) return false;
    // The first missions ask for early elements; group 2 also stands in for an empty group 1.
    if (missionCount <= 3 && AnyFiliaWithIdCanCreate(1, hiddenElements, result)) return true;
    if (missionCount <= 10 && AnyFiliaWithIdCanCreate(2, hiddenElements, result)) return true;
    result = hiddenElements[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(hiddenElements.size())))];
    return true;
}

bool MissionManager::AnyFiliaWithIdCanCreate(int filiaId, const std::vector<HiddenElement>& hiddenElements,
                                             HiddenElement& result) {
    const std::vector<int>* group = ElementsSO::Instance().GetListFilia(filiaId);
    if (!group) return false;
    // Pointers into the caller's list stay valid because that list is not changed here. Only the
    // winner is copied into result, which is left untouched on a false return.
    std::vector<const HiddenElement*> candidates;
    for (int id : *group)
        for (const HiddenElement& hidden : hiddenElements)
            if (hidden.id == id) {
                candidates.push_back(&hidden);
                break;
            }
    if (candidates.empty()) return false;
    result = *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

void MissionManager::StartMission() {
    if (!currentMission) return;
    Runtime::AsyncProcessor* processor = asyncProcessor.Get();
    if (!processor) return;
    currentMission->currentState = State::Countdown;
    currentMission->startTime = engine::Clock::Now();
    processor->StopRoutine(countdown_Cor);  // never two countdowns
    countdown_Cor = processor->StartRoutine(Countdown_IE());
    OnMissionStarted.Invoke();
}

void MissionManager::EndMission() {
    if (!currentMission || currentMission->currentState == State::Ended) return;
    // Marked first, so a listener that calls back into EndMission returns at the check above.
    currentMission->currentState = State::Ended;
    // The countdown of the mission ending now: a listener below may accept a new mission, whose own
    // countdown must keep running.
    engine::RoutineHandle endedCountdown = countdown_Cor;
    StartWaitForNextMission();
    OnMissionEnded.Invoke();
    // Also safe when the countdown itself ended the mission: it stops at its next wait.
    if (Runtime::AsyncProcessor* processor = asyncProcessor.Get()) processor->StopRoutine(endedCountdown);
}

void MissionManager::StartWaitForNextMission() {
    Runtime::AsyncProcessor* processor = asyncProcessor.Get();
    if (!processor) return;
    processor->StopRoutine(delayMissionCor);  // one pending wait at a time
    delayMissionCor = processor->StartRoutine(WaitForNextMission());
}

bool MissionManager::TutorialDone() const {
    GameManager* manager = gameManager.Get();
    return manager && manager->IsSuccessTutorial();
}

bool MissionManager::RemoteWaitOver() const {
    GameManager* manager = gameManager.Get();
    return manager && manager->EndWaitFirebaseRemote();
}

bool MissionManager::SupportedOrEnded() const {
    // A missing mission counts as ended, so the countdown's wait cannot hang on it.
    return !currentMission || currentMission->useSupport || currentMission->currentState == State::Ended;
}

engine::Routine MissionManager::WaitForNextMission() {
    const Runtime::WaitForMember<MissionManager> tutorialDone{this, &MissionManager::TutorialDone};
    co_await tutorialDone;
    const Runtime::WaitForMember<MissionManager> remoteWaitOver{this, &MissionManager::RemoteWaitOver};
    co_await remoteWaitOver;
    // The delay is worked out only now, so it can use configuration that arrived during the wait
    // above.
    co_await Brasko::GameUtilities::GetWait(NextMissionDelay());
    CreateNewMission();
}

float MissionManager::NextMissionDelay() const {
    using VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig;
    static const RemoteConfig defaults;
    const RemoteConfig* config = nullptr;
    if (auto* analytics = VeskoSDK::Ads::Core::FirebaseService::Instance())
        config = analytics->GetRemoteConfig<RemoteConfig>();
    if (!config) config = &defaults;
    float seconds = isFirstMission ? config->fisrt_show_mission : config->capping_show_mission;
    float fallback = isFirstMission ? defaults.fisrt_show_mission : defaults.capping_show_mission;
    // A server value that is no finite number of seconds would hold missions off for ever.
    if (!std::isfinite(seconds)) return fallback;
    // The finite check has to come first: NaN < 0 is false, so NaN would pass through here. A
    // value of -5 gives 0, and 30 stays 30.
    return seconds < 0 ? 0 : seconds;
}

// An unsupported mission goes from 120 to 0 in 120 one-second waits, raises OnMissionFailed and
// pauses. A grant sets countdown to 60, so the next pass counts again, and at 0 useSupport is
// already true and EndMission follows. If the mission ends during the pause instead, the loop
// condition finishes the routine.
engine::Routine MissionManager::Countdown_IE() {
    ChangeCountdown(kCountdownSeconds);
    while (currentMission && currentMission->currentState != State::Ended) {
        if (countdown >= 1) {
            co_await Brasko::GameUtilities::GetWait(1);
            ChangeCountdown(countdown - 1);
            continue;
        }
        if (currentMission->useSupport) {  // the second time out ends it without another failure
            EndMission();
            co_return;
        }
        OnMissionFailed.Invoke();
        const Runtime::WaitForMember<MissionManager> supportedOrEnded{this,
                                                                      &MissionManager::SupportedOrEnded};
        co_await supportedOrEnded;
    }
}

}  // namespace Tolvarin::Manager
