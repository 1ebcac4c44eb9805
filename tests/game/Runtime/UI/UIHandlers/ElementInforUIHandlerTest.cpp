// The element info popup: what it says about an element, and how it opens and closes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Runtime/UI/UIHandlers/RevealTestWorld.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler;

// "maker" is an ingredient of four entries, "pair" twice over; "lonely" makes nothing and sits in
// no category.
const char* kInfoCatalogue = R"({
  "elementData": [
    {"id": 1, "name": "maker", "makes": ["alpha", "beta", "gamma", "delta"]},
    {"id": 2, "name": "pair", "makes": ["alpha", "alpha", "beta"]},
    {"id": 3, "name": "lonely stone", "makes": []},
    {"id": 4, "name": "Air"}, {"id": 14, "name": "Light"},
    {"id": 5, "name": "alpha", "canBeMadeWith": [["maker", "pair"]]},
    {"id": 6, "name": "beta", "canBeMadeWith": [["maker", "pair"]]},
    {"id": 7, "name": "gamma", "canBeMadeWith": [["maker"]]},
    {"id": 8, "name": "delta", "canBeMadeWith": [["maker", "Air"]]}
  ],
  "descriptionDict": [[1, "Makes things."]],
  "categories": [{"name": "Tools", "ids": [1, 2]}, {"name": "Greek", "ids": [2, 5, 6, 7, 8]}]
})";

// Builds the popup by hand under the test canvas and assigns its parts straight to the handler's
// fields, so a test only calls ShowWithID and reads the labels back. The catalogue goes in before
// the handler exists, so every lookup the popup makes finds these eight elements.
class ElementInforUIHandlerTest : public ::testing::Test {
  protected:
    ElementInforUIHandlerTest() {
        // Emptied first, so that a catalogue an earlier test loaded cannot be served in place of
        // this one.
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kInfoCatalogue);
        // Members are initialised before this body runs, so the recorder already exists here
        // although it is declared further down.
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        using namespace engine;
        auto* rt = RectTransform::Create("ElementInforUIHandler", scene.canvasRect, RectDef::Stretch());
        group = rt->sceneObject()->AddComponent<FadeGroup>();
        auto* panel = RectTransform::Create("Panel", rt, RectDef{.sizeDelta = {300, 300}});
        // The popup starts switched off, so a test that finds it active knows that ShowWithID
        // opened it.
        rt->sceneObject()->SetActive(false);
        info = rt->sceneObject()->AddComponent<ElementInforUIHandler>();
        info->popupScale = panel->sceneObject()->AddComponent<PopupScale>();
        auto label = [&](const char* name) {
            return RectTransform::Create(name, panel)->sceneObject()->AddComponent<Text>();
        };
        info->icon = RectTransform::Create("Icon", panel)->sceneObject()->AddComponent<Image>();
        info->elementNameTxt = label("Name");
        info->descriptionTxt = label("Description");
        info->categoryTxt = label("Category");
        info->progressTxt = label("Progress");
    }
    // The overrides and the cache outlive the fixture. Left in place, they would hand this
    // catalogue to whichever test runs next in the same process.
    ~ElementInforUIHandlerTest() override {
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }
    // Tweens advance only when the scene is stepped, so the frame count decides how far a pop-in
    // or a fade has got.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    uitest::UiTestScene scene;
    TempDataFolder data;
    engine::LogCapture log;
    std::shared_ptr<revealtest::Sound> sound = std::make_shared<revealtest::Sound>();
    engine::FadeGroup* group = nullptr;
    ElementInforUIHandler* info = nullptr;
};

// One popup case. The progress text is compared only when progressShown is true, so the empty
// string in the MakesNothing row is never checked.
struct InfoRow {
    const char* name;
    int id;
    std::vector<int> discovered;
    bool progressShown;
    const char* progress;
    const char* category;
};

class InfoRowsTest : public ElementInforUIHandlerTest, public ::testing::WithParamInterface<InfoRow> {};

TEST_P(InfoRowsTest, ShowTheProgressAndTheCategory) {
    const InfoRow& row = GetParam();
    // Discoveries come before the opening, and the labels are read with no frame in between, so
    // ShowWithID has to fill them before it returns.
    for (int id : row.discovered) ElementsSO::Instance().UnlockElementById(id);
    info->ShowWithID(row.id);
    EXPECT_EQ(info->progressTxt->sceneObject()->activeSelf(), row.progressShown);
    if (row.progressShown) {
        EXPECT_EQ(info->progressTxt->text(), row.progress);
    }
    EXPECT_EQ(info->categoryTxt->text(), row.category);
}

// Maker lists four results and id 7 is gamma, one of them, hence 1/4. Pair lists alpha, alpha,
// beta, so unlocking id 5 (alpha) fills two of three places, hence 2/3. Pair also sits in both
// Tools and Greek, and the line names only Tools, the first in the catalogue. Lonely stone is in
// no category, so its line ends after the colon and space.
INSTANTIATE_TEST_SUITE_P(
    Elements, InfoRowsTest,
    ::testing::Values(InfoRow{"MakesNothing", 3, {}, false, "", "Category : "},
                      InfoRow{"OneOfFourFound", 1, {7}, true, "Progress : 1/4", "Category : Tools"},
                      InfoRow{
                          "ARepeatedEntryCountsTwice", 2, {5}, true, "Progress : 2/3", "Category : Tools"},
                      InfoRow{"NoneFoundYet", 1, {}, true, "Progress : 0/4", "Category : Tools"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ElementInforUIHandlerTest, ShowsTheNameInTitleCaseAndTheDescriptionOrItsFallback) {
    info->ShowWithID(3);
    EXPECT_TRUE(info->sceneObject()->activeSelf());
    EXPECT_EQ(info->elementNameTxt->text(), "Lonely Stone");
    // The fallback uses the name as the catalogue spells it, not in title case. The two spaces
    // surround the empty category name.
    EXPECT_EQ(info->descriptionTxt->text(), "lonely stone belongs to  category");
    info->ShowWithID(1);
    EXPECT_EQ(info->elementNameTxt->text(), "Maker");
    EXPECT_EQ(info->descriptionTxt->text(), "Makes things.");
}

TEST_F(ElementInforUIHandlerTest, ReopeningWhileOpenRefillsAndPopsInAgain) {
    info->ShowWithID(1);
    Frames(30);
    auto* panel = info->popupScale->transform();
    // Asserted so that the small scale checked below can only come from a new pop-in, not from a
    // first one that never finished.
    ASSERT_NEAR(panel->localScale().x, 1, 1e-3f);
    info->ShowWithID(2);
    EXPECT_EQ(info->elementNameTxt->text(), "Pair");
    Frames(1);
    EXPECT_LT(panel->localScale().x, 0.9f) << "the pop-in starts again from half size";
}

TEST_F(ElementInforUIHandlerTest, TheCloseButtonClicksAndFadesThePopupAway) {
    info->ShowWithID(1);
    Frames(30);
    info->CloseBtnClick();
    // The whole list is compared, so this also shows that opening the popup played no sound.
    EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, float>>{{"CLICK_BUTTON", 1.0f}}));
    EXPECT_TRUE(info->sceneObject()->activeSelf()) << "still fading";
    // Long enough for the fade to end. The object is switched off at the end of the fade and not
    // by the click itself.
    Frames(20);
    EXPECT_FALSE(info->sceneObject()->activeSelf());
}

}  // namespace
