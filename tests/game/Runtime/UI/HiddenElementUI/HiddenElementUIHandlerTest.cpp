// The hidden-elements screen on the small test catalogue, tapped through the real pointer: the
// cards it lists and reuses, and the recipe bubble's table of tap sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/HiddenElementUI/HiddenElementCard.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HiddenElementUIHandler.h"
#include "game/Support/TempDataFolder.h"

namespace {

using namespace engine;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::HiddenElementUI::HiddenElementCard;
using Tolvarin::Runtime::UI::UIHandlers::HiddenElementUIHandler;

// Distance between card centres. The cards are 100 wide, so 20 units stay free between neighbours
// and a tap on a centre meets one card.
constexpr float kCardStep = 120;

// Builds the screen in code on a canvas whose reference resolution equals the screen size, so
// canvas units and pointer points share one scale. TapCard depends on the row that Open lays out,
// so Open has to come first.
class HiddenElementUIHandlerTest : public ::testing::Test {
  protected:
    HiddenElementUIHandlerTest()
        : scene(uitest::SceneDef{
              .width = 512, .height = 1024, .canvas = {.referenceResolution = {512, 1024}}}) {
        // Cleared before the override is set, so a catalogue cached by an earlier test cannot be
        // served in its place.
        Resources::ClearCache();
        Resources::SetText("ElementsSO", progression_test::kCatalogue);
        ConstructionScope scope;
        auto* rt = RectTransform::Create("HiddenElementUIHandler", scene.canvasRect, RectDef::Stretch());
        rt->sceneObject()->AddComponent<FadeGroup>();
        screen = rt->sceneObject()->AddComponent<HiddenElementUIHandler>();
        screen->cardHolder = RectTransform::Create("Cards", rt, RectDef::Stretch());
        screen->hiddenElementCardPref = Template("Card", [](Transform* parent, const std::string& name) {
            auto* card = RectTransform::Create(name, parent, RectDef{.sizeDelta = {100, 100}});
            card->sceneObject()->AddComponent<Image>();
            auto* component = card->sceneObject()->AddComponent<HiddenElementCard>();
            // The handler keeps a Ref and looks the card up at each click, so a click that finds
            // no card does nothing.
            card->sceneObject()->AddComponent<Button>()->onClick.Subscribe(
                [ref = Ref<HiddenElementCard>(component)] {
                    if (HiddenElementCard* c = ref.Get()) c->OnClick();
                });
            // The label lies on the card; without raycasts it cannot take the tap meant for the
            // button.
            component->elementName = RectTransform::Create("Name", card)
                                         ->sceneObject()
                                         ->AddComponent<Text>(TextDef{.raycastTarget = false});
            return card->sceneObject();
        });
        screen->recipe = SceneObject::Create("Recipe", rt);
        // The bubble is moved onto the tapped card, so its two images must let the pointer
        // through, or a second tap on the same card would not reach it.
        screen->r1 = RectTransform::Create("R1", screen->recipe.Get()->transform())
                         ->sceneObject()
                         ->AddComponent<Image>(ImageDef{.raycastTarget = false});
        screen->r2 = RectTransform::Create("R2", screen->recipe.Get()->transform())
                         ->sceneObject()
                         ->AddComponent<Image>(ImageDef{.raycastTarget = false});
        rt->sceneObject()->SetActive(false);
    }
    ~HiddenElementUIHandlerTest() override {
        Resources::ClearOverrides();
        Resources::ClearCache();
    }

