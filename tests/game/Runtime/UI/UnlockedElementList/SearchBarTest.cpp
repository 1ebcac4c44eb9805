/*
 * Drives the search bar with taps and text and checks its state, its width and the query it hands
 * to the list. The toggle takes the bar from Minimum through Animing to Maximum and back, with a
 * width animation of 18 frames in between. Text reaches the list's query only after a pause of
 * 0.35 s, so the tests count frames on both sides of that moment. Tests that need the open bar
 * begin with Open.
 */
#include <string>
#include <vector>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/tween/Ease.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/Runtime/UI/UnlockedElementList/ListTestWorld.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/SearchBar.h"

using namespace engine;
using Tolvarin::Runtime::UI::UnlockedElementList::SearchBar;

namespace {

// The list of ListTestWorld with 40 discovered elements, and above it a search bar 800 wide: the
// toggle button at its left end, the width-animated background behind, the field to the right.
class SearchBarTest : public ListTestWorld {
  protected:
    // The base constructor has already installed the catalogue, so elements can be unlocked and
    // the list built here. The list comes first because the bar is given a pointer to it.
    SearchBarTest() {
        Discover(40);
        BuildList();
        // As a scene builder does: the bar wakes once its fields are set.
        ConstructionScope scope;
        auto* barRect = RectTransform::Create("SearchBar", scene.canvasRect,
                                              RectDef{.anchoredPosition = {0, 600}, .sizeDelta = {800, 120}});
        // Both anchors sit on the left edge, so sizeDelta.x is the width itself, and the left
        // pivot makes the background grow to the right. Vertically it stretches with the bar, so
        // sizeDelta.y is the difference from the bar's height and has to stay 0.
        background = RectTransform::Create(
            "Background", barRect,
            RectDef{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {120, 0}});
        background->sceneObject()->AddComponent<Image>();
        toggleRect = RectTransform::Create("Toggle", barRect, RectDef::At({0, 0.5f}, {120, 120}));
        toggleRect->sceneObject()->AddComponent<Image>();
        auto* button = toggleRect->sceneObject()->AddComponent<Button>();
        // Leaves 130 free on the left for the toggle and a margin of 10 on the other sides, where
        // a tap is inside the bar but not on the field.
        fieldRect = RectTransform::Create("Field", barRect, RectDef::Stretch(130, 10, 10, 10));
        fieldRect->sceneObject()->AddComponent<Image>();
        auto* label =
            RectTransform::Create("Text", fieldRect, RectDef::Stretch())->sceneObject()->AddComponent<Text>();
        field = fieldRect->sceneObject()->AddComponent<InputField>(InputFieldDef{.textComponent = label});
        // The bar starts closed, so the field starts hidden.
        fieldRect->sceneObject()->SetActive(false);

        bar = barRect->sceneObject()->AddComponent<SearchBar>();
        bar->inputField = field;
        bar->background = background;
        bar->toggleBtn = button;
        bar->unlockedElementHandle = list;
    }

    // Takes two frames, a press and a release. What the tap starts begins with the release, so
    // that frame already counts towards an animation or a pause.
    void Tap(Vec2 screen) {
        scene.PointerFrame(screen, true);
        scene.PointerFrame(screen, false);
    }
    Vec2 On(RectTransform* rt) const { return RectTransformUtility::ScreenCenter(rt, scene.camera); }
    // The 20 frames outlast the 18 of the width animation. A failed check leaves Open but not the
    // test that called it.
    void Open() {
        Tap(On(toggleRect));
        Frames(20);
        ASSERT_EQ(bar->CurrentState(), SearchBar::State::Maximum);
    }
    int Clicks() const {
        int n = 0;
        // The comparison adds 0 or 1, so a click at another volume does not count.
        for (const auto& [name, scale] : sound->played) n += name == "CLICK_BUTTON" && scale == 1.0f;
        return n;
    }

