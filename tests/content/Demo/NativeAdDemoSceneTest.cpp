#include <gtest/gtest.h>

#include <string>

#include "content/Demo/NativeAdDemoController.h"
#include "content/Demo/NativeAdDemoStyle.h"
#include "content/Support/SceneShot.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/VeskoSDK/Native/NativeAdsUI.h"
#include "platform/StandInTestWorld.h"
#include "platform/admob/NativeCreativeArt.h"

using namespace engine;
namespace style = content::NativeAdDemoStyle;

namespace {

// The data folder comes first: the scene's advert layer writes its records there, and the theme
// reads the player's light or dark mode from its save.
struct DemoDataFolder {
    // The dark save is written during construction of this first base, so it is on disk before
    // SceneShot is built.
    explicit DemoDataFolder(bool dark) {
        if (dark) data.Write("save.json", R"({"ColorModeSaveKey": 1})");
    }
    StandInDataFolder data;
};

class NativeAdDemoSceneTest : private DemoDataFolder, public SceneShot {
  protected:
    explicit NativeAdDemoSceneTest(bool dark = false) : DemoDataFolder(dark), SceneShot("NativeAdDemo") {}
    // The folder is a private base, so test bodies, which derive from this class, reach its data
    // only through here.
    StandInDataFolder& folder() { return data; }
    NativeAdsUI* view() { return Rect("NativeAd")->sceneObject()->GetComponent<NativeAdsUI>(); }
    std::string TextOf(const std::string& path) {
        return Rect(path)->sceneObject()->GetComponent<Text>()->text();
    }
    // A Text on the object wins over an Image; an object with neither is not allowed.
    Color ColorOf(const std::string& path) {
        auto* object = Rect(path)->sceneObject();
        if (auto* text = object->GetComponent<Text>()) return text->color();
        return object->GetComponent<Image>()->color();
    }
    // The screenshot pixel at a fraction of a rectangle equals the texture's pixel there.
    void ExpectShows(const std::string& path, const std::shared_ptr<Texture>& texture, float fx, float fy) {
        // Fractions run upwards while texture rows are read from the other end, hence 1 - fy: with
        // a height of 128, fy 0.75 reads row 32. Keep fx below 1 and fy above 0, as those ends
        // would index one past the last pixel. A null texture ends only this helper, not the
        // calling test.
        ASSERT_TRUE(texture) << path;
        const Color expected =
            texture->GetPixel(static_cast<int>(fx * static_cast<float>(texture->width())),
                              static_cast<int>((1 - fy) * static_cast<float>(texture->height())));
        EXPECT_TRUE(Near(AtFraction(Rect(path), fx, fy), expected, 0.06f))
            << path << " at " << fx << ", " << fy;
    }
    int Pixels(const std::string& path, Color c) { return Count(Rect(path), c, 0.1f, 0.01f, 0.04f); }
};

TEST_F(NativeAdDemoSceneTest, TheScreenshotShowsTheAdvertsPicturesAndTextsAndAnalyticsHoldsItsImpression) {
    RunAndShoot(60);
    auto ad = view()->nativeAd();
    ASSERT_TRUE(ad);
    // The pictures: the icon's moon and tile, the AdChoices badge's blue beside its "i".
    ExpectShows("NativeAd/Content/Icon", ad->GetIconTexture(), 0.30f, 0.55f);
    ExpectShows("NativeAd/Content/Icon", ad->GetIconTexture(), 0.5f, 0.93f);
    // Compared with the art's own constant as well, since a screenshot and a texture that agree on
    // a wrong picture would pass the checks above.
    EXPECT_TRUE(Near(AtFraction(Rect("NativeAd/Content/Icon"), 0.30f, 0.55f),
                     platform::admob::NativeCreativeArt::kIconMoon, 0.06f));
    ExpectShows("NativeAd/Content/AdChoices", ad->GetAdChoicesLogoTexture(), 0.22f, 0.5f);

    // The texts, each in its own colour on the card, and nothing of them past the card.
    EXPECT_EQ(TextOf("NativeAd/Content/Headline"), ad->GetHeadlineText());
    EXPECT_GT(Pixels("NativeAd/Content/Headline", ColorOf("NativeAd/Content/Headline")), 40);
    EXPECT_GT(Pixels("NativeAd/Content/Advertiser", ColorOf("NativeAd/Content/Advertiser")), 15);
    const Color button = ColorOf("NativeAd/Content/CallToActionButton");
    // Sampled near the button's left end, away from the caption.
    EXPECT_TRUE(Near(AtFraction(Rect("NativeAd/Content/CallToActionButton"), 0.05f, 0.5f), button));
    EXPECT_GT(Pixels("NativeAd/Content/CallToActionButton/CallToAction",
                     ColorOf("NativeAd/Content/CallToActionButton/CallToAction")),
              15);
    // A fraction above 1 lies outside the card, here by 4% of its height.
    EXPECT_TRUE(Near(AtFraction(Rect("NativeAd"), 0.5f, 1.04f), ColorOf("Background")));

    EXPECT_EQ(TextOf("Status"), style::kShown);
    EXPECT_EQ(TextOf("Impression"), style::kImpression);
    int impressions = 0;
    // Each parameter is a name, type and value triple, so the compact JSON text is searched for
    // the whole triple.
    for (const auto& line : folder().ReadLines("analytics.jsonl"))
        if (line["op"] == "event" && line["name"] == "ad_impression" &&
            line["params"].dump().find(R"(["ad_format","s","native"])") != std::string::npos) {
            ++impressions;
            EXPECT_NE(line["params"].dump().find(R"(["ad_platform","s","Admob"])"), std::string::npos);
        }
    // Exactly one, so an impression reported again during the 60 frames fails.
    EXPECT_EQ(impressions, 1);
}

// In dark mode, where an empty raw image drawn as a plain white box would stand out on the card.
class NativeAdDemoDarkTest : public NativeAdDemoSceneTest {
  protected:
    NativeAdDemoDarkTest() : NativeAdDemoSceneTest(/*dark=*/true) {}
};

TEST_F(NativeAdDemoDarkTest, AnAdvertWithoutIconOrAdChoicesLeavesThoseSlotsShowingTheCard) {
    // The script goes in before any frame is stepped, so the advert is loaded under it.
    folder().Write("ads_simulation.json",
                   R"({"admob": {"native": {"creative": {"missing": ["icon", "ad_choices"]}}}})");
    RunAndShoot(60);
    ASSERT_TRUE(view()->nativeAd());
    const Color card = ColorOf("NativeAd/Content");
    // Three channels of 0.5 add up to 1.5, while white gives 3. On a white card the slot checks
    // below could not tell an empty white box from the card.
    ASSERT_LT(card.r + card.g + card.b, 1.5f) << "dark mode";
    for (const char* slot : {"NativeAd/Content/Icon", "NativeAd/Content/AdChoices"})
        for (float f : {0.25f, 0.5f, 0.75f})
            EXPECT_TRUE(Near(AtFraction(Rect(slot), f, f), card)) << slot << " " << f;
    // The headline must still be drawn; otherwise a card with no advert on it would pass the slot
    // checks.
    EXPECT_GT(Pixels("NativeAd/Content/Headline", ColorOf("NativeAd/Content/Headline")), 40);
}

TEST_F(NativeAdDemoSceneTest, ATapOnTheCallToActionIsAClick) {
    HeadlessBackend backend(world, HeadlessDef{.maxFrames = -1});
    for (int i = 0; i < 10; ++i) backend.StepFrame();
    EXPECT_EQ(TextOf("Clicks"), content::NativeAdDemoController::ClickText(0));
    // The tap aims at the caption inside the button, and has to count as a click on the advert.
    Tap(backend, Rect("NativeAd/Content/CallToActionButton/CallToAction"));
    backend.StepFrame();
    EXPECT_EQ(TextOf("Clicks"), content::NativeAdDemoController::ClickText(1));
    // A tap on the card away from the advert's parts is none.
    RectTransform* card = Rect("NativeAd");
    // The type is qualified because the fixture's Rect() hides its name here. The point is 10%
    // across and 40% up the card, turned from local to world to screen coordinates.
    const engine::Rect r = card->rect();
    const Vec2 empty = RectTransformUtility::WorldToScreenPoint(
        Camera::main(), card->TransformPoint(Vec3(r.xMin() + r.width * 0.1f, r.yMin() + r.height * 0.4f)));
    Input::InjectPointer(empty, true);
    backend.StepFrame();
    Input::InjectPointer(empty, false);
    backend.StepFrame();
    EXPECT_EQ(TextOf("Clicks"), content::NativeAdDemoController::ClickText(1));
    int clicked = 0;
    // Each comparison adds 0 or 1. Two taps were made, but the record must hold one click, in step
    // with the label.
    for (const auto& line : folder().ReadLines("ads.jsonl")) clicked += line["op"] == "ad_clicked";
    EXPECT_EQ(clicked, 1);
}

}  // namespace
