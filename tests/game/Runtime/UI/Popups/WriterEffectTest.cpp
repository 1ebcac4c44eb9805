// The typewriter on the stepped clock (1/60 s a frame): effTime 0.5 over ten characters is one
// character every 0.05 s, three frames.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/UI/Popups/WriterEffect.h"

namespace {

// Typing is tied to the object becoming active, so Make builds the label and the writer on a
// switched-off object and hands over the content; a test then calls Enable and steps the clock
// with Frames.
class WriterEffectTest : public ::testing::Test {
  protected:
    WriterEffect* Make(const std::string& content) {
        auto* rt = engine::RectTransform::Create("Description", scene.canvasRect);
        label = rt->sceneObject()->AddComponent<engine::Text>();
        // Switched off before the writer is added, so that it cannot start typing before
        // SetContent has run.
        rt->sceneObject()->SetActive(false);
        writer = rt->sceneObject()->AddComponent<WriterEffect>();
        writer->SetContent(content);
        return writer;
    }
    void Enable() { writer->sceneObject()->SetActive(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    uitest::UiTestScene scene;
    engine::Text* label = nullptr;
    WriterEffect* writer = nullptr;
};

TEST_F(WriterEffectTest, TypesOneCharacterPerStepOverEffTime) {
    Make("Hot steam!");
    Enable();
    EXPECT_EQ(label->text(), "Hot steam!") << "the whole text is in place from the start";
    struct Row {
        int frame;
        int visible;
    };
    // The first character shows at frame 0 and one more comes every three frames: frame 26 is
    // still at 9, frame 27 gives 1 + 27/3 = 10, and the count then holds.
    const Row rows[] = {{0, 1}, {2, 1}, {3, 2}, {6, 3}, {26, 9}, {27, 10}, {30, 10}, {60, 10}};
    int at = 0;
    for (const Row& row : rows) {
        // Rows hold absolute frames and the difference is stepped, so they must stay in rising
        // order.
        Frames(row.frame - at);
        at = row.frame;
        EXPECT_EQ(label->maxVisibleCharacters(), row.visible) << "at frame " << row.frame;
    }
}

TEST_F(WriterEffectTest, EmptyContentEndsAtOnceShowingEverything) {
    Make("");
    Enable();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->maxVisibleCharacters(), -1);
}

TEST_F(WriterEffectTest, CompletingShowsTheWholeTextAndStopsTheTyping) {
    Make("Hot steam!");
    Enable();
    // Steps fall at frames 3 and 6, so 1 + 2 = 3 characters show.
    Frames(7);  // about 0.12 s
    ASSERT_EQ(label->maxVisibleCharacters(), 3);
    writer->CompleteWritter();
    EXPECT_EQ(label->maxVisibleCharacters(), 10);
    label->SetMaxVisibleCharacters(10);
    // Forty frames outlast the 27 of a whole typing, so a step still pending would run here.
    Frames(40);
    EXPECT_EQ(label->maxVisibleCharacters(), 10) << "no step of the old typing runs on";
}

TEST_F(WriterEffectTest, EveryEnableTypesAgainFromTheStart) {
    Make("Hot steam!");
    Enable();
    Frames(40);
    writer->sceneObject()->SetActive(false);
    writer->SetContent("Mud");
    Enable();
    EXPECT_EQ(label->text(), "Mud");
    EXPECT_EQ(label->maxVisibleCharacters(), 1);
}

TEST_F(WriterEffectTest, CountsCharactersNotBytes) {
    // The ! is no hex digit and so ends the \xA9 escape; a letter from a to f there would be read
    // into it.
    Make("Caf\xC3\xA9!");  // five characters, six bytes
    Enable();
    writer->CompleteWritter();
    EXPECT_EQ(label->maxVisibleCharacters(), 5);
}

}  // namespace
