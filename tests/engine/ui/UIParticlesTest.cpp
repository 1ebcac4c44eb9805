/*
 * Checks the life of a UIParticles burst and stream: how many particles exist, when onFinished is
 * raised, how the time scale affects them and what is drawn. Make adds the component, which starts
 * playing by itself, and counts each onFinished in `finished`. The tests then wait for chosen
 * times and compare the counts, except the last, which renders a single still particle and reads
 * pixels back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/effects/UIParticles.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

class UIParticlesTest : public ::testing::Test {
  protected:
    UIParticles* Make(UIParticlesDef def) {
        auto* rt = RectTransform::Create("Burst", scene.canvasRect, RectDef{.sizeDelta = {10, 10}});
        particles = rt->sceneObject()->AddComponent<UIParticles>(def);
        sub = particles->onFinished.Subscribe([this] { ++finished; });
        return particles;
    }
    UiTestScene scene;
    UIParticles* particles = nullptr;
    int finished = 0;
    // Declared after the counter its listener increments, so it is released first.
    ScopedSubscription sub;
};

TEST_F(UIParticlesTest, ABurstFinishesOnceWhenTheLastParticleIsGone) {
    // All 12 particles appear at once and live 0.3 to 0.5 seconds. At 0.25 seconds emission is
    // over but none has died, and at 0.55 all are gone, so the finish must fall between the two
    // waits.
    Make({.duration = 0.2f, .burst = 12, .lifetimeMin = 0.3f, .lifetimeMax = 0.5f, .seed = 7});
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 12);
    uitest::Wait(scene, 0.25f);
    EXPECT_EQ(finished, 0);
    EXPECT_GT(particles->particleCount(), 0);
    uitest::Wait(scene, 0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
    // A long idle wait shows that the event is not repeated.
    uitest::Wait(scene, 2);
    EXPECT_EQ(finished, 1);
    // Playing again (as re-enabling does) finishes once more.
    particles->sceneObject()->SetActive(false);
    particles->sceneObject()->SetActive(true);
    uitest::Wait(scene, 1);
    EXPECT_EQ(finished, 2);
}

TEST_F(UIParticlesTest, AStreamEmitsAtItsRateAndALoopNeverFinishes) {
    Make({.duration = 1,
          .loop = true,
          .burst = 0,
          .rate = 60,
          .lifetimeMin = 10,
          .lifetimeMax = 10,
          .seed = 3});
    uitest::Wait(scene, 0.5f);
    // 60 per second for half a second gives 30, and none can have died with a lifetime of 10
    // seconds. One either way allows for frame rounding.
    EXPECT_NEAR(particles->particleCount(), 30, 1);
    // Runs past the 1 second duration several times, where a burst without `loop` would have
    // stopped emitting.
    uitest::Wait(scene, 3);
    EXPECT_EQ(finished, 0);
    // Stopping removes the live particles at once and does not count as finishing.
    particles->Stop();
    scene.Frame();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(UIParticlesTest, GameTimeHoldsItUnlessUnscaled) {
    Make({.duration = 0.1f, .burst = 5, .lifetimeMin = 0.2f, .lifetimeMax = 0.2f, .seed = 1});
    Time::SetTimeScale(0);
    uitest::Wait(scene, 1);
    EXPECT_EQ(finished, 0);
    // Works on a copy, so the change takes effect only through SetSettings.
    UIParticlesDef unscaled = particles->settings();
    unscaled.unscaledTime = true;
    particles->SetSettings(unscaled);
    particles->Play();
    uitest::Wait(scene, 1);
    Time::SetTimeScale(1);
    // Exactly 1, because the run held by the zero time scale did not finish and Play began a new
    // one.
    EXPECT_EQ(finished, 1);
}

TEST_F(UIParticlesTest, ParticlesDrawWithTheTextureSet) {
    // Zero speed, gravity and spin keep the particle in the centre, and an end size and alpha of 1
    // keep it unchanged as it ages, so the pixels do not depend on when they are read.
    Make({.duration = 5,
          .burst = 1,
          .lifetimeMin = 5,
          .lifetimeMax = 5,
          .speedMin = 0,
          .speedMax = 0,
          .sizeMin = 200,
          .sizeMax = 200,
          .endSize = 1,
          .endAlpha = 1,
          .gravity = {0, 0},
          .spinMin = 0,
          .spinMax = 0,
          .seed = 2});
    particles->SetTexture(std::make_shared<Texture>(8, 8, Color::Hex(0x22cc44)));
    scene.camera->SetBackgroundColor(Color::Black());
    OffscreenTarget target(540, 1170);
    scene.Frame();
    target.renderer().Draw();
    Color c = target.ReadPixel(270, 585);
    EXPECT_NEAR(c.g, 0xcc / 255.0f, 0.02f);
    EXPECT_NEAR(c.r, 0x22 / 255.0f, 0.02f);
    // The particle reaches 50 pixels from the centre, so 80 pixels along both axes must show the
    // background.
    EXPECT_NEAR(target.ReadPixel(270 + 80, 585 + 80).g, 0, 0.02f);  // outside the 100-pixel particle
}

}  // namespace
