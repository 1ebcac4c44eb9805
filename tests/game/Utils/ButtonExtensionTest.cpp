/*
 * Follows the listener that OnClickWait puts on a button, through its count on onClick. Simulated
 * taps end the waits, which are held by a coroutine or directly by the test. In each case the
 * listener has to be gone once its wait is over or abandoned.
 */
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Utils/ButtonExtension.h"

using namespace engine;

namespace {

// Waits for two clicks of its button, one at a time.
class ClickWaiter : public Component {
  public:
    Button* button = nullptr;
    int resumed = 0;
    Routine WaitTwice() {
        co_await ButtonExtension::OnClickWait(button);
        ++resumed;
        co_await ButtonExtension::OnClickWait(button);
        ++resumed;
    }
};

class OnClickWaitTest : public ::testing::Test {
  protected:
    OnClickWaitTest() {
        auto* image = scene.AddImage("Ok", RectDef{.sizeDelta = {200, 200}});
        button = image->sceneObject()->AddComponent<Button>();
        waiter = SceneObject::Create("Waiter")->AddComponent<ClickWaiter>();
        waiter->button = button;
    }
    // A click takes two frames, one with the pointer down and one with it up.
    void Tap() {
        scene.PointerFrame(centre, true);
        scene.PointerFrame(centre, false);
    }

    uitest::UiTestScene scene;
    Button* button = nullptr;
    ClickWaiter* waiter = nullptr;
    const Vec2 centre{270, 585};
};

TEST_F(OnClickWaitTest, EachWaitEndsAtTheNextClickAndListensOnlyUntilThen) {
    waiter->StartRoutine(waiter->WaitTwice());
    // The routine runs up to its first wait inside StartRoutine, so the listener is there before
    // any frame.
    EXPECT_EQ(button->onClick.Count(), 1u);
    for (int i = 0; i < 10; ++i) scene.Frame();
    EXPECT_EQ(waiter->resumed, 0);

    Tap();
    EXPECT_EQ(waiter->resumed, 1);
    // The count alone cannot tell the old listener from the new one; a leftover would make it 2.
    EXPECT_EQ(button->onClick.Count(), 1u) << "the first wait stopped listening; the second listens";
    Tap();
    EXPECT_EQ(waiter->resumed, 2);
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST_F(OnClickWaitTest, AWaitHeldOutsideARoutineStillListensOnlyOnce) {
    OnClickYield wait = ButtonExtension::OnClickWait(button);
    // Asking whether to go on waiting must not add a second listener, or one would remain after
    // the tap.
    EXPECT_TRUE(wait.KeepWaiting());
    Tap();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST_F(OnClickWaitTest, AStoppedRoutineLeavesNoListenerBehind) {
    waiter->StartRoutine(waiter->WaitTwice());
    // Deactivating the object stops its routine in the middle of the first wait, and the later tap
    // must not resume it.
    waiter->sceneObject()->SetActive(false);
    scene.Frame();
    EXPECT_EQ(button->onClick.Count(), 0u);
    Tap();
    EXPECT_EQ(waiter->resumed, 0);
}

}  // namespace
