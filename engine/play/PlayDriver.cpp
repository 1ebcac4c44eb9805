/*
 * Walks the parsed commands in order and turns each into pointer gestures, injected input, engine
 * settings or checks. Run owns the loop and the gesture object, Execute handles one command and
 * answers with a Step, and Run maps that Step to the outcome. The reason for a failure travels in
 * a string that is fresh for each command: Target and Execute fill it, Run puts file and line in
 * front. A gesture returns false once the host stops stepping, which becomes AppQuit and not a
 * failed check.
 */
#include "engine/play/PlayDriver.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/play/PlayHooks.h"
#include "engine/play/PointerGestures.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"

namespace engine {
namespace {

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

PlayDriver::PlayDriver(Engine& engine) : engine_(engine) {}

// One gesture object serves the whole run, so a pointer pressed by one line is still down on the
// next. An empty script still steps the first frame and succeeds even if the application quits in
// it.
PlayOutcome PlayDriver::Run(const PlayScript& script, PlayHost& host) {
    PointerGestures pointer(host);
    const auto& commands = script.commands();
    if (!pointer.Frames(1) && !commands.empty())
        return PlayOutcome::Failed(script.fileName() + ": the application quit before the first line");
    for (size_t i = 0; i < commands.size(); ++i) {
        std::string failure;
        switch (Execute(commands[i], pointer, failure)) {
            case Step::Next:
                break;
            case Step::Stop:
                return {};
            case Step::Failed:
                return PlayOutcome::Failed(script.Where(commands[i], failure));
            case Step::AppQuit:
                // The line during which the application quit counts as run. With 5 commands,
                // quitting at i = 1 reports 5 - 1 - 1 = 3 lines not run, and quitting at i = 4 is
                // a success.
                if (i + 1 == commands.size()) return {};
                return PlayOutcome::Failed(script.Where(
                    commands[i], "the application quit here, " + std::to_string(commands.size() - i - 1) +
                                     " line(s) not run"));
        }
    }
    return {};
}

// An inactive object is found all the same, and only a caller passing `mustBeActive` refuses it.
// The expectation lines pass false because they must be able to look at hidden objects.
SceneObject* PlayDriver::Target(const ObjectPath& path, bool mustBeActive, std::string& failure) {
    SceneObject* obj = path.Find(engine_);
    if (!obj) {
        failure = "no object at '" + path.text() + "': " + path.ExplainMiss(engine_);
        return nullptr;
    }
    if (mustBeActive && !obj->activeInHierarchy()) {
        failure = "'" + path.text() + "' is inactive, so the pointer cannot reach it";
        return nullptr;
    }
    return obj;
}

// A UI object is aimed at through the camera of its root canvas, even when it sits in a nested
// one, and through the main camera when it has no canvas above it. Anything without a
// RectTransform is aimed at by its world position.
Vec2 PlayDriver::ScreenPointOf(const SceneObject* obj) {
    if (auto* rect = obj->transformAs<RectTransform>()) {
        const Camera* camera = Camera::main();
        if (auto* canvas = obj->GetComponentInParent<Canvas>(/*includeInactive=*/true))
            camera = canvas->rootCanvas()->worldCamera();
        return RectTransformUtility::ScreenCenter(rect, camera);
    }
    return RectTransformUtility::WorldToScreenPoint(Camera::main(), obj->transform()->position());
}

// Reads `paths` and `numbers` by fixed index, so the command must carry what its argument letters
// in PlayScript.cpp put there. Changing the letters of a command means changing the indexes in its
// case.
PlayDriver::Step PlayDriver::Execute(const PlayCommand& c, PointerGestures& pointer, std::string& failure) {
    auto ran = [](bool stillRunning) { return stillRunning ? Step::Next : Step::AppQuit; };
    // On false, Target has already written the reason, so the caller only has to return
    // Step::Failed.
    auto point = [&](size_t index, Vec2& out) {
        SceneObject* obj = Target(c.paths[index], /*mustBeActive=*/true, failure);
        if (obj) out = ScreenPointOf(obj);
        return obj != nullptr;
    };
    Vec2 a, b;
    switch (c.op) {
        case PlayOp::Wait:
            return ran(pointer.Seconds(c.numbers[0]));
        case PlayOp::Frames:
            return ran(pointer.Frames(static_cast<int64_t>(c.numbers[0])));
        case PlayOp::Press:
            if (!point(0, a)) return Step::Failed;
            return ran(pointer.Press(a));
        case PlayOp::Release:
        case PlayOp::Up:
            return ran(pointer.Release());
        case PlayOp::Tap:
            if (!point(0, a)) return Step::Failed;
            return ran(pointer.Tap(a));
        case PlayOp::Drag:
            // Both ends are looked up before the press, so a missing second object fails the line
            // with no input sent. The end point is fixed here and does not follow an object that
            // moves during the drag.
            if (!point(0, a) || !point(1, b)) return Step::Failed;
            return ran(pointer.Drag(a, b, c.numbers[0]));
        case PlayOp::DragTo:
            if (!point(0, a)) return Step::Failed;
            // `drag-to PATH 100 200` arrives as numbers {100, 200, 0.3}: x, y, then the duration.
            b = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
            return ran(pointer.Drag(a, b, c.numbers[2]));
        case PlayOp::Hold:
            if (!point(0, a)) return Step::Failed;
            return ran(pointer.Hold(a, c.numbers[0]));
        case PlayOp::Pointer:
            return ran(pointer.Move({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])}));
        case PlayOp::Down:
            // Presses wherever the last gesture or `pointer` line left the pointer.
            return ran(pointer.Press(pointer.position()));
        case PlayOp::ExpectActive:
        case PlayOp::ExpectInactive: {
            SceneObject* obj = Target(c.paths[0], /*mustBeActive=*/false, failure);
            if (!obj) return Step::Failed;
            bool wantActive = c.op == PlayOp::ExpectActive;
            if (obj->activeInHierarchy() == wantActive) return Step::Next;
            failure = "expected '" + c.paths[0].text() + "' to be " + (wantActive ? "active" : "inactive") +
                      ", it is " + (wantActive ? "inactive" : "active");
            return Step::Failed;
        }
        case PlayOp::ExpectText: {
            SceneObject* obj = Target(c.paths[0], /*mustBeActive=*/false, failure);
            if (!obj) return Step::Failed;
            // The path may name a button whose label is a child object. The whole text must match,
            // and a hidden label counts too.
            auto* text = obj->GetComponentInChildren<Text>(/*includeInactive=*/true);
            if (!text) {
                failure = "'" + c.paths[0].text() + "' has no text";
                return Step::Failed;
            }
            if (text->text() == c.text) return Step::Next;
            failure = "expected '" + c.paths[0].text() + "' to show " + Quote(c.text) + ", it shows " +
                      Quote(text->text());
            return Step::Failed;
        }
        case PlayOp::ExpectLog:
            // Checked once, without waiting, so a script must let frames pass first if the line is
            // written later.
            if (log_.Contains(c.text)) return Step::Next;
            failure = "expected a log line containing " + Quote(c.text) + ", none was written";
            return Step::Failed;
        case PlayOp::Screenshot:
            if (RenderSystem::Get().CaptureNow(c.text)) return Step::Next;
            failure = "the screenshot '" + c.text + "' could not be written";
            return Step::Failed;
        case PlayOp::Quit:
            Application::Quit();
            return Step::Stop;
        case PlayOp::Pause:
        case PlayOp::Resume:
            engine_.SetPaused(c.op == PlayOp::Pause);
            return Step::Next;
        case PlayOp::TimeScale:
            Time::SetTimeScale(static_cast<float>(c.numbers[0]));
            return Step::Next;
        case PlayOp::Type:
            Input::InjectText(c.text);
            return ran(pointer.Frames(1));
        case PlayOp::Key:
            // Down and up get a frame each, so the key is held for one frame instead of changing
            // twice within it.
            Input::InjectKey(c.key, true);
            if (!pointer.Frames(1)) return Step::AppQuit;
            Input::InjectKey(c.key, false);
            return ran(pointer.Frames(1));
        case PlayOp::Action: {
            // Splits `consent  accept all` into the name `consent` and the argument `accept all`.
            // With no blank, `start` is the text's size and the argument comes out empty; a name
            // followed by blanks alone ends the same way.
            const size_t blank = c.text.find_first_of(" \t");
            const std::string name = c.text.substr(0, blank);
            const size_t start =
                blank == std::string::npos ? c.text.size() : c.text.find_first_not_of(" \t", blank);
            const std::string argument = start == std::string::npos ? "" : c.text.substr(start);
            auto said = PlayHooks::Get().RunAction(name, argument);
            if (!said)
                failure = "no action '" + name + "' is registered";
            else
                failure = *said;
            // An action that succeeded said "", and `failure` was empty when Run passed it in, so
            // an empty string here means success.
            return failure.empty() ? Step::Next : Step::Failed;
        }
    }
    return Step::Next;
}

}  // namespace engine
