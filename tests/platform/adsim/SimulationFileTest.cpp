/*
 * Writes simulation files, good and bad, and checks the settings that the advert networks and the
 * consent form read from them. Each reader takes its own section of the one file and starts from
 * defaults, which depend on the mode, then replaces the entries that are valid. A bad entry costs
 * a warning and keeps its default, so the tests count warnings as well as compare values. The log
 * capture must be started before a file is loaded, or its warnings are missed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "platform/StandInTestWorld.h"
#include "platform/adsim/NetworkSimulation.h"
#include "platform/consent/ConsentSimulation.h"

using namespace platform::adsim;

namespace {

class SimulationFileTest : public StandInTest {
  protected:
    // Reads the file anew on every call, so a test can rewrite it and load again. This reading
    // also reports unknown top-level sections, which is how "typo" gets its warning.
    NetworkSimulation Mediation() {
        NetworkSimulation::Reading reading;
        reading.reportTopLevel = true;
        return NetworkSimulation::Load(SimulationFile::Read(true), "mediation", reading);
    }
};

// Gives `depth` arrays inside one another, so Nested(3) is "[[[]]]". This is valid JSON, so
// nothing but its depth can be refused.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST_F(SimulationFileTest, BadFilesAndEntriesAreLoggedOnceEachAndTheirDefaultsKept) {
    struct Case {
        const char* name;
        std::string text;
        int warnings;
    };
    std::string longScript = R"({"mediation": {"interstitial": {"fill_script": [)";
    // The comma goes before every entry but the first, which keeps the JSON valid; the script is
    // refused for its 1001 entries alone.
    for (int i = 0; i < 1001; ++i) longScript += std::string(i ? "," : "") + "\"no_fill\"";
    longScript += "]}}}";
    // The padded file is valid JSON too, so its size is what is refused. The eight warnings of
    // "bad entries" are the init value, the rate above 1, the script's "maybe", the latency range
    // with its ends reversed, the negative duration, the revenue given as text, the unknown
    // "colour" and the unknown section "typo".
    const Case cases[] = {
        {"not JSON", "{ not json", 1},
        {"not an object", "[1, 2]", 1},
        {"too large", R"({"mediation": {"seed": 1}, "pad": ")" + std::string(70000, ' ') + "\"}", 1},
        {"too deep", R"({"mediation": {"interstitial": {"fill_script": )" + Nested(6) + "}}}", 1},
        {"a bad mode", R"({"mode": "tv"})", 1},
        {"a section that is no object", R"({"mediation": 3})", 1},
        {"a script past its bound", longScript, 1},
        {"bad entries",
         R"({"mediation": {"init": "later", "interstitial": {"fill_rate": 2, "fill_script": ["fill", "maybe"],
             "load_latency_s": [2, 1], "duration_s": -1, "revenue": "lots", "colour": 1}}, "typo": 1})",
         8},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        data.Write("ads_simulation.json", c.text);
        NetworkSimulation sim = Mediation();
        const NetworkSimulation defaults = NetworkSimulation::Defaults(false);
        EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), c.warnings) << c.name;
        const FormatSimulation& f = sim.format(AdFormat::Interstitial);
        EXPECT_EQ(f.fillRate, 1.0f) << c.name;
        // One bad outcome drops the whole script: ["fill", "maybe"] leaves no "fill" behind, and
        // the overlong script is not cut to its bound.
        EXPECT_TRUE(f.fillScript.empty()) << c.name;
        EXPECT_EQ(f.loadLatency, defaults.format(AdFormat::Interstitial).loadLatency) << c.name;
        EXPECT_EQ(f.duration, 5.0f) << c.name;
        EXPECT_EQ(f.revenue, 0.01) << c.name;
        EXPECT_FALSE(sim.initNever) << c.name;
        EXPECT_FALSE(sim.windowed) << c.name;
    }
}

TEST_F(SimulationFileTest, GoodEntriesOverrideTheModesDefaults) {
    engine::LogCapture capture;
    // The mode picks the set of defaults before the entries are applied, so the formats this file
    // leaves out get the window's values.
    data.Write("ads_simulation.json", R"({"mode": "window", "mediation": {"seed": 9, "rewarded": {
        "load_latency_s": [0.25, 0.75], "fill_script": ["timeout", "fill"], "reward": "after_close",
        "networks": ["Only"], "revenue": 0.5}}, "consent": {"form": "no_consent"}})");
    NetworkSimulation sim = Mediation();
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(sim.windowed);
    EXPECT_EQ(sim.seed, 9u);
    const FormatSimulation& r = sim.format(AdFormat::Rewarded);
    EXPECT_EQ(r.loadLatency, (Latency{0.25f, 0.75f}));
    EXPECT_EQ(r.fillScript, (std::vector<LoadOutcome>{LoadOutcome::Timeout, LoadOutcome::Fill}));
    EXPECT_EQ(r.reward, RewardTiming::AfterClose);
    EXPECT_EQ(r.networks, std::vector<std::string>{"Only"});
    EXPECT_EQ(r.revenue, 0.5);
    // The window's own defaults where the file says nothing.
    const FormatSimulation& i = sim.format(AdFormat::Interstitial);
    // Tells the two sets of defaults apart: without the window mode an interstitial's fill rate is
    // 1.
    EXPECT_EQ(i.fillRate, 0.9f);
    EXPECT_EQ(i.loadLatency, (Latency{0.5f, 1.5f}));
    EXPECT_EQ(sim.initLatency, (Latency{0.3f, 0.3f}));
    auto consent = platform::consent::ConsentSimulation::Load(SimulationFile::Read(false));
    EXPECT_EQ(consent.form, platform::consent::ConsentSimulation::Form::NoConsent);
    EXPECT_EQ(consent.updateLatency, 0.3f);
}

TEST_F(SimulationFileTest, TheConsentSectionReportsItsOwnBadEntries) {
    engine::LogCapture capture;
    // Two entries are wrong, an unknown form and text where a true or false belongs. The valid
    // answer time beside them is still taken, so a bad entry does not spoil its section.
    data.Write("ads_simulation.json",
               R"({"consent": {"form": "maybe", "required": "yes", "answer_after_s": 1}})");
    auto consent = platform::consent::ConsentSimulation::Load(SimulationFile::Read(false));
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 2);
    EXPECT_EQ(consent.form, platform::consent::ConsentSimulation::Form::Consent);
    EXPECT_TRUE(consent.required);
    EXPECT_EQ(consent.answerAfter, 1.0f);
}

TEST_F(SimulationFileTest, TheSecondNetworksSectionLeavesItsOwnEntriesToItAndTheNativeView) {
    engine::LogCapture capture;
    data.Write("ads_simulation.json", R"({"mediation": {"banner": {"leave_app_on_click_s": 0}},
        "admob": {"native": {"headline": "the native view's"}, "adapters": [], "later": true,
            "banner": {"leave_app_on_click_s": 2.5}, "app_open": {"fill_script": ["neither", "fill"]}}})");
    // With unknown entries unreported, "later" passes in silence, and the keys listed as its own
    // are left for other readers. "native" has to be listed because it is also the name of an
    // advert format.
    NetworkSimulation::Reading admob;
    admob.reportUnknown = false;
    admob.ownKeys = {"adapters", "native"};
    const NetworkSimulation second = NetworkSimulation::Load(SimulationFile::Read(false), "admob", admob);
    const NetworkSimulation main = Mediation();
    // Covers both loads: the main network's reading reports unknown sections, yet must accept
    // "admob" without a warning.
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 0) << "\"admob\" is a known section";
    EXPECT_EQ(second.format(AdFormat::Banner).clickAway, 2.5f);
    EXPECT_EQ(second.format(AdFormat::AppOpen).fillScript,
              (std::vector<LoadOutcome>{LoadOutcome::Neither, LoadOutcome::Fill}));
    EXPECT_EQ(second.format(AdFormat::Native).revenue, 0.002) << "left to the native view, defaults kept";
    // The two sections do not mix: "banner" is 0 here and 2.5 in the second network. A written 0
    // is a value of its own and does not fall back to the default of 1 that the next line sees.
    EXPECT_EQ(main.format(AdFormat::Banner).clickAway, 0.0f);
    EXPECT_EQ(main.format(AdFormat::Mrec).clickAway, 1.0f) << "a click leaves the app for a second";
}

}  // namespace
