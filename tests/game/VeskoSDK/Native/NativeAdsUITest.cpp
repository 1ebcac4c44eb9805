// The native advert view on the simulated network, on a stepped clock: the request before the first
// frame, the layout in the frame after the advert arrives, plain texts and empty slots, the
// replacement of a held advert, failures, revenue, clicks and the nested collider blocking.

#include "game/VeskoSDK/Native/NativeAdsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/admob/NativeAdNetwork.h"

using platform::admob::NativeAd;
using platform::admob::NativeAdNetwork;
using platform::admob::NativeAdValue;
using Lines = std::vector<std::string>;

namespace {

// The tests read the simulated network's recorder as well as the view, so they can check what was
// asked and registered, and in which order, besides what is shown.
class NativeAdsUITest : public AdvertLayerTest {
  protected:
    // A view as a screen builds it: a content root with the five display objects, each with a
    // collider. Its Start (and request) comes with the next frame.
    NativeAdsUI* MakeView(const char* name = "NativeAd") {
        // The scope lives until the function returns, so every object is created and every field
        // assigned while it is open.
        engine::ConstructionScope scope;
        auto* root = engine::RectTransform::Create(name, nullptr);
        auto* view = root->sceneObject()->AddComponent<NativeAdsUI>();
        view->NativeAdID = kUnit;
        auto* content = engine::RectTransform::Create("Content", root);
        view->_content = content->sceneObject();
        // Each part is a child of the content and brings one collider; these five are the ones the
        // collider counts below expect.
        auto part = [&](const char* partName) {
            auto* rt = engine::RectTransform::Create(partName, content);
            rt->sceneObject()->AddComponent<engine::BoxCollider2D>();
            return rt->sceneObject();
        };
        view->_icon = part("Icon")->AddComponent<engine::Image>();
        view->_adChoices = part("AdChoices")->AddComponent<engine::Image>();
        view->_adHeadline = part("Headline")->AddComponent<engine::Text>();
        view->_adCallToAction = part("CallToAction")->AddComponent<engine::Text>();
        view->_adAdvertiser = part("Advertiser")->AddComponent<engine::Text>();
        return view;
    }
    // An advert made here rather than loaded: for answers the network would not give on its own.
    std::shared_ptr<NativeAd> MadeAd(const std::string& headline, bool withIcon) {
        // Only the headline, and on request the icon, is filled in. The other assets keep their
        // defaults, so tests compare them with the advert's own getters. The loader pointer is
        // empty because no load stands behind this advert, and its recorder is separate from the
        // network's one that Records reads.
        NativeAd::Content content;
        content.unit = kUnit;
        content.network = "Made";
        content.creative.headline = headline;
        if (withIcon) content.icon = std::make_shared<engine::Texture>(4, 4, engine::Color::White());
        return std::make_shared<NativeAd>(std::move(content),
                                          std::weak_ptr<platform::admob::NativeAdLoader>(),
                                          std::make_shared<platform::Recorder>("made", "made.jsonl"));
    }
    // Collects one field from the network's records of one operation, in recorded order. The field
    // has to exist as a string in each such record, because the read neither adds a missing key
    // nor converts another type.
    static Lines Records(const char* op, const char* field) {
        Lines out;
        for (const auto& r : NativeAdNetwork::Current().recorder().Records(op))
            out.push_back(r.data[field].get<std::string>());
        return out;
    }
    static bool ContentShown(NativeAdsUI* view) { return view->_content.Get()->activeSelf(); }
    static std::vector<bool> CollidersOn(NativeAdsUI* view) {
        std::vector<bool> on;
        for (const auto& c : view->allCollids()) on.push_back(c.Get()->enabled());
        return on;
    }

