/*
 * Runs the launch as two routines side by side. InitializeGame raises maxProgress as its waits
 * end, and StartLoading_IE moves currentProgress towards that cap frame by frame. They meet at
 * isCanvasLoadDone, which the bar routine sets once the bar is full and the launch awaits before
 * it lets the loaded scene activate. TurnOff_IE comes last and clears the canvas away.
 */
#include "game/Scripts/Utils/Splash/SplashCanvasController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/Configs/GameConfig.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

using Brasko::GameUtilities;
using Tolvarin::Manager::GameManager;

namespace {

engine::Tween FadeTo(engine::FadeGroup* group, float alpha, float seconds) {
    return engine::Tweens::To(group, &engine::FadeGroup::alpha, &engine::FadeGroup::SetAlpha, alpha, seconds);
}

}  // namespace

// A progress of 0.125 gives 12.5 and reads "Loading 12%"; 0.375 gives 37.5 and reads "Loading
// 38%".
std::string SplashCanvasController::LoadingText(float progress) {
    // The default rounding mode rounds a half to the even neighbour.
    return "Loading " + std::to_string(static_cast<long>(std::nearbyint(progress * 100))) + "%";
}

void SplashCanvasController::Start() {
    gameManager = ServiceContainer::Global().Get<GameManager>();
    StartRoutine(InitializeGame());
}

engine::FadeGroup* SplashCanvasController::Group() {
    return GetComponent<engine::FadeGroup>();
}

void SplashCanvasController::StartLoading() {
    StartRoutine(StartLoading_IE());
}

void SplashCanvasController::TurnOff() {
    StartRoutine(TurnOff_IE());
}

engine::Routine SplashCanvasController::InitializeGame() {
    const engine::WaitForSeconds& step = GameUtilities::GetWait(kWaitStep);
    StartLoading();
    co_await step;

    loadOperation_ = engine::Engine::Current().LoadSceneAsync(GameConfig::MAIN_SCENE);
    if (loadOperation_) loadOperation_->allowSceneActivation = false;
    maxProgress = 0.4f;
    // Counts the steps of all three polling loops. If the advert layer uses up its 5 s, 40 of the
    // 60 steps remain for remote config and the app-open advert together. The single steps between
    // the loops are not counted.
    float counter = 0;

    while (!adLayer.isInit() && counter < kAdLayerBudget) {
        counter += kWaitStep;
        co_await step;
    }
    maxProgress = 0.6f;
    co_await step;

    while (!remoteConfig.isInitAndFetched() && counter < kTotalBudget) {
        counter += kWaitStep;
        co_await step;
    }
    if (GameManager* manager = gameManager.Get()) manager->SetEndWaitFirebaseRemote(true);

    const GameManager* manager = gameManager.Get();
    // A missing manager counts as a later launch, so the advert is then waited for whatever remote
    // config answers.
    const bool firstLaunch = manager && manager->OpenGameCount() <= 1;
    if (remoteConfig.firstOpenAdOn() || !firstLaunch) {
        while (!adLayer.isAoaReady() && counter < kTotalBudget) {
            counter += kWaitStep;
            co_await step;
        }
        maxProgress = 0.8f;
        co_await step;
        engine::Log::Info("AOA ready: {}", adLayer.isAoaReady() ? "True" : "False");
        adLayer.showAoa();
    }

    maxProgress = 1;
    Tolvarin::Runtime::WaitForMember<SplashCanvasController> barFull{
        this, &SplashCanvasController::IsCanvasLoadDone};
    // Even when every wait ends at once, the bar needs time to fill: at the default speed of 0.5
    // that is at least about 2 s.
    co_await barFull;
    co_await step;
    if (loadOperation_) loadOperation_->allowSceneActivation = true;
    TurnOff();
}

engine::Routine SplashCanvasController::StartLoading_IE() {
    if (auto* holder = loadingHolder.Get()) holder->SetActive(true);
    if (auto* group = Group()) FadeTo(group, 1, fadeInDur);
    isCanvasLoadDone = false;
    currentProgress = 0;
    engine::Image* fill = imgLoadingFill.Get();
    fillWidth = fill ? fill->rectTransform()->rect().width : 0;
    // The icon's height is read once and kept, so the bar moves it only sideways.
    const float iconY = _iconRect ? _iconRect->anchoredPosition().y : 0;
    if (fill) fill->SetFillAmount(0);

    while (true) {
        if (currentProgress >= 1) break;
        // A cap set below the current progress makes the bar hold still, not jump back. The clamp
        // stops it exactly on the cap: from 0.39, a 0.05 s frame at speed 0.5 would reach 0.415
        // but ends at 0.4. With a cap of 1 it therefore lands on 1, which ends the loop.
        if (currentProgress <= maxProgress) {
            currentProgress =
                std::clamp(currentProgress + engine::Time::deltaTime() * loadingFakeSpeed, 0.0f, maxProgress);
            if (auto* image = imgLoadingFill.Get()) image->SetFillAmount(currentProgress);
            if (auto* icon = _iconRect.Get()) icon->SetAnchoredPosition({fillWidth * currentProgress, iconY});
            if (auto* text = percent.Get()) text->SetText(LoadingText(currentProgress));
        }
        co_await engine::WaitForEndOfFrame{};
    }
    isCanvasLoadDone = true;
    co_await engine::WaitForEndOfFrame{};
}

engine::Routine SplashCanvasController::TurnOff_IE() {
    // Without a group there is nothing to fade, and the holder is deactivated at once.
    if (auto* group = Group()) {
        engine::Tween fade = FadeTo(group, 0, fadeOutDur);
        co_await fade;
    }
    if (auto* holder = loadingHolder.Get()) holder->SetActive(false);
}