    RectTransform* toggleRect = nullptr;
    RectTransform* fieldRect = nullptr;
    RectTransform* background = nullptr;
    InputField* field = nullptr;
    SearchBar* bar = nullptr;
};

TEST_F(SearchBarTest, TheToggleOpensToTheFullWidthAndShowsTheField) {
    Tap(On(toggleRect));
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Animing);
    EXPECT_EQ(Clicks(), 1);
    Frames(8);  // 9 of 18 frames into the width tween
    // OutQuad is at 0.75 halfway through, so the expected width is 120 + 680 * 0.75 = 630.
    EXPECT_NEAR(background->sizeDelta().x, 120 + (800 - 120) * EaseValue(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_FALSE(field->sceneObject()->activeSelf());
    Frames(9);
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Maximum);
    EXPECT_FLOAT_EQ(background->sizeDelta().x, 800);
    EXPECT_FLOAT_EQ(background->sizeDelta().y, 0) << "the height is kept";
    EXPECT_TRUE(field->sceneObject()->activeSelf());
}

TEST_F(SearchBarTest, TheToggleIsIgnoredDuringTheWidthAnimation) {
    Tap(On(toggleRect));
    Frames(3);
    // The opening is in its first third here, so a tap that counted would turn it back or play a
    // second click.
    Tap(On(toggleRect));
    EXPECT_EQ(Clicks(), 1) << "not even the click sound";
    Frames(20);
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Maximum);
}

TEST_F(SearchBarTest, OnlyTheLastTextOfABurstIsAppliedAfterTheDebounce) {
    Open();
    std::vector<std::string> applied;
    // Notes the query when it differs from the last one noted, so a value that was there for a
    // single frame is caught too.
    auto watch = [&] {
        if (applied.empty() || applied.back() != list->searchQuery) applied.push_back(list->searchQuery);
    };
    watch();
    field->SetText("Eb");
    for (int i = 0; i < 12; ++i) {  // 0.2 s of typing
        scene.Frame();
        watch();
    }
    // Starts the pause again. The loop below ends 32 frames after "Eb", well past the 21 that make
    // 0.35 s, so a pause that still ran from the first text would have applied something by then.
    field->SetText("Ebc");
    for (int i = 0; i < 20; ++i) {
        scene.Frame();
        watch();
    }
    EXPECT_EQ(applied, std::vector<std::string>{""}) << "0.333 s after the last keystroke nothing is applied";
    scene.Frame();
    watch();
    EXPECT_EQ(applied, (std::vector<std::string>{"", "Ebc"}))
        << "applied 0.35 s after it, the two-letter text never";
    // Id 29 is "Ebc"; the shorter "Eb" would have matched all of 27 to 40.
    EXPECT_EQ(AllIds(), std::vector<int>{29});
}

TEST_F(SearchBarTest, ClosingClearsTheTextAndTheSearchAfterTheDebounce) {
    Open();
    field->SetText("Eb");
    Frames(25);
    ASSERT_EQ(list->searchQuery, "Eb");
    Tap(On(toggleRect));
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->sceneObject()->activeSelf());
    // With the release frame this makes 20 frames since the text was cleared, one short of the 21
    // of the pause. The next two pass it, and the closing animation of 18 frames is over as well.
    Frames(19);
    EXPECT_EQ(list->searchQuery, "Eb");
    Frames(2);
    EXPECT_EQ(list->searchQuery, "");
    EXPECT_EQ(AllIds().size(), 40u);
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Minimum);
    EXPECT_FLOAT_EQ(background->sizeDelta().x, SearchBar::MinimumWidth);
}

TEST_F(SearchBarTest, ATapOutsideTheOpenBarClosesItAndOneInsideDoesNot) {
    Open();
    // The offset is added to a screen point, so it counts in screen pixels and not in canvas
    // units.
    Vec2 topStrip =
        On(bar->sceneObject()->transformAs<RectTransform>()) + Vec2{100, 27};  // inside, above the field
    Tap(topStrip);
    // Had the tap hit the field, the keyboard would be up and the next tap would be swallowed
    // instead of closing the bar.
    ASSERT_FALSE(field->isFocused());
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Maximum);
    Tap(On(listRect));
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Animing);
}

TEST_F(SearchBarTest, TheFirstTapAfterTheKeyboardWasUpIsSwallowed) {
    Open();
    Tap(On(fieldRect));
    ASSERT_TRUE(field->isFocused());
    ASSERT_TRUE(TouchScreenKeyboard::visible());
    Frames(5);
    Tap(On(listRect));  // ends the edit, hides the keyboard, and is swallowed
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    // Still open although the tap was outside: it went to the keyboard alone.
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Maximum);
    Frames(3);
    Tap(On(listRect));
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Animing) << "the next tap outside closes it";
}

TEST_F(SearchBarTest, WhileClosedTapsDoNothing) {
    // The same tap that closes an open bar; here it must neither start an animation nor play a
    // click.
    Tap(On(listRect));
    EXPECT_EQ(bar->CurrentState(), SearchBar::State::Minimum);
    EXPECT_EQ(Clicks(), 0);
}

}  // namespace
