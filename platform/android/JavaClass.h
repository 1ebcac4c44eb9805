#pragma once
// The stand-in for the Android bridge the game's plug-ins are reached through: a handle to a Java
// class by name, its static methods and static fields. A desktop has no Java: this one answers as a
// phone with the game's torch plug-in installed would. The engine's player class (kPlayerClass)
// holds the current activity in its static field "currentActivity"; the torch plug-in class
// (kTorchClass) has the static methods "on" and "off", which take the activity and switch a
// recorded torch (torchOn). Any other class, method or field is missing: the call fails with one
// log line and false or an empty answer. Every handle, call, read and release is recorded in
// calls() ("class NAME", "call NAME.METHOD(ARG)", "get NAME.FIELD", "release NAME"). State per Engine
// world; main thread only.

#include <optional>
#include <string>
#include <vector>

namespace platform::android {

// A Java object reference handed out by the bridge (the desktop's activity is the only one).
struct JavaObject {
    std::string description;
};

class JavaClass {
  public:
    static constexpr const char* kPlayerClass = "com.elements.engine.GamePlayer";
    static constexpr const char* kTorchClass = "com.lumadex.flashlightlib.Flashlight";

    explicit JavaClass(std::string className);
    // Releases the handle.
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& className() const { return className_; }
    bool CallStatic(const std::string& method, const JavaObject& argument);
    std::optional<JavaObject> GetStaticObject(const std::string& field);

    static const std::vector<std::string>& calls();
    static bool torchOn();

  private:
    std::string className_;
};

}  // namespace platform::android
