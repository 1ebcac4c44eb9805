/*
 * Checks that attribution settings load from attribution_settings.json in the data folder, and
 * that a missing file or a field of the wrong type falls back to empty text without an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/StandInTestWorld.h"
#include "platform/attribution/AttributionSettings.h"

using platform::attribution::AttributionSettings;

namespace {

TEST(AttributionSettingsTest, SettingsComeFromTheDataFolder) {
    StandInDataFolder data;
    data.Write("attribution_settings.json",
               R"({"dev_key": "k3y", "app_id": "id1", "is_debug": true, "get_conversion_data": false})");
    auto settings = AttributionSettings::Load();
    EXPECT_EQ(settings.devKey, "k3y");
    EXPECT_EQ(settings.appID, "id1");
    EXPECT_TRUE(settings.isDebug);
    EXPECT_FALSE(settings.getConversionData);
}

TEST(AttributionSettingsTest, AMissingFileGivesEmptyKeysAndAWrongTypeIsNamedWithoutItsValue) {
    StandInDataFolder data;
    EXPECT_EQ(AttributionSettings::Load().devKey, "");

    engine::LogCapture capture;
    data.Write("attribution_settings.json", R"({"dev_key": 12345678, "app_id": "id1"})");
    auto settings = AttributionSettings::Load();
    // One bad field does not spoil the load: dev_key falls back to empty while app_id from the
    // same file is kept.
    EXPECT_EQ(settings.devKey, "");
    EXPECT_EQ(settings.appID, "id1");
    EXPECT_TRUE(capture.Contains("'dev_key' has the wrong type"));
    // The warning names the field but must not quote its content, since a mistyped key is still a
    // key.
    EXPECT_FALSE(capture.Contains("12345678"));
}

}  // namespace
