#pragma once
// Switches the device's torch through the torch plug-in's Java class, "on" and "off" with the current
// activity. Nothing in the game places it; on the desktop the bridge's stand-in records the calls.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "platform/android/JavaClass.h"

class FlashlightPlugin : public engine::Component {
  public:
    // False (logged by the bridge) when the plug-in or the activity is missing.
    bool TurnOn();
    bool TurnOff();

    // The engine player's current activity; the player class's handle is released whether or not
    // the read succeeds, and a failed read is passed on as none.
    static std::optional<platform::android::JavaObject> GetCurrentActivity();

  protected:
    void Start() override;

  private:
    bool Call(const char* method);

    std::unique_ptr<platform::android::JavaClass> javaObject;
};