    // The same id goes into the view's request and into adverts made by hand, and it is the
    // ad_unit_name expected in the revenue event.
    static constexpr const char* kUnit = "native-unit";
};

TEST_F(NativeAdsUITest, TheViewAsksBeforeItsFirstFrameAndLaysTheAdvertOutInOrder) {
    MakeAdvertLayer();
    NativeAdsUI* view = MakeView();
    EXPECT_TRUE(Records("load", "unit").empty());
    Frames(1);  // Start: gathers the colliders, asks, hides the content
    EXPECT_EQ(Records("load", "unit"), Lines{kUnit});
    EXPECT_EQ(view->allCollids().size(), 5u);
    EXPECT_FALSE(ContentShown(view));
    Frames(1);  // the answer, and the layout in the same frame's Update
    // An assertion rather than an expectation, since the lines below dereference the advert.
    ASSERT_TRUE(view->nativeAd());
    EXPECT_TRUE(ContentShown(view));
    // The texts and textures are compared with the advert's own getters, so the test does not
    // depend on what creative the simulation serves.
    EXPECT_EQ(view->_adHeadline.Get()->text(), view->nativeAd()->GetHeadlineText());
    EXPECT_EQ(view->_adCallToAction.Get()->text(), view->nativeAd()->GetCallToActionText());
    EXPECT_EQ(view->_adAdvertiser.Get()->text(), view->nativeAd()->GetAdvertiserText());
    EXPECT_EQ(view->_icon.Get()->sprite()->texture(), view->nativeAd()->GetIconTexture());
    EXPECT_EQ(view->_adChoices.Get()->sprite()->texture(), view->nativeAd()->GetAdChoicesLogoTexture());
    // Registration order is part of the contract checked here: the two images first, then the
    // three texts.
    EXPECT_EQ(Records("register_view", "asset"),
              (Lines{"icon", "ad_choices", "headline", "call_to_action", "advertiser"}));
    // Thirty further frames leave room for a repeated request to show up in the records.
    Frames(30);
    EXPECT_EQ(Records("load", "unit").size(), 1u) << "one request per view";
}

TEST_F(NativeAdsUITest, TheLoadedHandlerOnlyKeepsTheAdvertAndTheNextUpdateLaysItOut) {
    NativeAdsUI* view = MakeView();
    Frames(2);
    auto first = view->nativeAd();
    ASSERT_TRUE(first);
    int firstPaid = 0;
    // Subscribed on the advert itself and not on the view, so revenue it reported after being
    // replaced would still be counted. The count has to stay 0 to the end.
    auto watch = first->onPaidEvent.Subscribe([&](const NativeAdValue&) { ++firstPaid; });

    auto second = MadeAd("Second advert", /*withIcon=*/false);
    // The handler is called directly, as a second answer would call it. It swaps the held advert
    // at once, while the layout waits for the next Update, which is why the headline is checked
    // both before and after a frame.
    view->OnNativeAdLoaded(second);
    EXPECT_TRUE(first->destroyed()) << "the held advert is destroyed";
    EXPECT_EQ(view->nativeAd(), second);
    EXPECT_NE(view->_adHeadline.Get()->text(), "Second advert") << "no UI is touched in the handler";

    Frames(1);
    EXPECT_EQ(view->_adHeadline.Get()->text(), "Second advert");
    // The slot of the asset the new advert lacks is emptied, not left showing the old icon.
    EXPECT_FALSE(view->_icon.Get()->sprite());
    EXPECT_FALSE(view->_icon.Get()->enabled());
    EXPECT_EQ(view->_adAdvertiser.Get()->text(), second->GetAdvertiserText());
    // All five slots are registered with the new advert although it has no icon, and the destroyed
    // one has given up its registrations.
    EXPECT_EQ(second->registrations().size(), 5u);
    EXPECT_TRUE(first->registrations().empty());
    EXPECT_EQ(firstPaid, 0);
}

TEST_F(NativeAdsUITest, TextsAreShownAsPlainTextAndMissingAssetsLeaveTheirSlotsEmpty) {
    // Written before the view's first frame, so the scripted creative is in place when Start asks
    // for the advert.
    data.Write("ads_simulation.json", R"({"admob": {"native": {"creative": {
        "headline": "<b>Win</b> <color=#ff0000>now</color>", "call_to_action": "<size=90>Go</size>",
        "missing": ["icon", "ad_choices", "advertiser"]}}}})");
    NativeAdsUI* view = MakeView();
    Frames(2);
    // Three missing assets do not keep the content hidden; only their own slots stay empty.
    ASSERT_TRUE(ContentShown(view));
    engine::Text* headline = view->_adHeadline.Get();
    EXPECT_EQ(headline->text(), "<b>Win</b> <color=#ff0000>now</color>");
    EXPECT_FALSE(headline->richText());
    // The bold part has 10 characters, the space 1 and the coloured part 15 + 3 + 8 = 26, which
    // makes 37. Read as markup, only the 7 characters of "Win now" would remain.
    EXPECT_EQ(headline->characterCount(), 37) << "every character of the markup is shown";
    // 9 for the opening tag, 2 for the word and 7 for the closing tag.
    EXPECT_EQ(view->_adCallToAction.Get()->characterCount(), 18);
    for (engine::Image* slot : {view->_icon.Get(), view->_adChoices.Get()}) {
        EXPECT_FALSE(slot->sprite());
        EXPECT_FALSE(slot->enabled()) << "an empty raw image draws nothing, not a plain box";
    }
    EXPECT_EQ(view->_adAdvertiser.Get()->text(), "");
}

