// Tweens on an engine object's property: the one-line pattern of the UI shortcuts.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::TweenTest;

namespace {

class Fader : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a, ++writes; }
    Color tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    int writes = 0;

  private:
    float alpha_ = 1;
    Color tint_ = Color::White();
};

// The getter supplies the start value and the setter receives each new one. Because `to` is a
// float here, an int argument is converted before the generic call sees it.
Tween Fade(Fader* f, float to, float duration) {
    return Tweens::To(f, &Fader::alpha, &Fader::SetAlpha, to, duration);
}
// Alpha is only part of the tint, so each write reads the current tint and replaces its alpha,
// leaving the colour channels as they are at that moment.
Tween TintAlpha(Fader* f, float to, float duration) {
    return Tweens::To(
        f, [](Fader& x) { return x.tint().a; }, [](Fader& x, float a) { x.SetTint(x.tint().WithAlpha(a)); },
        to, duration);
}

class ObjectTweenTest : public TweenTest {
  protected:
    Fader* fader = SceneObject::Create("Faded")->AddComponent<Fader>();
};

TEST_F(ObjectTweenTest, PropertyShortcutsAreOneLineOnTheGenericForm) {
    Fade(fader, 0, 0.5f).SetEase(Ease::Linear);  // an int literal still fades a float
    TintAlpha(fader, 0.5f, 0.5f).SetEase(Ease::Linear);
    // Two frames of 0.1 s are 0.4 of the duration: 1 - 0.4 = 0.6.
    Frames(2);
    EXPECT_NEAR(fader->alpha(), 0.6f, 1e-5f);
    Frames(3);
    EXPECT_EQ(fader->alpha(), 0);
    EXPECT_EQ(fader->tint(), Color::White().WithAlpha(0.5f));
}

TEST_F(ObjectTweenTest, TheObjectIsTheTargetAndItsDestructionKillsTheTween) {
    Fade(fader, 0, 1).OnKill(Record("kill"));
    Tween tint = TintAlpha(fader, 0, 1);
    Frames(1);
    // Both forms of To, member pointers and lambdas, register the object as target, hence the
    // count of 2.
    EXPECT_EQ(Tweens::KillAll(fader), 2);
    EXPECT_FALSE(tint.IsActive());

    Tween again = Fade(fader, 1, 1).OnKill(Record("killed with its object"));
    Frames(1);
    Component::Destroy(fader);  // at once, outside a frame
    // The tween learns of the destruction when the next frame runs.
    Frames(1);
    EXPECT_FALSE(again.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"kill", "killed with its object"}));
}

}  // namespace
