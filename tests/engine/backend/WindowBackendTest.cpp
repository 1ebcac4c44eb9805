/*
 * Runs WindowBackend on prepared SDL events and checks what reaches Input, Screen and the Engine.
 * A test opens a hidden window, pushes events onto SDL's queue, and calls StepFrame, which takes
 * them in; after that the static Input functions show the state of that frame. The window size of
 * 450 by 975 pixels is the basis for the expected positions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/sdl/WindowBackend.h"

using namespace engine;

namespace {

// The window tests run on SDL's dummy video driver: a window and a software renderer, no display.
class WindowBackendTest : public ::testing::Test {
  protected:
    // The last argument 0 keeps a driver that is already set in the environment, so the tests can
    // be run on another one. It has to be set before Open.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // Motion and button data are different members of the SDL_Event union, so the position must go
    // into the member that belongs to the type.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // The window of each test refers to this engine. As a fixture member it outlives the window,
    // which is local to the test body.
    Engine world;
};

TEST_F(WindowBackendTest, OpensAWindowTheSizeOfThePhoneAndWritesTheLastFrame) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("window-" + std::to_string(::getpid()) + ".png")).string();
    WindowBackend window(world,
                         WindowDef{.maxFrames = 3, .screenshotPath = path, .vsync = false, .hidden = true});
    ASSERT_TRUE(window.Open());
    EXPECT_EQ(Screen::width(), 450);
    EXPECT_EQ(Screen::height(), 975);
    EXPECT_GT(Screen::dpi(), 0);
    // maxFrames ends the loop after three frames, and Run returns the number of frames it ran.
    EXPECT_EQ(window.Run(), 3);
    ASSERT_TRUE(window.screenshotWritten());
    auto shot = Texture::LoadFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 450);
    std::filesystem::remove(path);
}

TEST_F(WindowBackendTest, MouseBecomesThePrimaryPointerInScreenPixelsFromTheBottom) {
    WindowBackend window(world, WindowDef{.vsync = false, .hidden = true});
    ASSERT_TRUE(window.Open());
    Push(Mouse(SDL_MOUSEMOTION, 100, 75));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 75));
    window.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y from the top and Input from the bottom: 975 - 75 = 900.
    EXPECT_EQ(Input::mousePosition(), (Vec3{100, 900, 0}));
    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 75));
    window.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition().x, 120);
}

TEST_F(WindowBackendTest, FirstFingerIsThePointerAndOthersAreIgnored) {
    WindowBackend window(world, WindowDef{.vsync = false, .hidden = true});
    ASSERT_TRUE(window.Open());
    // SDL gives finger positions as fractions of the window. For finger 7 that makes x = 0.5 * 450
    // = 225 and y = (1 - 0.25) * 975 = 731.25.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    Push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // This finger goes down in the same frame; the pointer must still stand where finger 7
    // touched.
    Push(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    window.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 225, 1e-3f);
    EXPECT_NEAR(Input::mousePosition().y, 731.25f, 1e-3f);
    // Lifting finger 8 must not release the button, since finger 7 is the one that holds it.
    Push(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    window.StepFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    Push(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    window.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowBackendTest, ClosingTheWindowQuitsAndMinimisingPauses) {
    WindowBackend window(world, WindowDef{.vsync = false, .hidden = true});
    ASSERT_TRUE(window.Open());
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(minimised);
    window.StepFrame();
    EXPECT_TRUE(world.paused());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // StepFrame returns false once a quit was requested. The engine is still paused at this point,
    // so a quit must get through during a pause.
    EXPECT_FALSE(window.StepFrame());
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(WindowBackendTest, KeysArriveAsEngineKeys) {
    WindowBackend window(world, WindowDef{.vsync = false, .hidden = true});
    ASSERT_TRUE(window.Open());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // SDL's code for the back key, as found on Android devices; it has to arrive as Escape.
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    window.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