TEST_F(NativeAdsUITest, AFailedLoadIsLoggedAndNotRetriedAndTheViewStaysHidden) {
    data.Write("ads_simulation.json", R"({"admob": {"native": {"fill_script": ["no_fill"]}}})");
    engine::LogCapture log;
    NativeAdsUI* view = MakeView();
    Lines reported;
    // Subscribed before the first frame, so the failure cannot arrive ahead of the listener.
    auto sub = view->OnNativeLoadFailed.Subscribe([&](const std::string& e) { reported.push_back(e); });
    // Sixty frames give a retry time to appear; the single load record below shows that there was
    // none.
    Frames(60);
    EXPECT_EQ(reported, Lines{"3 No fill."});
    EXPECT_EQ(log.Count("Native load faild : 3 No fill."), 1);
    // Counts errors of every kind, so the frames after the failure must not add another one.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains("Native load success"));
    EXPECT_EQ(Records("load", "unit").size(), 1u);
    EXPECT_FALSE(ContentShown(view));
    EXPECT_FALSE(view->nativeAd());
}

TEST_F(NativeAdsUITest, TheImpressionsRevenueGoesToAnalyticsUnderNativeAdID) {
    data.Write("ads_simulation.json", R"({"admob": {"native": {"revenue": 0.0025, "networks": ["NetN"]}}})");
    MakeAdvertLayer();
    NativeAdsUI* view = MakeView();
    int impressions = 0;
    auto sub = view->OnNativeImpression.Subscribe([&] { ++impressions; });
    // Runs until the first ad_impression event is logged, so the single impression expected below
    // belongs to that event.
    RunUntil([] {
        for (const auto& e : Events())
            if (e.name == "ad_impression") return true;
        return false;
    });
    EXPECT_EQ(impressions, 1);
    std::vector<platform::analytics::Parameter> params;
    // Keeps the parameters of the last matching event, should there be more than one.
    for (const auto& e : Events())
        if (e.name == "ad_impression") params = e.parameters;
    using P = platform::analytics::Parameter;
    // The source is "admob" even though the script names NetN as the filling network, and the
    // placement is empty. Parameter order counts too, because whole vectors are compared.
    EXPECT_EQ(params, (std::vector<P>{{"ad_platform", std::string("Admob")},
                                      {"ad_source", std::string("admob")},
                                      {"ad_unit_name", std::string(kUnit)},
                                      {"ad_format", std::string("native")},
                                      {"placement", std::string("")},
                                      {"value", 0.0025},
                                      {"currency", std::string("USD")}}));
}

TEST(NativeAdValueTest, MicrosBecomeTheRevenueRecordOfTheSecondNetwork) {
    // A micro is a millionth of the currency unit, so 2500 / 1,000,000 = 0.0025. The conversion is
    // static and needs no view or simulated world.
    const auto v = NativeAdsUI::ConvertToBaseAdValue(NativeAdValue{2500, "USD"}, "unit-x");
    EXPECT_DOUBLE_EQ(v.value, 0.0025);
    EXPECT_EQ(v.adType, VeskoSDK::Ads::Core::AdService::AdType::native);
    EXPECT_EQ(v.adPlatform, VeskoSDK::Ads::Core::MediationNetwork::Admob);
    EXPECT_EQ(v.adNetwork, "admob");
    EXPECT_EQ(v.adIdentifier, "unit-x");
    EXPECT_EQ(v.adCurrency, "USD");
    EXPECT_EQ(v.placement, "");
}

