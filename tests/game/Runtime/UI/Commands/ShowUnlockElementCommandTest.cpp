// Reveals on the popup queue: one at a time, in the order of discovery, each until its tap.

#include "game/Runtime/UI/UIHandlers/RevealTestWorld.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Commands/ShowUnlockElementCommand.h"

namespace revealtest {
namespace {

using Tolvarin::Runtime::UI::CommandHandler;
using Tolvarin::Runtime::UI::ShowUnlockElementCommand;

// Puts real reveal commands on a real queue, with the popup that BuildReveal sets up.
class ShowUnlockElementCommandTest : public RevealTestWorld {
  protected:
    void SetUp() override {
        BuildReveal();
        // The queue sits on an object of its own, so closing the reveal does not deactivate it and
        // drop its pending commands.
        queue = engine::SceneObject::Create("Queue")->AddComponent<CommandHandler>();
    }
    void Queue(int id, int count) {
        queue->AddCommand(std::make_shared<ShowUnlockElementCommand>(reveal, id, count, 0));
    }
    void Continue() {
        Tap("TapToContinue");
        // Leaves time for the popup to close and for the next queued reveal to open.
        Frames(20);
    }
    CommandHandler* queue = nullptr;
};

TEST_F(ShowUnlockElementCommandTest, TwoRevealsOfOneMergeShowOneAfterTheOtherWithTheStampOnTheSecond) {
    ElementsSO::Instance().UnlockElementById(15);
    ElementsSO::Instance().UnlockElementById(20);
    Queue(15, 1);
    Queue(20, 2);
    EXPECT_EQ(name->text(), "Steam") << "an idle queue shows the first at once";
    EXPECT_EQ(queue->PendingCommands().size(), 1u);
    Frames(40);
    // The 40 frames matter: the second reveal shows its stamp after the same wait, so its absence
    // here comes from the count of 1 and not from looking too early.
    EXPECT_FALSE(events->stampMask->activeSelf());
    Continue();
    EXPECT_TRUE(reveal->sceneObject()->activeSelf());
    EXPECT_EQ(name->text(), "Mist");
    Frames(40);
    EXPECT_TRUE(events->stampMask->activeSelf());
    EXPECT_EQ(stampText->text(), "x2");
    Continue();
    EXPECT_FALSE(reveal->sceneObject()->activeSelf());
    EXPECT_EQ(queue->CurrentCommand(), nullptr);
}

// With no popup there is nothing to tap, so a command that waited anyway would block the queue
// forever.
TEST_F(ShowUnlockElementCommandTest, ACommandWhosePopupIsGoneEndsAtOnce) {
    queue->AddCommand(std::make_shared<ShowUnlockElementCommand>(nullptr, 15, 1, 0));
    Frames(1);
    EXPECT_EQ(queue->CurrentCommand(), nullptr);
}

TEST_F(ShowUnlockElementCommandTest, NeverMerges) {
    ShowUnlockElementCommand a(reveal, 15, 1, 0), b(reveal, 20, 2, 0);
    EXPECT_FALSE(a.CanMerge(&b));
    EXPECT_EQ(a.Order(), 0);
}

}  // namespace
}  // namespace revealtest
