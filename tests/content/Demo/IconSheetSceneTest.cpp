#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/ContentRegistry.h"
#include "content/Demo/IconSheetScene.h"
#include "content/Support/SceneShot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Support/TempDataFolder.h"

using namespace engine;

namespace {

// The catalogue the sheet reads loads the player's discoveries, so a fresh data folder comes first.
struct WithDataFolder {
    TempDataFolder data;
};

class IconSheetSceneTest : public WithDataFolder, public SceneShot {
  protected:
    IconSheetSceneTest() : SceneShot("IconSheet") {}
};

// Every icon of the sheet is real art: its rectangle in a headless screenshot holds many colours,
// which neither a missing sprite (one flat tile colour) nor a blank file would give.
TEST_F(IconSheetSceneTest, EveryIconRectangleShowsColourfulArt) {
    RunAndShoot(3);
    Transform* grid = world.FindRoot("Canvas")->transform()->Find("Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), content::kIconSheetCount);
    for (Transform* cell : grid->children()) {
        auto* icon = dynamic_cast<RectTransform*>(cell->Find("Icon"));
        ASSERT_NE(icon, nullptr);
        std::set<uint32_t> colours;
        for (float fy = 0.1f; fy < 0.9f; fy += 0.04f) {
            for (float fx = 0.1f; fx < 0.9f; fx += 0.04f) {
                Color c = AtFraction(icon, fx, fy);
                colours.insert((static_cast<uint32_t>(c.r * 31) << 10) |
                               (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31));
            }
        }
        EXPECT_GT(colours.size(), 6u) << cell->sceneObject()->name();
    }
}

}  // namespace
