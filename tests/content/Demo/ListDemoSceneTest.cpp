/*
 * Drives the list demo scene headless, through injected taps and typed text, and checks which
 * element cards are on show. The fixture points the application at an emptied data folder before
 * the scene loads, so each test begins without a save. A test calls Start first, since the other
 * helpers need the loaded scene and the backend it makes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/SearchBar.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"

using namespace engine;
using Tolvarin::Runtime::UI::ElementCard;
using Tolvarin::Runtime::UI::UnlockedElementList::SearchBar;
using Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle;

namespace {

// The list demo on a fresh data folder, stepped by the headless backend.
class ListDemoSceneTest : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes running at once apart, and anything
    // left under that name is deleted first. The old data path is saved before it is replaced.
    ListDemoSceneTest() {
        dataDir = std::filesystem::temp_directory_path() / ("listdemo-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        previousDataPath = Application::persistentDataPath();
        Application::SetPersistentDataPath(dataDir.string());
        content::AddResourceRoots();
        content::RegisterScenes(world);
    }
    // The data path is shared by the whole process, so it is put back for later tests. This body
    // runs before the members are destroyed, so the engine and backend still exist here.
    ~ListDemoSceneTest() override {
        Application::SetPersistentDataPath(previousDataPath);
        std::filesystem::remove_all(dataDir);
    }

    void Start(const std::string& shot = "") {
        world.LoadScene("ListDemo");
        backend = std::make_unique<HeadlessBackend>(world, HeadlessDef{.screenshotPath = shot});
        // The game manager's cover lifts over the first 0.1 s; taps wait for it.
        for (int i = 0; i < 12; ++i) backend->StepFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) backend->StepFrame();
    }
    // The path is relative to the root "Canvas", which must exist. Null means that nothing has
    // that path or that it has no RectTransform.
    RectTransform* Rect(const std::string& path) {
        Transform* t = world.FindRoot("Canvas")->transform()->Find(path);
        return t ? dynamic_cast<RectTransform*>(t) : nullptr;
    }
    // Press and release get a frame each, so the scene sees the pointer down before it goes up.
    void Tap(RectTransform* rt) {
        Vec2 p = RectTransformUtility::ScreenCenter(rt, Camera::main());
        Input::InjectPointer(p, true);
        backend->StepFrame();
        Input::InjectPointer(p, false);
        backend->StepFrame();
    }
    UnlockedElementHandle* List() {
        return Rect("Tray/UnlockedElementList")->sceneObject()->GetComponent<UnlockedElementHandle>();
    }
    // The names on the cards shown now, in display order.
    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (ElementCard* card : List()->sceneObject()->GetComponentsInChildren<ElementCard>(false))
            names.push_back(card->elementName->text());
        return names;
    }

    // Declared before the backend that refers to it, so the backend is destroyed first.
    Engine world;
    std::filesystem::path dataDir;
    std::string previousDataPath;
    std::unique_ptr<HeadlessBackend> backend;
};

TEST_F(ListDemoSceneTest, ShowsAFullFirstPageOfCardsOnItsOwnSave) {
    Start();
    std::vector<std::string> names = ShownNames();
    ASSERT_EQ(names.size(), 12u) << "four columns of three rows";
    EXPECT_EQ(names[0], "Water");
    EXPECT_EQ(names[4], "Energy");
    EXPECT_EQ(List()->Pages().size(), 6u);
    // The folder began empty, so whatever is found here was written by this run.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "ListDemo" / "save.json"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "save.json")) << "the player's save is left alone";
}

TEST_F(ListDemoSceneTest, TypingASearchLeavesTheMatchingCards) {
    Start();
    auto* bar = Rect("Tray/SearchBar")->sceneObject()->GetComponent<SearchBar>();
    Tap(Rect("Tray/SearchBar/Toggle"));
    // The bar needs frames to open; the field is tapped only once it is at its maximum.
    Frames(20);
    ASSERT_EQ(bar->CurrentState(), SearchBar::State::Maximum);
    Tap(Rect("Tray/SearchBar/Field"));
    Input::InjectText("st");
    Frames(25);
    // Matches ignore case and may fall anywhere in the name: "st" finds "Storm", "Frost" and
    // "Mist". The order is checked too.
    EXPECT_EQ(ShownNames(),
              (std::vector<std::string>{"Steam", "Storm", "Frost", "Mist", "Sandstorm", "Dust"}));
    Tap(Rect("Tray/SearchBar/Toggle"));
    Frames(25);
    EXPECT_EQ(ShownNames().size(), 12u);
}

}  // namespace