    // Opens the screen and lays the cards out in a row through the screen's centre.
    void Open() {
        screen->TurnOn();
        scene.Frame();
        // Card i goes to 120 * i - 120 from the centre: -120, 0, 120, and 240 for a fourth, which
        // reaches past the screen's edge. The tap cases therefore use the first cards only.
        for (size_t i = 0; i < screen->ShownCards().size(); ++i)
            static_cast<RectTransform*>(screen->ShownCards()[i].Get()->transform())
                ->SetAnchoredPosition({kCardStep * static_cast<float>(i) - kCardStep, 0});
        for (int i = 0; i < 20; ++i) scene.Frame();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& ref : screen->ShownCards()) names.push_back(ref.Get()->elementName.Get()->text());
        return names;
    }
    // Press and release at one point in two separate frames make a click; the third frame runs
    // before the test reads the result.
    void Tap(Vec2 screenPoint) {
        scene.PointerFrame(screenPoint, true);
        scene.PointerFrame(screenPoint, false);
        scene.Frame();
    }
    // 'A', 'B' and 'C' tap the first three cards, '.' taps an empty spot.
    void TapCard(char which) {
        // The cards span 462 to 562 in height, so (20, 20) misses them all.
        if (which == '.') return Tap({20, 20});
        // The same formula as in Open, moved to the screen's centre at (256, 512): 'A' is at x =
        // 136, 'B' at 256 and 'C' at 376.
        Tap({256 + kCardStep * static_cast<float>(which - 'A') - kCardStep, 512});
    }
    bool BubbleShown() const { return screen->recipe.Get()->activeSelf(); }

    // Declared before the scene, so it is destroyed after it and the folder outlasts the scene's
    // objects.
    TempDataFolder data;
    uitest::UiTestScene scene;
    HiddenElementUIHandler* screen = nullptr;
};

TEST_F(HiddenElementUIHandlerTest, ListsWhatCanBeMadeNowInCatalogueOrderAndReusesTheCards) {
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Steam", "Mud", "Lava", "Dust"}));
    // This object shows Steam now and must show Mud after the second opening, so the check below
    // proves both the reuse and the new text.
    const HiddenElementCard* first = screen->ShownCards()[0].Get();
    screen->TurnOff();
    for (int i = 0; i < 30; ++i) scene.Frame();
    ElementsSO::Instance().UnlockElementById(5);  // Steam found: Cloud can be made now
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Mud", "Lava", "Dust", "Cloud"}));
    EXPECT_EQ(screen->ShownCards()[0].Get(), first) << "the cards of the last opening come back";
    // The screen has not been turned off since the last Open, so the next one must itself take
    // back the four cards on show.
    for (int id : {6, 7, 8, 9}) ElementsSO::Instance().UnlockElementById(id);
    Open();
    EXPECT_TRUE(Names().empty()) << "nothing left to make: the screen opens empty";
    EXPECT_FALSE(first->sceneObject()->activeSelf()) << "back in the pool";
}

struct TapCase {
    const char* taps;
    bool shown;
    char card;  // whose recipe, when shown
};

TEST_F(HiddenElementUIHandlerTest, ABubbleFollowsTheTaps) {
    // The rows share one screen that is never turned off between them. "A" leaves its bubble open,
    // yet "AA" must end closed, which holds only if opening again forgets the clicked card;
    // otherwise its first tap would close and its second reopen.
    for (const TapCase& c : {TapCase{"A", true, 'A'}, TapCase{"AA", false, 0}, TapCase{"AAA", true, 'A'},
                             TapCase{"A.", false, 0}, TapCase{"A.A", true, 'A'}, TapCase{"AB", true, 'B'},
                             TapCase{"ABB", false, 0}, TapCase{"ABA", true, 'A'}}) {
        Open();
        for (const char* t = c.taps; *t; ++t) TapCard(*t);
        EXPECT_EQ(BubbleShown(), c.shown) << c.taps;
        if (!c.shown) continue;
        const HiddenElementCard* card = screen->ShownCards()[static_cast<size_t>(c.card - 'A')].Get();
        EXPECT_EQ(screen->ClickedCard(), card) << c.taps;
        EXPECT_EQ(screen->recipe.Get()->transform()->position(), card->transform()->position()) << c.taps;
    }
}

}  // namespace
