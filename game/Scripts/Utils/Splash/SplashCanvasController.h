#pragma once
// The launch loading screen, on the splash scene's canvas. Before its first frame it reads the game
// manager from the global registry (which builds the run-wide services and starts the music) and
// starts the launch: the main scene loads in the background with its activation held back, the bar
// creeps towards a cap, and one shared budget of wait time (0.25 s steps of game time, never reset)
// bounds three waits: up to 5 s for the advert layer (cap 60 %), up to 15 s in all for remote config
// (then the game manager's EndWaitFirebaseRemote is set), and up to 15 s in all for the app-open
// advert (cap 80 %, then it is asked to show, ready or not). The app-open advert is skipped on a
// first launch when remote config's `first_open_ad_on` is false. Then the bar fills, the main scene
// activates 0.25 s after the bar is full, and the canvas fades out.
//
// The bar starts with a cap of 0 and moves `loadingFakeSpeed` of its length per second of game time
// at the end of every frame; its text is "Loading N%", N rounded half to even. The icon is optional.

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/Splash/SplashLaunchSources.h"

class SplashCanvasController : public engine::Component {
  public:
    // Set by the builder.
    float loadingFakeSpeed = 0.5f;
    engine::Ref<engine::Image> imgLoadingFill;
    engine::Ref<engine::RectTransform> _iconRect;
    engine::Ref<engine::Text> percent;
    engine::Ref<engine::SceneObject> loadingHolder;
    // Seconds of game time.
    float fadeInDur = 0.3f;
    float fadeOutDur = 0.3f;
    // Who answers the waits (the live advert layer and remote config unless a test puts fakes).
    SplashAdLayerStatus adLayer = SplashAdLayerStatus::Live();
    SplashRemoteConfigStatus remoteConfig = SplashRemoteConfigStatus::Live();

    // The bar routine (the launch starts it).
    void StartLoading();
    // Fades the canvas out and then deactivates the holder.
    void TurnOff();
    void SetMaxProgress(float value) { maxProgress = value; }

    float CurrentProgress() const { return currentProgress; }
    float MaxProgress() const { return maxProgress; }
    bool IsCanvasLoadDone() const { return isCanvasLoadDone; }
    // The held load of the main scene (empty before the launch asks for it).
    const std::shared_ptr<engine::AsyncOperation>& LoadOperation() const { return loadOperation_; }

    // "Loading N%" for a progress of 0..1.
    static std::string LoadingText(float progress);

    static constexpr float kWaitStep = 0.25f;
    static constexpr float kAdLayerBudget = 5;
    static constexpr float kTotalBudget = 15;

  protected:
    void Start() override;

  private:
    engine::Routine InitializeGame();
    engine::Routine StartLoading_IE();
    engine::Routine TurnOff_IE();
    engine::FadeGroup* Group();

    engine::Ref<Tolvarin::Manager::GameManager> gameManager;
    std::shared_ptr<engine::AsyncOperation> loadOperation_;
    bool isCanvasLoadDone = false;
    float currentProgress = 0;
    float maxProgress = 0;
    float fillWidth = 0;
};
