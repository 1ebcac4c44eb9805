// The main scene as the player meets it: its scale, a scripted merge through the real pointer path,
// and the pixels of the headless screenshots at the rectangles the layout computed.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/Support/SceneShot.h"
#include "content/Templates/ElementTemplates.h"
#include "content/Templates/SpriteShapes.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/play/PlayDriver.h"
#include "engine/play/PlayHooks.h"
#include "engine/play/PlayScript.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Texture.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/GameScroll.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Cheat/CheatUIHandler.h"
#include "game/Support/TempDataFolder.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

using namespace engine;
using Tolvarin::Runtime::UI::ElementEntity;
using Tolvarin::Runtime::UI::MainSceneUIController;

namespace {

// An install that has found one element beyond the starters, so the first-launch tutorial does not
// take the board: its data folder is in place before the engine (whose world opens the save there).
struct FreshInstall {
    FreshInstall() {
        // Assets cached by an earlier test in the same process must not leak into this install.
        Resources::ClearCache();
        // The store is a temporary, gone at the end of this statement, so it is closed before the
        // engine opens the same file.
        SaveStore((data.path() / "save.json").string())
            .Save(Tolvarin::Runtime::DataAssets::ElementsSO::UnlockedIdSaveKey,
                  std::vector<int>{1, 2, 3, 4, 14, 364});
    }
    // Built before the constructor's body runs, which already needs its path. As part of the first
    // base it is also destroyed after the engine, so the folder outlasts everything that may write
    // to it.
    TempDataFolder data;
};

// The order of the bases matters: FreshInstall comes first, so the save is written before
// SceneShot brings up the engine. Swapped, the scene would start without these unlocked elements.
class MainSceneTest : private FreshInstall, public SceneShot {
  protected:
    MainSceneTest() : SceneShot("MainScene") {}

    MainSceneUIController* Board() { return world.FindRoot("Canvas")->GetComponent<MainSceneUIController>(); }

    // Plays `script` headless; every `screenshot` line writes under the data folder.
    void Play(const std::string& script) {
        auto parsed = PlayScript::Parse(script, "scene-test.play");
        // The message is only evaluated when the assertion fails, so std::get does not throw on a
        // script that parsed.
        ASSERT_TRUE(std::holds_alternative<PlayScript>(parsed)) << std::get<PlayScriptError>(parsed).message;
        // Each call makes a new backend over the same world and driver, so a second script
        // continues on the board the first one left.
        HeadlessBackend backend(world, HeadlessDef{});
        // The host borrows the backend by reference, which holds because Run returns before the
        // backend goes out of scope.
        PlayHost host{[&] { return backend.StepFrame(); }, [&] { return backend.frameSeconds(); }};
        PlayOutcome outcome = driver.Run(std::get<PlayScript>(parsed), host);
        ASSERT_TRUE(outcome.ok()) << outcome.message;
    }
    // Replaces the picture the pixel helpers read, so probes after a second Load refer to the
    // newer screenshot only.
    void Load(const std::string& name) {
        shot = Texture::LoadFile((data.path() / name).string());
        ASSERT_TRUE(shot) << name;
    }
    std::string Shot(const std::string& name) { return (data.path() / name).string(); }
    // k counts in the board's own order, which the merge test takes to be the order of dropping: 0
    // is Water, 1 is Fire. A missing piece makes at() throw.
    RectTransform* PieceTile(int k) {
        std::vector<ElementEntity*> pieces;
        for (const auto& ref : Board()->Pieces().OnBoard()) pieces.push_back(ref.Get());
        return pieces.at(static_cast<size_t>(k))->background->rectTransform();
    }
    // These three compare channels instead of exact shades, so a tile may change its tint and
    // still pass. A neutral grey is neither bluish nor warm.
    static bool Bluish(Color c) { return c.b > c.r + 0.1f; }
    static bool Warm(Color c) { return c.r > c.b + 0.1f; }
    // A sum below 1.2 means the channels average under 0.4; the light board is held to more than
    // 2.7, an average above 0.9.
    static bool Dark(Color c) { return c.r + c.g + c.b < 1.2f; }

