/*
 * Sets up screens of known size and density and checks what DeviceTypeChecker and ScreenUtility
 * derive from them. Both read the engine's Screen, so an engine must exist and the resolution and
 * dpi must be set before they are called. The device type in turn decides the shape of the banner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "game/Scripts/Utils/DeviceTypeChecker.h"
#include "game/Scripts/Utils/ScreenUtility.h"

namespace {

using Game::Utilities::DeviceTypeChecker;
using Game::Utilities::ENUM_Device_Type;
using Game::Utilities::ScreenUtility;

struct ScreenCase {
    const char* name;
    int width, height;
    float inches;  // the diagonal
    ENUM_Device_Type type;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceTypeTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    // Works backwards from the wanted diagonal to the dpi: 1080 x 2400 has a diagonal of about
    // 2632 pixels, so 6.1 inches need about 431 dpi.
    void SetUp() override {
        const ScreenCase& c = GetParam();
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetDpi(std::hypot(float(c.width), float(c.height)) / c.inches);
    }
    engine::Engine world;
};

TEST_P(DeviceTypeTest, TellsPhonesFromTablets) {
    EXPECT_NEAR(DeviceTypeChecker::DeviceDiagonalSizeInInches(), GetParam().inches, 1e-4f);
    EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), GetParam().type);
}

TEST_P(DeviceTypeTest, TheBannerSpansTheWidthInTheShapeOfTheDevice) {
    const ScreenCase& c = GetParam();
    engine::Vec2 banner = ScreenUtility::GetBannerSize();
    // The width is in density-independent units of 1/160 inch: 1080 pixels at 431 dpi make about
    // 400.
    EXPECT_NEAR(banner.x, c.width * 160 / engine::Screen::dpi(), 1e-3f);
    // Phones keep the proportions of a 320 x 50 banner, tablets those of 728 x 90.
    float shape = c.type == ENUM_Device_Type::Phone ? 50.0f / 320 : 90.0f / 728;
    EXPECT_NEAR(banner.y / banner.x, shape, 1e-6f);
}

// A tablet must be both large and not too long. At 8 inches, 1200 x 2400 is still a phone for its
// ratio of 2, while the squares at 6.4 and 6.6 inches enclose the size limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceTypeTest,
    ::testing::Values(ScreenCase{"SmallPhone", 1080, 2400, 6.1f, ENUM_Device_Type::Phone},
                      ScreenCase{"Tablet", 1600, 2560, 10, ENUM_Device_Type::Tablet},
                      ScreenCase{"LargeButLongIsAPhone", 1200, 2400, 8, ENUM_Device_Type::Phone},
                      ScreenCase{"SmallSquareIsAPhone", 1200, 1200, 6.4f, ENUM_Device_Type::Phone},
                      ScreenCase{"SquareAboveTheLimitIsATablet", 1200, 1200, 6.6f, ENUM_Device_Type::Tablet}),
    [](const auto& p) { return p.param.name; });

TEST(ScreenUtilityTest, ConvertsBetweenPixelsAndDensityIndependentUnits) {
    engine::Engine world;
    // 480 dpi is three pixels to a unit, so 300 pixels are 100 units.
    engine::Screen::SetDpi(480);
    EXPECT_FLOAT_EQ(ScreenUtility::ScreenToDPI(300.0f), 100);
    EXPECT_EQ(ScreenUtility::ScreenToDPI(engine::Vec2{30, 60}), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(ScreenUtility::DPIToScreen(100.0f), 300);
    EXPECT_EQ(ScreenUtility::DPIToScreen(engine::Vec2{10, 20}), engine::Vec2(30, 60));
    engine::Screen::SetDpi(0);  // unknown: counts as 160
    EXPECT_FLOAT_EQ(ScreenUtility::ScreenToDPI(300.0f), 300);
}

}  // namespace
