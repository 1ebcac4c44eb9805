/*
 * Drives a text field as a user would, through injected taps, typed text and keys, and checks its
 * text, caret, selection, focus and notifications. FieldScene builds the field with its label and
 * placeholder and records what it reports; a table of stroke sequences covers editing, and single
 * tests cover focus, the placeholder, key repeat and caret placement. A field has to be focused,
 * mostly by a click, before strokes reach it, and each stroke needs at least one frame to take
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/InputField.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// One frame of input: typed text, or a key pressed (and released the frame after).
using Stroke = std::variant<std::string, KeyCode>;

// One 600 x 100 field and a log of its notifications. The handlers hold a pointer to this object,
// so it must stay where it was built and not be copied or moved.
struct FieldScene {
    explicit FieldScene(InputFieldDef def = {}, Vec2 position = {0, 0}) {
        Image* box = scene.AddImage("Field", RectDef{.anchoredPosition = position, .sizeDelta = {600, 100}});
        rect = box->rectTransform();
        auto* textRect = RectTransform::Create("Text", rect, RectDef::Stretch(20, 10, 20, 10));
        // Neither the label nor the placeholder takes raycasts, so a press anywhere in the field
        // lands on the box that carries the InputField.
        def.textComponent = textRect->sceneObject()->AddComponent<Text>(
            TextDef{.fontSize = 40, .alignment = TextAnchor::MiddleLeft, .raycastTarget = false});
        auto* placeholderRect = RectTransform::Create("Placeholder", rect, RectDef::Stretch(20, 10, 20, 10));
        def.placeholder = placeholderRect->sceneObject()->AddComponent<Text>(
            TextDef{.text = "Search...", .fontSize = 40, .raycastTarget = false});
        field = box->sceneObject()->AddComponent<InputField>(def);
        // Subscribing comes after the field has been given its definition, so the logs start with
        // what happens to it afterwards and not with the initial text.
        changed = field->onValueChanged.Subscribe([this](const std::string& s) { changes.push_back(s); });
        ended = field->onEndEdit.Subscribe([this](const std::string& s) { ends.push_back(s); });
    }
    Vec2 Centre() const { return RectTransformUtility::ScreenCenter(rect, scene.camera); }
    void Tap(Vec2 p) {
        scene.PointerFrame(p, true);
        scene.PointerFrame(p, false);
    }
    void Click() { Tap(Centre()); }
    // A key takes two frames, down and up, so that the same key twice in a row, such as Left and
    // Left, counts as two separate presses.
    void Play(const Stroke& s) {
        if (auto* text = std::get_if<std::string>(&s)) {
            Input::InjectText(*text);
            scene.Frame();
            return;
        }
        Input::InjectKey(std::get<KeyCode>(s), true);
        scene.Frame();
        Input::InjectKey(std::get<KeyCode>(s), false);
        scene.Frame();
    }

    UiTestScene scene;
    RectTransform* rect = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
    // Declared last and so destroyed first, which ends the subscriptions before the logs they
    // write to and the scene go away.
    ScopedSubscription changed, ended;
};

// A limit of 0 means no limit. The caret and the limit count characters, not bytes, and changes
// holds one entry for each stroke that altered the text.
struct EditCase {
    const char* name;
    std::string initial;
    int limit;
    bool selectAllOnFocus;
    std::vector<Stroke> strokes;
    std::string text;
    int caret;
    std::vector<std::string> changes;
};

class InputFieldEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(InputFieldEditing, EditsTheTextAndReportsEveryChange) {
    const EditCase& c = GetParam();
    FieldScene s(
        InputFieldDef{.text = c.initial, .characterLimit = c.limit, .selectAllOnFocus = c.selectAllOnFocus});
    s.Click();
    // Stops here if the click gave no focus, as the strokes would then have nothing to act on.
    ASSERT_TRUE(s.field->isFocused());
    for (const Stroke& stroke : c.strokes) s.Play(stroke);
    EXPECT_EQ(s.field->text(), c.text);
    EXPECT_EQ(s.field->caretPosition(), c.caret);
    EXPECT_EQ(s.changes, c.changes);
    // Editing alone must not report the end of an edit; the field is still focused here.
    EXPECT_TRUE(s.ends.empty());
}

using K = KeyCode;
// Where the focus does not select all, the click lands right of the short text and leaves the
// caret at its end. So in the Backspace and Delete case "hello" becomes "hell" with the caret at
// 4, two Lefts bring it to 2, and Delete takes the second "l" to leave "hel". With everything
// selected, Left drops the selection and goes to its start, so "X" gives "Xhello". A stroke with
// no effect, like "ij" at a full limit of 5, adds no change.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldEditing,
    ::testing::Values(
        EditCase{"TypingIntoAnEmptyField", "", 0, true, {"abc", "d"}, "abcd", 4, {"abc", "abcd"}},
        EditCase{"TypingReplacesTheSelectionMadeByTheFocus", "hello", 0, true, {"x"}, "x", 1, {"x"}},
        EditCase{"BackspaceAndDeleteAroundTheCaret",
                 "hello",
                 0,
                 false,
                 {K::Backspace, K::Left, K::Left, K::Delete},
                 "hel",
                 2,
                 {"hell", "hel"}},
        EditCase{
            "ArrowsCollapseTheSelectionFirst", "hello", 0, true, {K::Left, "X"}, "Xhello", 1, {"Xhello"}},
        EditCase{"HomeAndEnd",
                 "hello",
                 0,
                 false,
                 {K::Home, "<", K::End, ">"},
                 "<hello>",
                 7,
                 {"<hello", "<hello>"}},
        EditCase{"CharacterLimitCutsWhatIsTyped", "", 5, true, {"abcdefgh", "ij"}, "abcde", 5, {"abcde"}},
        EditCase{"TheLimitCountsCharactersNotBytes",
                 "",
                 3,
                 true,
                 {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
                 "\xc3\xa9\xc3\xa9\xc3\xa9",
                 3,
                 {"\xc3\xa9\xc3\xa9\xc3\xa9"}},
        EditCase{"BackspaceRemovesAWholeCharacter",
                 "",
                 0,
                 true,
                 {"h\xc3\xa9", K::Backspace},
                 "h",
                 1,
                 {"h\xc3\xa9", "h"}},
        EditCase{"ControlCharactersAreNotText", "", 0, true, {"a\tb\x7f"}, "ab", 2, {"ab"}},
        EditCase{"BackspaceAtTheStartDoesNothing", "ab", 0, false, {K::Home, K::Backspace}, "ab", 0, {}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(InputFieldTest, FocusShowsTheKeyboardAndAPressElsewhereEndsTheEdit) {
    FieldScene s({}, {0, 300});
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    s.Click();
    EXPECT_TRUE(s.field->isFocused());
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    s.Play(std::string("rain"));
    // A press inside keeps the focus; one elsewhere ends the edit once.
    s.Click();
    EXPECT_TRUE(s.field->isFocused());
    // The field sits 300 units above the centre, so this point near the bottom of the screen is
    // well outside it.
    s.Tap({270, 100});
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(s.ends, (std::vector<std::string>{"rain"}));
    // Typing without the focus changes nothing.
    s.Play(std::string("x"));
    EXPECT_EQ(s.field->text(), "rain");
}

TEST(InputFieldTest, ReturnEndsTheEdit) {
    FieldScene s;
    s.Click();
    s.Play(std::string("ok"));
    // Return is consumed as the end of the edit, so the reported text is still just "ok".
    s.Play(KeyCode::Return);
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.ends, (std::vector<std::string>{"ok"}));
}

// The placeholder follows the text itself and not the notification: SetText reports "fire" and
// hides it, while SetTextWithoutNotify brings it back and leaves the log at one entry.
TEST(InputFieldTest, PlaceholderShowsOnlyWhileTheTextIsEmpty) {
    FieldScene s;
    Graphic* placeholder = s.field->placeholder();
    EXPECT_TRUE(placeholder->enabled());
    s.field->SetText("fire");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(s.changes, (std::vector<std::string>{"fire"}));
    s.field->SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(s.changes.size(), 1u);
}

TEST(InputFieldTest, AHeldBackspaceRepeats) {
    // Without selectAllOnFocus = false the first Backspace would delete the whole selection and
    // leave nothing to repeat on.
    FieldScene s(InputFieldDef{.text = "abcdefghijklmnopqrstuvwxyz", .selectAllOnFocus = false});
    s.Click();
    Input::InjectKey(KeyCode::Backspace, true);
    // The key stays down for the whole second; Play would let it go after one frame. The 11
    // deletions are one at once plus ten in the second half, with one either way for where the
    // frames fall.
    uitest::Wait(s.scene, 1);
    Input::InjectKey(KeyCode::Backspace, false);
    s.scene.Frame();
    // One at once, then one every 0.05 s after half a second.
    EXPECT_NEAR(static_cast<int>(s.field->text().size()), 26 - 11, 1);
}

TEST(InputFieldTest, ClicksPlaceTheCaretAndADoubleClickSelectsAll) {
    FieldScene s(InputFieldDef{.text = "WWWWWW", .selectAllOnFocus = false});
    s.Click();
    for (int i = 1; i <= 6; ++i) EXPECT_GT(s.field->CaretX(i), s.field->CaretX(i - 1));
    // Just right of the caret position 2.
    float x = s.field->CaretX(2) + 2;
    // CaretX is measured in the label's own space, so the point goes through the label's transform
    // and then the camera to become a screen position.
    Vec3 world = s.field->textComponent()->transform()->TransformPoint({x, 0, 0});
    Vec2 p = s.scene.camera->WorldToScreenPoint(world).xy();
    s.Tap(p);
    EXPECT_EQ(s.field->caretPosition(), 2);
    EXPECT_EQ(s.field->selectionStart(), s.field->selectionEnd());
    s.Tap(p);  // within the multi-click time of the last press
    EXPECT_EQ(s.field->selectionStart(), 0);
    EXPECT_EQ(s.field->selectionEnd(), 6);
}

TEST(InputFieldTest, OnlyOneFieldHasTheFocus) {
    FieldScene s;
    s.Click();
    auto* other = s.scene.AddImage("Other", RectDef{.anchoredPosition = {0, -400}, .sizeDelta = {600, 100}});
    auto* second = other->sceneObject()->AddComponent<InputField>();
    // Focus is taken from code here, with no pointer involved, and the first field must still end
    // its edit exactly once.
    second->ActivateInputField();
    EXPECT_TRUE(second->isFocused());
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.ends.size(), 1u);
}

}  // namespace
