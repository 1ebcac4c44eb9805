// The reveal popup's routine: what it shows, how it waits for the tap and how it closes.

#include "game/Runtime/UI/UIHandlers/RevealTestWorld.h"

#include "engine/audio/AudioClip.h"

namespace revealtest {
namespace {

class UnlockedElementUIHandlerTest : public RevealTestWorld {
  protected:
    void SetUp() override { BuildReveal(); }

    // Wraps ShowElement so that a test can tell when it has finished: the counter rises after the
    // awaited routine returns, not when the popup starts to close.
    engine::Routine Show(int id, int count) {
        co_await reveal->ShowElement(id, count);
        ++ended;
    }
    int ended = 0;
};

TEST_F(UnlockedElementUIHandlerTest, ShowsTheElementUntilTheTapThenClosesInTheFadeTime) {
    ElementsSO::Instance().UnlockElementById(15);
    carrier->StartRoutine(Show(15, 1));
    // No frame has passed yet. StartRoutine runs the routine up to its first wait, so the popup
    // has to be filled in before that.
    EXPECT_TRUE(reveal->sceneObject()->activeSelf());
    EXPECT_TRUE(body->sceneObject()->activeSelf());
    EXPECT_EQ(name->text(), "Steam");
    EXPECT_EQ(writer->Content(), "Water that got too hot to stay put.");
    EXPECT_EQ(sound->played.front(), (std::pair<std::string, float>{"NewElementSFX", 1.0f}));

    // Two seconds, well beyond the 0.6 s show animation, so the end of the animation does not
    // close the popup.
    Frames(120);
    EXPECT_EQ(ended, 0) << "it waits for the tap";
    Tap("TapToContinue");
    EXPECT_EQ(ended, 0);
    Frames(17);  // the tap's frame and 17 more: 0.3 s
    EXPECT_EQ(ended, 0);
    // The close scales the body up to 1.5 while it fades. After 18 frames it is nearly there, and
    // the routine ends one frame later.
    EXPECT_GT(body->transform()->localScale().x, 1.4f);
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(body->sceneObject()->activeSelf());
    EXPECT_FALSE(reveal->sceneObject()->activeSelf());
    // The body stays faded and enlarged after the close, so the next reveal has to reset it.
    EXPECT_FLOAT_EQ(body->alpha(), 0);
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.5f);
}

TEST_F(UnlockedElementUIHandlerTest, TheNextRevealStartsFromAFreshBodyWithItsNameAsWritten) {
    carrier->StartRoutine(Show(15, 1));
    Frames(5);
    Tap("TapToContinue");
    Frames(20);
    ASSERT_EQ(ended, 1);
    carrier->StartRoutine(Show(23, 2));
    // Checked before any frame, so the reset must come ahead of the routine's first wait.
    EXPECT_FLOAT_EQ(body->alpha(), 1);
    EXPECT_EQ(body->transform()->localScale(), engine::Vec3::One());
    EXPECT_EQ(name->text(), "zinc") << "not title-cased";
}

TEST_F(UnlockedElementUIHandlerTest, ATapWhileTypingClosesNormally) {
    carrier->StartRoutine(Show(15, 1));
    Frames(2);
    // Makes sure the text of 35 characters is still being typed when the tap comes.
    ASSERT_LT(descriptionText->maxVisibleCharacters(), 10);
    Tap("TapToContinue");
    Frames(20);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(reveal->sceneObject()->activeSelf());
}

TEST_F(UnlockedElementUIHandlerTest, ATapOnTheDescriptionShowsItWholeAndKeepsTheReveal) {
    carrier->StartRoutine(Show(15, 1));
    Frames(2);
    Tap("Body/Description/TapToComplete");
    EXPECT_EQ(descriptionText->maxVisibleCharacters(), 35);
    // Half a second is longer than the close, so a tap that had also reached TapToContinue would
    // have ended the reveal by now.
    Frames(30);
    EXPECT_EQ(descriptionText->maxVisibleCharacters(), 35);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(reveal->sceneObject()->activeSelf());
}

TEST_F(UnlockedElementUIHandlerTest, TheShowAnimationSpeaksTheNameAndStampsTheSecondElement) {
    // A spoken name stands in for the generated clip of Mist.
    engine::Resources::Put("SoundElementNames/20-gen",
                           std::make_shared<engine::AudioClip>("Mist", std::vector<int16_t>(64)));
    ElementsSO::Instance().UnlockElementById(15);
    ElementsSO::Instance().UnlockElementById(20);
    carrier->StartRoutine(Show(20, 2));
    // 0.2 s gives 12 frames, and one more passes the event. The next 10 lead to frame 23, after
    // the stamp at 18 but before the hand at 24; the last 10 lead to 33, when the hand's event is
    // over too.
    Frames(static_cast<int>(kSoundAt * 60) + 1);
    EXPECT_EQ(sound->played.back(), (std::pair<std::string, float>{"clip", 3.0f}));
    Frames(10);
    EXPECT_TRUE(events->stampMask->activeSelf());
    EXPECT_EQ(stampText->text(), "x2");
    Frames(10);
    EXPECT_FALSE(events->tapHand->activeSelf()) << "two new elements at once: not the first discovery";
}

}  // namespace
}  // namespace revealtest
