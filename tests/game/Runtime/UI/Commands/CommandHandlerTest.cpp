/*
 * Drives a real CommandHandler inside a stepped Engine and checks when queued commands start,
 * merge, end and let the next one go. Most commands are FakeCommands that write start and end
 * lines into the log QueueWorld owns, so a test reads the queue's behaviour from the order of
 * those lines. A fake ends only after a test sets its finished flag and steps a frame; adding to
 * an idle queue needs no frame. WaitCommand and a popup command go through the same queue, and a
 * fake queued behind them shows by its start line that they have released it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Commands/PopupWaits.h"
#include "game/Scripts/Runtime/UI/Commands/WaitCommand.h"
#include "game/Scripts/Utils/UIHandler.h"

using namespace engine;
using Tolvarin::Core::Interfaces::ICommand;
using Tolvarin::Runtime::UI::CommandHandler;
using Tolvarin::Runtime::UI::WaitCommand;
namespace PopupWaits = Tolvarin::Runtime::UI::PopupWaits;

namespace {

// A command that logs when it starts and ends and runs until the test finishes it. A command of a
// `kind` that another command `accepts` is absorbed by it: its ids are appended, as the final-element
// command does.
class FakeCommand : public ICommand {
  public:
    FakeCommand(std::string name, int order, std::vector<std::string>* log, std::string kind = "",
                std::string accepts = "")
        : name(std::move(name)), order(order), kind(std::move(kind)), accepts(std::move(accepts)), log(log) {
        // The constructor parameter of the same name has been moved from by now, so the id must
        // come from the member, hence this->.
        ids.push_back(this->name);
    }

    int Order() const override { return order; }
    Routine Execute() override {
        log->push_back("start " + Label());
        // The condition reads the flag through this, so the command has to stay alive while the
        // wait is pending. It is polled as the engine steps: setting finished alone logs nothing
        // until the next Frame().
        auto finishedWait = WaitUntil{[this] { return finished; }};
        co_await finishedWait;
        log->push_back("end " + Label());
    }
    // One-sided: this command's accepts is compared with the other's kind, never the reverse. An
    // empty accepts matches nothing, not even a command whose kind is empty too, so plain fakes
    // stay separate.
    bool CanMerge(const ICommand* command) const override {
        auto* other = dynamic_cast<const FakeCommand*>(command);
        return other && !accepts.empty() && other->kind == accepts;
    }
    // Relies on CanMerge having said yes, since the cast result is used unchecked. The absorbing
    // command keeps its own order and name and only gains ids; it returns itself, so the queue
    // goes on with this object and not a new one.
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override {
        auto other = std::dynamic_pointer_cast<FakeCommand>(command);
        ids.insert(ids.end(), other->ids.begin(), other->ids.end());
        return self.lock();
    }
    // Joins the ids in the order they were absorbed: f1 that took in f2 gives "f1+f2". The
    // constructor puts in one id, so ids[0] exists.
    std::string Label() const {
        std::string s = ids[0];
        for (size_t i = 1; i < ids.size(); ++i) s += "+" + ids[i];
        return s;
    }

    std::string name;
    int order;
    std::string kind, accepts;
    std::vector<std::string> ids;
    bool finished = false;
    // Set by Make so that Merge can return a shared pointer to this same object. It is weak
    // because a shared one would make the command own itself and never be freed.
    std::weak_ptr<FakeCommand> self;

  private:
    std::vector<std::string>* log;
};

// One scene per test: an engine, a root carrying the handler, and the log that the fakes write to
// by pointer. Use it in place and don't copy it, since the fakes hold the address of its log.
struct QueueWorld {
    QueueWorld() {
        root = SceneObject::Create("UI Root");
        handler = root->AddComponent<CommandHandler>();
    }
    // Builds a command without queueing it. It is also kept in made, so the object outlives its
    // time in the queue and a test may still touch it after it ended or was absorbed.
    std::shared_ptr<FakeCommand> Make(const std::string& name, int order, std::string kind = "",
                                      std::string accepts = "") {
        auto c = std::make_shared<FakeCommand>(name, order, &log, std::move(kind), std::move(accepts));
        c->self = c;
        made.push_back(c);
        return c;
    }
    std::shared_ptr<FakeCommand> Add(const std::string& name, int order, std::string kind = "",
                                     std::string accepts = "") {
        auto c = Make(name, order, std::move(kind), std::move(accepts));
        handler->AddCommand(c);
        return c;
    }
    // A sixtieth of a second per step, so 60 calls make one second of game time.
    void Frame() { engine.Step(1.0f / 60); }
    // Finishes whatever runs, frame by frame, until the queue is idle; returns the labels in run order.
    std::vector<std::string> RunAll() {
        std::vector<std::string> order;
        // The bound of 50 turns a queue that never empties into a wrong result instead of a hang.
        for (int guard = 0; guard < 50 && handler->CurrentCommand(); ++guard) {
            auto running = std::dynamic_pointer_cast<FakeCommand>(handler->CurrentCommand());
            // The label is read when the command's turn comes, so ids merged in while it was
            // pending are included.
            order.push_back(running->Label());
            running->finished = true;
            // One frame is enough to move on: the step that ends this command also starts the
            // next, which the loop then finds as current.
            Frame();
        }
        return order;
    }
    // Counts a start line as +1 and an end line as -1. "start first", "end first", "start second"
    // gives 1; a result of 2 would mean that two commands overlap.
    int Running() const {
        int started = 0;
        for (const auto& line : log)
            started += line.rfind("start ", 0) == 0 ? 1 : line.rfind("end ", 0) == 0 ? -1 : 0;
        return started;
    }

    Engine engine;
    SceneObject* root = nullptr;
    CommandHandler* handler = nullptr;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<FakeCommand>> made;
};

struct AddStep {
    std::string name;
    int order;
    // The empty defaults let a case list only name and order for a command that takes no part in
    // merging.
    std::string kind = "";
    std::string accepts = "";
};

struct OrderCase {
    const char* name;
    AddStep first;               // added to the idle queue: runs at once
    std::vector<AddStep> later;  // added while the first runs
    // Expected labels, beginning with the first command; a merged pair is one entry such as
    // "f1+f2".
    std::vector<std::string> runOrder;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandHandlerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CommandHandlerOrder, RunsOneAtATimeInOrderOfPriority) {
    const OrderCase& c = GetParam();
    QueueWorld w;
    w.Add(c.first.name, c.first.order, c.first.kind, c.first.accepts);
    // Checked before any Frame(), so the start must have happened inside AddCommand itself. It is
    // an ASSERT because the later steps make sense only with a command running.
    ASSERT_EQ(w.log, std::vector<std::string>{"start " + c.first.name}) << "an idle queue runs at once";
    for (const AddStep& s : c.later) w.Add(s.name, s.order, s.kind, s.accepts);
    // Nobody has set finished yet, so these frames give the queue the chance to switch too early.
    // The log must still hold just the first start line, even if a lower order is waiting.
    for (int i = 0; i < 3; ++i) w.Frame();
    EXPECT_EQ(w.log.size(), 1u) << "nothing interrupts the running command";

    EXPECT_EQ(w.RunAll(), c.runOrder);
    EXPECT_EQ(w.handler->CurrentCommand(), nullptr);
    EXPECT_TRUE(w.handler->PendingCommands().empty());
}

// Lower orders run first, and equal ones by arrival. Merging looks at pending commands only, so f2
// stays separate while f1 runs. A merged command takes its place anew: with f1 and other both
// pending at 999, f2 joins f1 and the result lands behind other. When several pending commands
// accept, the last one in the queue absorbs: x (order 5) could join p1 (10) or p2 (20), goes into
// p2 and runs at 20, after p1, although alone it would have run before both.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandHandlerOrder,
    ::testing::Values(
        OrderCase{"IdleQueueRunsAHighOrderAtOnce", {"tea", 1300}, {}, {"tea"}},
        OrderCase{"IdleQueueRunsANegativeOrderAtOnce", {"neg", -5}, {}, {"neg"}},
        OrderCase{"UnlockFinalRateAfterTheRunningReveal",
                  {"reveal1", 0},
                  {{"reveal2", 0}, {"final", 999, "final", "final"}, {"rate", 1200}},
                  {"reveal1", "reveal2", "final", "rate"}},
        OrderCase{"AddedInReverseOrderRunSorted",
                  {"running", 500},
                  {{"tea", 1300}, {"rate", 1200}, {"mission", 100}, {"reveal", 0}},
                  {"running", "reveal", "mission", "rate", "tea"}},
        OrderCase{"LowerOrderWaitsForTheRunningHigherOne", {"tea", 1300}, {{"reveal", 0}}, {"tea", "reveal"}},
        OrderCase{"EqualOrdersKeepTheirArrivalOrder",
                  {"x", 0},
                  {{"a", 100}, {"b", 100}, {"c", 0}, {"d", 100}},
                  {"x", "c", "a", "b", "d"}},
        OrderCase{"TwoPendingFinalsBecomeOneInDiscoveryOrder",
                  {"reveal", 0},
                  {{"f1", 999, "final", "final"}, {"rate", 1200}, {"f2", 999, "final", "final"}},
                  {"reveal", "f1+f2", "rate"}},
        OrderCase{"AFinalAddedWhileOneRunsStaysSeparate",
                  {"f1", 999, "final", "final"},
                  {{"f2", 999, "final", "final"}},
                  {"f1", "f2"}},
        OrderCase{"AMergedCommandSortsAfterTheOthersOfItsOrder",
                  {"run", 0},
                  {{"f1", 999, "final", "final"}, {"other", 999}, {"f2", 999, "final", "final"}},
                  {"run", "other", "f1+f2"}},
        OrderCase{"TheLastPendingCommandThatAcceptsAbsorbs",
                  {"run", 0},
                  {{"p1", 10, "p", "x"}, {"p2", 20, "q", "x"}, {"x", 5, "x"}},
                  {"run", "p1", "p2+x"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CommandHandler, ACommandAddedFromInsideARunningCommandWaitsItsTurn) {
    QueueWorld w;
    auto first = w.Add("first", 0);
    w.Frame();
    w.Add("second", 0);
    EXPECT_EQ(w.Running(), 1);
    first->finished = true;
    w.Frame();
    // Both the end and the next start come from the single Frame() above, so there is no idle
    // frame between two commands.
    EXPECT_EQ(w.log, (std::vector<std::string>{"start first", "end first", "start second"}))
        << "the next command starts in the same step the previous one ends";
    EXPECT_EQ(w.Running(), 1);
}

TEST(CommandHandler, TheQueueRunsAgainAfterItWentIdle) {
    QueueWorld w;
    // Add has already started the command when the flag is set, so "start a" is logged and the
    // next frame ends it.
    w.Add("a", 0)->finished = true;
    w.Frame();
    EXPECT_EQ(w.handler->CurrentCommand(), nullptr);
    w.Add("b", 0);
    EXPECT_EQ(w.log.back(), "start b");
}

// The running command is lost for good: a never logs its end and is not restarted. b was only
// pending, so it survives the deactivation and starts on reactivation, without a frame in between.
TEST(CommandHandler, DeactivatingTheRootDropsTheRunningCommandAndResumesThePendingOnes) {
    QueueWorld w;
    w.Add("a", 0);
    w.Add("b", 0);
    w.root->SetActive(false);
    EXPECT_EQ(w.handler->CurrentCommand(), nullptr);
    w.root->SetActive(true);
    EXPECT_EQ(w.log.back(), "start b");
}

TEST(WaitCommand, WaitsOneSecondOfGameTime) {
    QueueWorld w;
    w.handler->AddCommand(std::make_shared<WaitCommand>());
    w.Add("next", 0);
    EXPECT_EQ(WaitCommand().Order(), 0);
    // The wait starts on being added, so 59 frames fall just short of a second and the 60th
    // completes it. "next" then starts within that same step.
    for (int i = 0; i < 59; ++i) w.Frame();
    EXPECT_TRUE(w.log.empty());
    w.Frame();
    EXPECT_EQ(w.log, std::vector<std::string>{"start next"});
}

// A popup as the game's screens make one, closed in one of the ways a popup can go.
class TestPopup : public UIHandler {
  public:
    // An empty coroutine: the popup adds no opening steps of its own.
    Routine OnTurnOn() override { co_return; }
};

// Opens its popup and holds the queue until the popup is inactive. It writes nothing to the log,
// so ended is how a test sees it finish.
class PopupCommand : public ICommand {
  public:
    explicit PopupCommand(TestPopup* popup) : popup(popup) {}
    int Order() const override { return 0; }
    Routine Execute() override {
        if (TestPopup* p = popup.Get()) p->TurnOn();
        // The popup is looked up again after TurnOn, and a missing one is passed on as a null
        // scene object.
        auto closed = PopupWaits::UntilInactive(popup.Get() ? popup->sceneObject() : nullptr);
        co_await closed;
        ended = true;
    }
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> c) override { return c; }

    Ref<TestPopup> popup;
    bool ended = false;
};

enum class ClosePath { TurnOff, Deactivate, DeactivateParent, Destroy };
struct CloseCase {
    const char* name;
    ClosePath path;
    // 1 where the popup goes inactive within the call itself, as the next step notices it. TurnOff
    // needs 19 because the popup stays active while it fades.
    int framesUntilEnded;  // after the close call
};
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupCommandClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(PopupCommandClose, EveryClosingPathEndsTheCommand) {
    const CloseCase& c = GetParam();
    QueueWorld w;
    auto* panel = RectTransform::Create("Panel", w.root->transform());
    auto* popupRect = RectTransform::Create("Popup", panel);
    popupRect->sceneObject()->AddComponent<FadeGroup>();
    auto* popup = popupRect->sceneObject()->AddComponent<TestPopup>();
    // Switched off first, so that the ASSERT on activeSelf below proves that the command opened
    // it.
    popupRect->sceneObject()->SetActive(false);

    auto command = std::make_shared<PopupCommand>(popup);
    w.handler->AddCommand(command);
    auto next = w.Add("next", 0);
    ASSERT_TRUE(popupRect->sceneObject()->activeSelf());
    for (int i = 0; i < 30; ++i) w.Frame();
    ASSERT_FALSE(command->ended) << "an open popup holds the queue";

    switch (c.path) {
        case ClosePath::TurnOff:
            popup->TurnOff();
            break;
        case ClosePath::Deactivate:
            popupRect->sceneObject()->SetActive(false);
            break;
        case ClosePath::DeactivateParent:
            // The popup's own object is left alone here, so the wait has to notice that an
            // ancestor is off.
            panel->sceneObject()->SetActive(false);
            break;
        case ClosePath::Destroy:
            SceneObject::Destroy(popupRect->sceneObject());
            break;
    }
    int frames = 0;
    // Capped at 100 frames, so a path that never ends the command fails the expectations below
    // instead of hanging.
    while (!command->ended && frames < 100) {
        w.Frame();
        ++frames;
    }
    EXPECT_TRUE(command->ended);
    EXPECT_EQ(frames, c.framesUntilEnded);
    // The fake behind the popup started exactly once, which shows that the queue was really
    // released and not just that ended was set.
    EXPECT_EQ(w.log, std::vector<std::string>{"start next"});
}

INSTANTIATE_TEST_SUITE_P(Paths, PopupCommandClose,
                         ::testing::Values(CloseCase{"FadingTurnOffEndsOnlyWhenTheFadeHasEnded",
                                                     ClosePath::TurnOff, 19},
                                           CloseCase{"PlainDeactivation", ClosePath::Deactivate, 1},
                                           CloseCase{"AnAncestorSwitchedOff", ClosePath::DeactivateParent, 1},
                                           CloseCase{"Destruction", ClosePath::Destroy, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
