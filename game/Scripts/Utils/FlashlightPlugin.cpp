/*
 * Both switches go through one static Java call that takes the current activity, looked up anew
 * each time.
 */
#include "game/Scripts/Utils/FlashlightPlugin.h"

void FlashlightPlugin::Start() {
    javaObject = std::make_unique<platform::android::JavaClass>(platform::android::JavaClass::kTorchClass);
}

bool FlashlightPlugin::TurnOn() {
    return Call("on");
}

bool FlashlightPlugin::TurnOff() {
    return Call("off");
}

bool FlashlightPlugin::Call(const char* method) {
    // The class handle exists only after Start, so an earlier call returns false without touching
    // Java.
    if (!javaObject) return false;
    std::optional<platform::android::JavaObject> activity = GetCurrentActivity();
    // An empty activity ends the test here, before it is dereferenced.
    return activity && javaObject->CallStatic(method, *activity);
}

std::optional<platform::android::JavaObject> FlashlightPlugin::GetCurrentActivity() {
    platform::android::JavaClass player(platform::android::JavaClass::kPlayerClass);
    return player.GetStaticObject("currentActivity");
}
