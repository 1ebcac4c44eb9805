/*
 * Keeps the player record in memory between a load at Awake and saves at pause or quit, and runs
 * scene changes as a routine. LoadScene records where the change starts, then LoadSceneRoutine
 * holds the new scene back until ReadyToShow finds it loaded and the cover closed. The
 * isLoadingScene flag lets one change run at a time, and loading_ is what the routine shares with
 * its wait condition.
 */
#include "game/Scripts/Managers/GameManager.h"

#include <climits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/Configs/GameConfig.h"

namespace Tolvarin::Manager {

void GameManager::Awake() {
    // Created while the registry is set up, so the record is there before any scene code asks.
    LoadData();
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

void GameManager::Start() {
    auto& save = engine::SaveStore::Main();
    const int opened = save.Load<int>(OpenGameCountKey, 0);
    openGameCount = opened == INT_MAX ? opened : opened + 1;  // a count that saturates, never wraps
    save.Save(OpenGameCountKey, openGameCount);
    if (SceneTransition* cover = Cover()) cover->FadeOut(kFirstUncoverSeconds);
}

void GameManager::OnApplicationPause(bool paused) {
    // On phones the system may end a paused app without a quit call, so this save may be the last
    // one.
    if (paused) SaveData();
}

void GameManager::OnApplicationQuit() {
    SaveData();
}

void GameManager::LoadData() {
    userData = engine::SaveStore::Main().Load<Brasko::UserData>(SaveUserDataKey, Brasko::UserData{});
    isInitialized = true;
}

void GameManager::SaveData() {
    // Before LoadData the record holds only defaults, and saving those would overwrite the
    // player's stored progress.
    if (!isInitialized) return;
    engine::SaveStore::Main().Save(SaveUserDataKey, userData);
}

SceneTransition* GameManager::Cover() {
    // Looked up when first needed and again whenever the reference is empty; the flag below keeps
    // a missing cover from being logged at each call.
    if (!sceneTransition) sceneTransition = GetComponentInChildren<SceneTransition>(true);
    if (!sceneTransition && !reportedMissingCover_) {
        reportedMissingCover_ = true;
        engine::Log::Error(
            "GameManager: no SceneTransition among the children of '{}'; scenes change uncovered", name());
    }
    return sceneTransition.Get();
}

void GameManager::LoadScene(const std::string& sceneName, const std::string& lastConfig,
                            const std::string& nextConfig) {
    // A request made during a load is dropped, not queued, and leaves the last and next scene
    // fields as they were.
    if (isLoadingScene) return;
    lastScene = engine::Engine::Current().activeScene().name();
    lastSceneConfig = lastConfig;
    nextSceneConfig = nextConfig;
    StartRoutine(LoadSceneRoutine(sceneName));
}

void GameManager::PlayLevel(int level) {
    // The level travels in the player record, not as a scene config, and reaches the save only at
    // the next SaveData.
    SetCurrentGameId(level);
    LoadScene(GameConfig::MAIN_SCENE, "", "");
}

void GameManager::ReloadScene() {
    LoadScene(engine::Engine::Current().activeScene().name(), "", "");
}

void GameManager::LoadLastScene() {
    LoadScene(lastScene, "", lastSceneConfig);
}

bool GameManager::ReadyToShow() const {
    // The new scene may show only behind a fully shown cover, however early it finished loading.
    SceneTransition* cover = sceneTransition.Get();
    // Reads loading_ without a null check, so it may be called only while the routine has a load
    // waiting. Without a cover, progress alone decides.
    return loading_->progress() >= 0.9f &&
           (!cover || cover->CurrentState() == SceneTransition::State::FadeIn);
}

engine::Routine GameManager::LoadSceneRoutine(std::string sceneName) {
    isLoadingScene = true;
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().LoadSceneAsync(sceneName);
    if (!load) {  // an unknown scene; the engine has said so
        // Without this reset, one unknown scene name would make LoadScene ignore all later
        // requests.
        isLoadingScene = false;
        co_return;
    }
    // Held back before the wait, so a fast load cannot replace the scene while the cover is still
    // closing.
    load->allowSceneActivation = false;
    loading_ = load;
    if (SceneTransition* cover = Cover()) cover->FadeIn(kSceneFadeSeconds);
    const Runtime::WaitForMember<GameManager> readyToShow{this, &GameManager::ReadyToShow};
    co_await readyToShow;
    // Only the wait condition needs loading_; the local `load` keeps the operation alive for the
    // activation below.
    loading_.reset();
    load->allowSceneActivation = true;
    // The cover is fetched again, because the reference may have emptied while the routine waited.
    if (SceneTransition* shown = sceneTransition.Get()) shown->FadeOut(kSceneFadeSeconds);
    isLoadingScene = false;
}

}  // namespace Tolvarin::Manager
