#pragma once
// The run-wide game service: the player record (loaded when the manager is created, saved only when
// the app is paused or quits), the launch counter, the flag that ends the launch wait for remote
// configuration, and scene changes behind the fading cover among its children. Copied by the
// global registry's set-up from its template and kept for the whole run. Main thread only.

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/Utils/Brasko/UserData.h"
#include "game/Scripts/Utils/SceneTransition.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Manager {

class GameManager : public engine::Component {
  public:
    static constexpr const char* SaveUserDataKey = "SaveUserDataKey";
    static constexpr const char* OpenGameCountKey = "open_game_count";
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kFirstUncoverSeconds = 0.1f;
    static constexpr float kSceneFadeSeconds = 0.3f;

    Brasko::UserData& UserData() { return userData; }
    bool IsInitialized() const { return isInitialized; }
    // Launches including this one; 0 until the manager's first frame.
    int OpenGameCount() const { return openGameCount; }
    const std::string& LastScene() const { return lastScene; }
    const std::string& NextSceneConfig() const { return nextSceneConfig; }
    bool IsLoadingScene() const { return isLoadingScene; }

    // Set by the launch screen once its remote-configuration wait is over.
    bool EndWaitFirebaseRemote() const { return endWaitFirebaseRemote; }
    void SetEndWaitFirebaseRemote(bool value) { endWaitFirebaseRemote = value; }

    // The record's fields; setting one changes the record in memory only (saved at pause or quit).
    int CurrentGameId() const { return userData.currentGameId; }
    void SetCurrentGameId(int value) { userData.currentGameId = value; }
    bool IsSuccessTutorial() const { return userData.isSuccessTutorial; }
    void SetIsSuccessTutorial(bool value) { userData.isSuccessTutorial = value; }
    bool ShowedRate() const { return userData.showedRate; }
    void SetShowedRate(bool value) { userData.showedRate = value; }
    int PlayTime() const { return userData.playTime; }
    void SetPlayTime(int value) { userData.playTime = value; }

    // Loads `sceneName` behind the cover: it activates only once the cover is fully shown. Ignored
    // while another load runs. The active scene's name becomes LastScene.
    void LoadScene(const std::string& sceneName, const std::string& lastConfig,
                   const std::string& nextConfig);
    void PlayLevel(int level);
    void ReloadScene();
    void LoadLastScene();

    void LoadData();
    // Writes the record under SaveUserDataKey; nothing before it was loaded.
    void SaveData();

    // The cover among the manager's children (inactive ones too); null when the template has none.
    SceneTransition* Cover();

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    engine::Routine LoadSceneRoutine(std::string sceneName);
    bool ReadyToShow() const;

    std::string lastScene;
    std::string lastSceneConfig;
    std::string nextSceneConfig;
    bool isLoadingScene = false;
    std::shared_ptr<engine::AsyncOperation> loading_;  // the load waiting for the cover
    engine::Ref<SceneTransition> sceneTransition;
    int openGameCount = 0;
    bool endWaitFirebaseRemote = false;
    Brasko::UserData userData;
    bool isInitialized = false;
    bool reportedMissingCover_ = false;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::GameManager);
