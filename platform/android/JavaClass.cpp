/*
 * Answers calls to Java classes from a small built-in table and journals them. The journal and the
 * torch flag live in one State in the current engine's slots, so separate handles share them and a
 * new engine starts afresh.
 */
#include "platform/android/JavaClass.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform::android {
namespace {

struct State {
    std::vector<std::string> calls;
    bool torchOn = false;
};

State& S() {
    return engine::Engine::Current().slots().Get<State>();
}

constexpr const char* kActivity = "activity";

}  // namespace

JavaClass::JavaClass(std::string className) : className_(std::move(className)) {
    S().calls.push_back("class " + className_);
}

JavaClass::~JavaClass() {
    // A handle may outlive the engine that holds the journal; its release then goes unrecorded.
    if (engine::Engine::CurrentOrNull()) S().calls.push_back("release " + className_);
}

// The call is journalled before it is checked, so refused calls appear too. The argument must be
// the activity that GetStaticObject returns; otherwise the torch keeps its state.
bool JavaClass::CallStatic(const std::string& method, const JavaObject& argument) {
    State& s = S();
    s.calls.push_back("call " + className_ + "." + method + "(" + argument.description + ")");
    if (className_ == kTorchClass && (method == "on" || method == "off") &&
        argument.description == kActivity) {
        s.torchOn = method == "on";
        return true;
    }
    engine::Log::Error("JavaClass: no static method {}.{} taking {}", className_, method,
                       argument.description);
    return false;
}

std::optional<JavaObject> JavaClass::GetStaticObject(const std::string& field) {
    S().calls.push_back("get " + className_ + "." + field);
    if (className_ == kPlayerClass && field == "currentActivity") return JavaObject{kActivity};
    engine::Log::Error("JavaClass: no static field {}.{}", className_, field);
    return std::nullopt;
}

const std::vector<std::string>& JavaClass::calls() {
    return S().calls;
}

bool JavaClass::torchOn() {
    return S().torchOn;
}

}  // namespace platform::android