TEST_F(NativeAdsUITest, AClickKeepsTheAppOpenAdvertAwayOnReturn) {
    AdManager* ads = MakeAdvertLayer();
    NativeAdsUI* view = MakeView();
    int clicks = 0;
    auto sub = view->OnNativeClicked.Subscribe([&] { ++clicks; });
    // The frames move timerInGame above zero while the last full-screen time is still negative, so
    // the stamp made by the click can be told from the starting value.
    Frames(30);
    ASSERT_GT(ads->timerInGame(), 0);
    ASSERT_LT(ads->lastTimeShowFullScreenAd(), 0);
    view->OnNativeAdClicked();
    // The click stamps the current time as if a full-screen advert had just been shown, and the
    // spacing rule then refuses the next one.
    EXPECT_FLOAT_EQ(ads->lastTimeShowFullScreenAd(), ads->timerInGame());
    EXPECT_FALSE(ads->CanShowFullScreenAd());
    EXPECT_EQ(clicks, 1);
}

TEST_F(NativeAdsUITest, NestedBlocksKeepTheCollidersOffUntilTheLastIsLifted) {
    struct Case {
        const char* steps;     // B: block, U: unblock
        const char* expected;  // colliders after each step: 1 on, 0 off
    };
    // Blocking is counted by depth. In "BBUBU" the depth runs 1, 2, 1, 2, 1, so the colliders
    // never come back on. In "UBU" the first unblock leaves the depth at 0 rather than -1;
    // otherwise the block after it would only reach 0 and not switch them off.
    const Case cases[] = {
        {"BBUU", "0001"},
        {"BBUBU", "00000"},  // an inner unblock never re-enables while an outer block is open
        {"BUBU", "0101"},
        {"U", "1"},  // an unbalanced unblock just switches them on
        {"UBU", "101"},
    };
    for (const Case& c : cases) {
        NativeAdsUI* view = MakeView();
        // Start gathers the colliders, so without this frame there would be none to switch.
        Frames(1);
        std::string seen;
        for (const char* s = c.steps; *s; ++s) {
            NativeAdsUI::BlockNative(*s == 'B');
            const auto on = CollidersOn(view);
            ASSERT_EQ(on.size(), 5u);
            // All five must agree, which lets the first one stand for the whole view in the one
            // character added per step.
            EXPECT_TRUE(std::all_of(on.begin(), on.end(), [&](bool b) { return b == on[0]; }));
            seen += on[0] ? '1' : '0';
        }
        EXPECT_EQ(seen, c.expected) << c.steps;
        // The flag has to match the last step. Every case has at least one step, so there is a
        // last character to read.
        EXPECT_EQ(view->currentBlock(), seen.back() == '0') << c.steps;
        // BlockNative is static and reaches every enabled view, so the old view has to be gone,
        // and the depth start afresh, before the next case. The frame lets the destruction take
        // effect.
        engine::SceneObject::Destroy(view->sceneObject());
        Frames(1);
    }
}

TEST_F(NativeAdsUITest, AllNativeAdsHoldsTheEnabledViewsInEnableOrder) {
    NativeAdsUI* a = MakeView("A");
    NativeAdsUI* b = MakeView("B");
    NativeAdsUI* c = MakeView("C");
    Frames(1);
    using Views = std::vector<NativeAdsUI*>;
    EXPECT_EQ(NativeAdsUI::allNativeAds(), (Views{a, b, c}));
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(NativeAdsUI::allNativeAds(), (Views{a, c}));
    // Enabling again appends at the end, so b does not return to its place between a and c.
    b->sceneObject()->SetActive(true);
    EXPECT_EQ(NativeAdsUI::allNativeAds(), (Views{a, c, b}));

    // A view disabled while blocked is left alone by the unblock.
    NativeAdsUI::BlockNative(true);
    // Disabling takes a out of the list at depth 1. The unblock then reaches only b and c, so a
    // keeps its depth and its colliders stay off, while its list of five colliders is kept.
    a->sceneObject()->SetActive(false);
    NativeAdsUI::BlockNative(false);
    EXPECT_EQ(CollidersOn(c), std::vector<bool>(5, true));
    EXPECT_EQ(a->blockDepth(), 1);
    EXPECT_EQ(a->allCollids().size(), 5u);
    EXPECT_FALSE(a->allCollids()[0].Get()->enabled());

    engine::SceneObject::Destroy(c->sceneObject());
    Frames(1);
    // a is still inactive and c is destroyed, which leaves b alone.
    EXPECT_EQ(NativeAdsUI::allNativeAds(), (Views{b}));
}

}  // namespace
