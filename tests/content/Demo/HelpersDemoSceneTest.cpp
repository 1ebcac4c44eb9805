// The helpers demo through the real pointer: the line of text is bent, and a drag that ends nearer
// the next card brings that card onto the middle line.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "content/Support/SceneShot.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/play/PlayDriver.h"
#include "engine/play/PlayScript.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/TextLayout.h"

using namespace engine;

namespace {

class HelpersDemoTest : public SceneShot {
  protected:
    HelpersDemoTest() : SceneShot("HelpersDemo") {}
    void Play(const std::string& script) {
        auto parsed = PlayScript::Parse(script, "helpers.play");
        ASSERT_TRUE(std::holds_alternative<PlayScript>(parsed)) << std::get<PlayScriptError>(parsed).message;
        HeadlessBackend backend(world, HeadlessDef{});
        PlayHost host{[&] { return backend.StepFrame(); }, [&] { return backend.frameSeconds(); }};
        PlayOutcome outcome = driver.Run(std::get<PlayScript>(parsed), host);
        ASSERT_TRUE(outcome.ok()) << outcome.message;
    }
    PlayDriver driver{world};
};

TEST_F(HelpersDemoTest, TheTextIsBentAndTheStripSnapsTheNearerCardToTheLine) {
    Play("wait 0.2\n");
    Text* text = Rect("Column/Warped/Text")->sceneObject()->GetComponent<Text>();
    ASSERT_TRUE(text->glyphsEdited());
    float low = 1e9f, high = -1e9f;
    for (const TextGlyph& g : text->glyphs())
        if (g.isVisible) low = std::min(low, g.bottomLeft.y), high = std::max(high, g.bottomLeft.y);
    EXPECT_GT(high - low, 30) << "the letters rise and fall along the curve";

    RectTransform* middle = Rect("Column/Strip/Middle");
    RectTransform* second =
        Rect("Column/Strip/Content")->GetChild(1)->sceneObject()->transformAs<RectTransform>();
    const float pitch = Rect("Column/Strip/Content")->GetChild(1)->position().x -
                        Rect("Column/Strip/Content")->GetChild(0)->position().x;
    ASSERT_GT(pitch, 0);
    // The line starts between the first two cards, nearer the second; a drag to the left keeps it nearest.
    Play("drag-to HelpersDemo/Canvas/Column/Strip 110 560 0.4\nwait 0.5\n");
    EXPECT_NEAR(second->position().x, middle->position().x, pitch * 0.01f);
}

}  // namespace
