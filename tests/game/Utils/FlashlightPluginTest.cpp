/*
 * Checks the flashlight component against the recorded calls of a JavaClass bridge. The component
 * takes its plug-in handle in its first frame, then reads the current activity anew for each
 * switch and passes it on. The order of the record matters, as it shows when handles are opened
 * and released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Utils/FlashlightPlugin.h"

using platform::android::JavaClass;

namespace {

TEST(FlashlightPluginTest, OnAndOffReachThePlugInWithTheActivityReadFromThePlayer) {
    engine::Engine world;
    auto* torch = engine::SceneObject::Create("Torch")->AddComponent<FlashlightPlugin>();
    EXPECT_FALSE(torch->TurnOn()) << "no plug-in handle before its first frame";
    world.Step(1.0f / 60);
    ASSERT_TRUE(torch->TurnOn());
    EXPECT_TRUE(JavaClass::torchOn());
    ASSERT_TRUE(torch->TurnOff());
    EXPECT_FALSE(JavaClass::torchOn());
    const std::string player = JavaClass::kPlayerClass, plugin = JavaClass::kTorchClass;
    // The plug-in class is opened once and stays open across both calls, while the player class is
    // opened and released around each read. The early TurnOn left no entry.
    EXPECT_EQ(JavaClass::calls(), (std::vector<std::string>{
                                      "class " + plugin,
                                      "class " + player,
                                      "get " + player + ".currentActivity",
                                      "release " + player,
                                      "call " + plugin + ".on(activity)",
                                      "class " + player,
                                      "get " + player + ".currentActivity",
                                      "release " + player,
                                      "call " + plugin + ".off(activity)",
                                  }));
}

TEST(FlashlightPluginTest, AFailedReadStillReleasesTheHandleAndIsPassedOn) {
    engine::Engine world;
    engine::LogCapture log;
    {
        JavaClass other("com.example.Missing");
        EXPECT_FALSE(other.GetStaticObject("currentActivity").has_value());
        EXPECT_FALSE(other.CallStatic("on", {"activity"}));
    }
    EXPECT_EQ(JavaClass::calls().back(), "release com.example.Missing");
    EXPECT_EQ(log.Count("no static field com.example.Missing.currentActivity"), 1);
    // The failed static call must not have switched the torch on.
    EXPECT_FALSE(JavaClass::torchOn());
}

}  // namespace