    // One driver serves all the scripts of a test; the base has built the world by the time it is
    // made.
    PlayDriver driver{world};
};

TEST_F(MainSceneTest, OpensFirstWhenAskedAndAPieceIsAboutOneWorldUnitAcross) {
    // Opened first (`--scene MainScene`), it builds the advert layer the launch screen would have.
    ASSERT_NE(VeskoSDK::Ads::Runtime::AdManager::Instance(), nullptr);
    // Past the consent form of a fresh install (answered after 0.5 s), which holds the time scale at 0.
    for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
    // The 40 steps make about 0.67 s, which leaves some margin after the form's 0.5 s.
    ASSERT_EQ(Time::timeScale(), 1.0f);
    ElementEntity* piece = Board()->GetFromPool({0, 0}, 1);
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    std::array<Vec3, 4> corners = piece->sceneObject()->transformAs<RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their x difference is the width of an upright
    // piece in world units.
    float width = corners[2].x - corners[0].x;
    EXPECT_NEAR(width, 1.0f, 0.1f);
    // Tested as a ratio, so that the piece's size and the reach have to change together: for a
    // piece exactly 1 unit wide, mergeRange must lie between 0.45 and 0.55.
    EXPECT_NEAR(MainSceneUIController::mergeRange / width, 0.5f, 0.05f)
        << "the drop reach is about half a piece";
    EXPECT_NE(Board()->gameScroll.Get(), nullptr) << "the list's scroll view arbitrates drags";
    EXPECT_EQ(PlayHooks::Get().OpenPopups(), 0);
}

TEST_F(MainSceneTest, AScriptedMergeShowsTheBoardThePiecesAndTheReveal) {
    const std::string card = "MainScene/Canvas/Tray/UnlockedElementList/Container/UnlockedPage/ElementCard";
    // The drop points are 210 apart across and 100 apart in height, far enough that the pieces
    // must not merge yet.
    Play(
        "wait 0.3\n"
        "drag-to " +
        card +
        "[0] 150 700 0.4\n"
        "drag-to " +
        card +
        "[1] 360 800 0.4\n"
        "wait 0.5\n"
        "screenshot \"" +
        Shot("board.png") + "\"\n");
    // PieceTile below relies on both pieces still being there.
    ASSERT_EQ(Board()->Pieces().OnBoard().size(), 2u);
    Load("board.png");
    RectTransform* water = PieceTile(0);
    RectTransform* fire = PieceTile(1);
    EXPECT_TRUE(Bluish(AtFraction(water, 0.1f, 0.5f))) << "Water sits on its blue tile";
    EXPECT_TRUE(Warm(AtFraction(fire, 0.1f, 0.5f))) << "Fire on its warm one";
    RectTransform* board = Rect("Board");
    // The surface is sampled at two distant points that must agree, and then serves as the
    // reference the tile has to differ from.
    Color surface = AtFraction(board, 0.5f, 0.9f);
    EXPECT_TRUE(Near(surface, AtFraction(board, 0.2f, 0.15f))) << "a calm, even board";
    EXPECT_GT(surface.r + surface.g + surface.b, 2.7f) << "light in the light theme";
    EXPECT_FALSE(Near(AtFraction(water, 0.1f, 0.5f), surface));

    // Fire is dropped on 150 700, the very point where Water was put down, so the two merge. The
    // wait lets the reveal open before the screenshot.
    Play(
        "drag-to MainScene/Canvas/Board/ElementEntity[1] 150 700 0.4\n"
        "wait 1.2\n"
        "screenshot \"" +
        Shot("reveal.png") + "\"\n");
    EXPECT_EQ(PlayHooks::Get().OpenPopups(), 1) << "the reveal holds the board";
    Load("reveal.png");
    RectTransform* sheet = Rect("UnlockedElementUIHandler/Body/Sheet");
    RectTransform* tile = Rect("UnlockedElementUIHandler/Body/Card");
    RectTransform* name = Rect("UnlockedElementUIHandler/Body/Sheet/Texts/Name");
    ASSERT_TRUE(sheet && tile && name);
    EXPECT_TRUE(Near(AtFraction(sheet, 0.5f, 0.06f), Color::White()))
        << "the sheet, white in the light theme";
    EXPECT_TRUE(Bluish(AtFraction(tile, 0.08f, 0.5f))) << "Steam's card on its blue tile";
    EXPECT_TRUE(Dark(AtFraction(Rect("Header"), 0.02f, 0.5f))) << "the screen behind is dimmed";
    EXPECT_EQ(name->sceneObject()->GetComponent<Text>()->text(), "Steam");
    // The text check above proves the right string is set; counting pixels proves it reached the
    // picture.
    EXPECT_GT(Count(name, Color::Hex(0x2b1d1f), 0.15f, 0.01f, 0.05f), 40)
        << "the name is drawn in the text colour";
}

// The UI's own sprites cost milliseconds each to draw: once the scene is up, pieces, cards and the
// reveal popup only reuse them.
TEST_F(MainSceneTest, AMergeWithItsRevealDrawsNoSprite) {
    // Lets the scene come up and draw its sprites first, so that they fall into the baseline and
    // not into the merge.
    Play("wait 0.3\n");
    // The counter is static and may include earlier tests, so only its change counts.
    const int drawn = content::SpriteShapes::DrawnCount();
    const std::string card = "MainScene/Canvas/Tray/UnlockedElementList/Container/UnlockedPage/ElementCard";
    Play("drag-to " + card + "[0] 150 700 0.4\n" + "drag-to " + card +
         "[1] 360 800 0.4\n"
         "wait 0.3\n"
         "drag-to MainScene/Canvas/Board/ElementEntity[1] 150 700 0.4\n"
         "wait 1.2\n");
    // Without this check a merge that never happened would pass, as it would draw nothing either.
    EXPECT_EQ(PlayHooks::Get().OpenPopups(), 1) << "the reveal is open";
    EXPECT_EQ(content::SpriteShapes::DrawnCount(), drawn);
}

bool DrawsFrameRate() {
    // Looks at what the overlay would draw, not at its flag. Searching backwards from position 0
    // can only match at the start, so this is a prefix test.
    for (const DebugOverlay::Command& c : DebugOverlay::Collect())
        if (c.text.rfind("FPS: ", 0) == 0) return true;
    return false;
}

TEST_F(MainSceneTest, TheDebugPanelsSwitchShowsAndHidesTheFrameRateCounter) {
    // The overlay's switch is static and outlives a test's world, so it is put into a known state
    // first.
    DebugOverlay::SetShown(false);
    HeadlessBackend backend(world, HeadlessDef{});
    for (int i = 0; i < 40; ++i) backend.StepFrame();
    auto* cheat = Rect("CheatUIHandler")->sceneObject()->GetComponent<CheatUIHandler>();
    RectTransform* box = Rect("CheatUIHandler/Panel/FpsSwitch");
    ASSERT_NE(box, nullptr);
    auto* toggle = box->sceneObject()->GetComponent<Toggle>();
    cheat->TurnOn();
    backend.StepFrame();
    EXPECT_FALSE(toggle->isOn());
    Tap(backend, box);
    EXPECT_TRUE(DebugOverlay::shown());
    EXPECT_TRUE(DrawsFrameRate());
    Tap(backend, box);
    EXPECT_FALSE(DebugOverlay::shown());
    EXPECT_FALSE(DrawsFrameRate());
    // The window's key flips the overlay behind the panel's back; the next opening shows it on.
    cheat->TurnOff();
    DebugOverlay::Toggle();
    cheat->TurnOn();
    // No frame runs between TurnOn and this check, so opening the panel must itself bring the
    // toggle up to date.
    EXPECT_TRUE(toggle->isOn());
    // With the toggle in step with the overlay, one tap turns it off; a stale toggle would have
    // turned it on instead.
    Tap(backend, box);
    EXPECT_FALSE(DebugOverlay::shown());
}

}  // namespace
