/*
 * Checks that a one-time event goes out once per preference file, and that only a successful send
 * uses up that one time. Each simulated launch builds its own engine and service, so launches
 * share nothing but the data folder held by the test. The preference file there carries the sent
 * mark from one launch to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/FirebaseServiceVesko.h"
#include "game/VeskoSDK/AnalyticsTestWorld.h"

using platform::analytics::AnalyticsClient;
using VeskoSDK::Ads::Runtime::FirebaseServices::FirebaseServiceVesko;

namespace {

// One launch of the game: a fresh engine (whose world reads the preference file anew) and service
// over the same data folder.
int SendsOfOneRun(const char* eventName, int calls) {
    // Declared before the service, so it is destroyed after it when the run ends.
    engine::Engine engine;
    auto service = std::make_shared<FirebaseServiceVesko>(false);
    for (int i = 0; i < calls; ++i) service->LogEventFTUE(eventName, {});
    int sent = 0;
    for (const auto& event : AnalyticsClient::Current().Events()) {
        EXPECT_EQ(event.parameters, Texts({{"empty", "empty"}}));
        // The comparison adds 1 for a match and 0 otherwise.
        sent += event.name == eventName;
    }
    return sent;
}

TEST(FirebaseServiceFtueTest, AOneTimeEventIsSentOncePerInstallation) {
    StandInDataFolder data;
    EXPECT_EQ(SendsOfOneRun("FTUE_open_box", 2), 1);
    EXPECT_EQ(SendsOfOneRun("FTUE_open_box", 1), 0) << "a second launch on the same preference file";
    EXPECT_EQ(SendsOfOneRun("FTUE_user_playtime_3m", 1), 1) << "each event has its own key";
    // A separate store reads the file, which shows that the mark reached the disk and not just
    // memory.
    EXPECT_EQ(engine::PreferenceStore(data.File("prefs.json")).GetInt("FTUE_open_box"), 1);

    std::filesystem::remove(data.File("prefs.json"));  // the app's data cleared
    EXPECT_EQ(SendsOfOneRun("FTUE_open_box", 1), 1);
}

TEST(FirebaseServiceFtueTest, AFailedSendIsNotRememberedAsSent) {
    StandInDataFolder data;
    data.Write("remote_config.json", R"({"log_event_throws": true})");
    EXPECT_EQ(SendsOfOneRun("FTUE_open_box", 1), 0);
    EXPECT_FALSE(engine::PreferenceStore(data.File("prefs.json")).HasKey("FTUE_open_box"));
    // Takes effect in the next run, whose new client reads the file again; the event can then
    // still be sent because the failure left no key.
    data.Write("remote_config.json", "{}");
    EXPECT_EQ(SendsOfOneRun("FTUE_open_box", 1), 1);
}

}  // namespace
