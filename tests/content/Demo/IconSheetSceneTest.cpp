#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Support/TempDataFolder.h"

using namespace engine;

namespace {

// The catalogue the sheet reads loads the player's discoveries, so a fresh data folder comes first.
struct WithDataFolder {
    TempDataFolder data;
};

class IconSheetPageTest : public WithDataFolder, public SceneShot, public ::testing::WithParamInterface<int> {
  protected:
    IconSheetPageTest() : SceneShot(content::IconSheetSceneName(GetParam())) {}
};

// Every icon of a page is real art: its rectangle in a headless screenshot holds many colours, which
// neither a missing sprite (one flat tile colour) nor a blank file would give. The pages show the
// catalogue in id order, each element once, with its name under it.
TEST_P(IconSheetPageTest, ShowsItsShareOfTheCatalogueAsColourfulArtWithNames) {
    RunAndShoot(3);
    auto ids = Tolvarin::Runtime::DataAssets::ElementsSO::Instance().GetAllId();
    const size_t first = size_t(GetParam() - 1) * content::kIconSheetPerPage;
    const size_t expected =
        first >= ids.size() ? 0 : std::min<size_t>(content::kIconSheetPerPage, ids.size() - first);
    Transform* grid = world.FindRoot("Canvas")->transform()->Find("Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), expected);
    size_t slot = 0;
    for (Transform* cell : grid->children()) {
        const int id = ids[first + slot++];
        EXPECT_EQ(cell->sceneObject()->name(), "Cell " + std::to_string(id));
        auto* name = cell->Find("Name");
        ASSERT_NE(name, nullptr);
        const std::string text = name->sceneObject()->GetComponent<Text>()->text();
        EXPECT_EQ(text.rfind(std::to_string(id) + " ", 0), 0u) << text;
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

INSTANTIATE_TEST_SUITE_P(Pages, IconSheetPageTest, ::testing::Range(1, content::kIconSheetPages + 1));

TEST(IconSheetPages, CoverTheWholeCatalogue) {
    TempDataFolder data;
    content::AddResourceRoots();
    Engine engine;  // the catalogue belongs to the world of one engine
    const size_t count = Tolvarin::Runtime::DataAssets::ElementsSO::Instance().GetAllId().size();
    EXPECT_GE(size_t(content::kIconSheetPages * content::kIconSheetPerPage), count);
}

}  // namespace
