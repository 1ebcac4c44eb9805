/*
 * Tests a set of static helpers: shared waits, camera lookup, canvas positions, pointer hits, text
 * formatting, the support mail, reachability and the saved player record. The common fixture owns
 * an engine world and a log capture and steps time in frames of 1/60 second. Formatting and
 * escaping are pure functions and run from value tables without a world. Saving and loading take
 * no path, so their fixture points the application's data path at a temporary folder first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

namespace {

using Brasko::GameUtilities;
using Brasko::UserData;

constexpr float kFrame = 1.0f / 60;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class GameUtilitiesTest : public ::testing::Test {
  protected:
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Made before the log capture, so the captured texts hold nothing from the start of the world;
    // the player data tests compare the whole list.
    engine::Engine world;
    engine::LogCapture log;
};

TEST_F(GameUtilitiesTest, OneWaitPerDuration) {
    // Addresses are compared, because the point is that equal durations share one object.
    const engine::WaitForSeconds& half = GameUtilities::GetWait(0.5f);
    EXPECT_EQ(&GameUtilities::GetWait(0.5f), &half);
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    EXPECT_NE(&GameUtilities::GetWait(0.25f), &half);
    // -0 and 0 compare equal but differ in their bits, so a lookup by bit pattern would make two
    // waits.
    EXPECT_EQ(&GameUtilities::GetWait(-0.0f), &GameUtilities::GetWait(0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is not equal to itself; a lookup by plain equality would miss each time and add another
    // entry.
    EXPECT_EQ(&GameUtilities::GetWait(nan), &GameUtilities::GetWait(nan));
}

// Writes through a reference, so the caller's variable has to outlive the routine.
engine::Routine WaitHalfASecond(int64_t& resumedAt) {
    co_await GameUtilities::GetWait(0.5f);
    resumedAt = engine::Time::frameCount();
}

// The cached wait is shared, so the time each routine waits until must live with the routine.
TEST_F(GameUtilitiesTest, RoutinesSharingAWaitEachWaitTheirOwnHalfSecond) {
    // -1 stands for "not resumed yet".
    int64_t first = -1, second = -1;
    world.routines().Start(WaitHalfASecond(first));
    StepFrames(10);
    world.routines().Start(WaitHalfASecond(second));
    StepFrames(50);
    // Half a second is 30 frames. The first routine starts at frame 0 and resumes at 30, the
    // second starts at 10 and resumes at 40; a deadline kept in the shared wait would mix the two
    // up.
    EXPECT_EQ(first, 30);
    EXPECT_EQ(second, 40);
}

TEST_F(GameUtilitiesTest, TheCameraIsFoundAgainOnceItIsGone) {
    // Finding nothing must not be remembered: the camera made next has to be found.
    EXPECT_EQ(GameUtilities::Camera(), nullptr);
    auto* first = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    EXPECT_EQ(GameUtilities::Camera(), first);
    // Destroyed at once, so the next lookup would return a dangling pointer if it trusted a
    // remembered camera.
    engine::SceneObject::DestroyImmediate(first->sceneObject());
    auto* second = engine::SceneObject::Create("Other Camera")->AddComponent<engine::Camera>();
    EXPECT_EQ(GameUtilities::Camera(), second);
}

TEST_F(GameUtilitiesTest, ACanvasElementsPositionReadsAsAScreenPoint) {
    // An orthographic size of 5 is half the view height, so 1170 pixels cover 10 world units.
    auto* cam = engine::SceneObject::Create("Main Camera")
                    ->AddComponent<engine::Camera>(engine::CameraDef{.orthographicSize = 5});
    ASSERT_EQ(GameUtilities::Camera(), cam);
    auto* element =
        engine::SceneObject::Create<engine::RectTransform>("Element")->transformAs<engine::RectTransform>();
    element->SetPosition({270, 585, 2});  // the middle of the 540 x 1170 screen
    // The middle of the screen maps to the camera's centre, and the element's z of 2 is kept.
    EXPECT_EQ(GameUtilities::GetWorldPositionOfCanvasElement(element), engine::Vec3(0, 0, 2));
    element->SetPosition({540, 1170, 0});
    engine::Vec3 corner = GameUtilities::GetWorldPositionOfCanvasElement(element);
    // The top right corner lies 5 units up and 5 * 540 / 1170, about 2.31, to the right.
    EXPECT_FLOAT_EQ(corner.x, 5.0f * 540 / 1170);
    EXPECT_FLOAT_EQ(corner.y, 5);
}

struct HitCase {
    const char* name;
    std::vector<int> layers;  // one full-screen element per entry, back to front
    bool pointerOnElements;
    // True when any element under the pointer is on the UI layer, even one covered by another.
    bool overUIElement;
    // True when there is any element under the pointer, whatever its layer.
    bool overUIObject;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerOverUITest : public GameUtilitiesTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PointerOverUITest, CountsOnlyElementsOnTheUILayer) {
    const HitCase& c = GetParam();
    auto* canvas = engine::SceneObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int layer : c.layers) {
        // The panels are 200 x 200 around the middle of the screen, so (270, 585) hits all of them
        // and (5, 5) none.
        auto* rect = engine::RectTransform::Create("Panel", canvas->transform(),
                                                   engine::RectDef::At({0.5f, 0.5f}, {200, 200}));
        rect->sceneObject()->AddComponent<engine::Image>();
        rect->sceneObject()->SetLayer(layer);
    }
    engine::Input::InjectPointerMove(c.pointerOnElements ? engine::Vec2{270, 585} : engine::Vec2{5, 5});
    // A frame has to run before the queries, so that the injected pointer position is taken in.
    StepFrames(1);

    // The raycast reports every element under the pointer, not just the front one, and does not
    // filter by layer.
    EXPECT_EQ(GameUtilities::GetEventSystemRaycastResults().size(),
              c.pointerOnElements ? c.layers.size() : 0u);
    EXPECT_EQ(GameUtilities::IsPointerOverUIElement(), c.overUIElement);
    EXPECT_EQ(GameUtilities::IsPointerOverUIObject(), c.overUIObject);
}

constexpr int kUI = engine::Layers::UI;
constexpr int kDefault = engine::Layers::Default;

// The lambda turns the case name into the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOverUITest,
    ::testing::Values(HitCase{"OverAUIElement", {kUI}, true, true, true},
                      HitCase{"OverAnElementOnAnotherLayer", {kDefault}, true, false, true},
                      HitCase{"AUIElementBehindAnother", {kUI, kDefault}, true, true, true},
                      HitCase{"AwayFromTheElements", {kUI}, false, false, false},
                      HitCase{"NoUIAtAll", {}, true, false, false}),
    [](const auto& p) { return p.param.name; });

struct SecondsCase {
    int seconds;
    const char* text;
};

void PrintTo(const SecondsCase& c, std::ostream* os) {
    *os << c.seconds;
}

class SecondToTextTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondToTextTest, WritesHoursMinutesAndSeconds) {
    EXPECT_EQ(GameUtilities::SecondToText(GetParam().seconds), GetParam().text);
}

// Hours are not wrapped at a day or cut to two digits: 360000 / 3600 gives 100. 3661 is 3600 + 60
// + 1.
INSTANTIATE_TEST_SUITE_P(Cases, SecondToTextTest,
                         ::testing::Values(SecondsCase{0, "00:00:00"}, SecondsCase{59, "00:00:59"},
                                           SecondsCase{3661, "01:01:01"}, SecondsCase{86399, "23:59:59"},
                                           SecondsCase{360000, "100:00:00"}));

struct MoneyCase {
    double money;
    // The most decimals to show, not a fixed number: 7e9 with 3 reads "7G". A negative count works
    // as 0.
    int afterDot;
    const char* text;
};

void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.money << ", " << c.afterDot;
}

class SimpleTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(SimpleTextTest, ShortensLargeNumbers) {
    EXPECT_EQ(GameUtilities::SimpleText(GetParam().money, GetParam().afterDot), GetParam().text);
}

// Halves go to the even neighbour: 2.5M gives 2M, 3.5M gives 4M. The suffix is chosen before
// rounding, so 999.5 reads "1000", not "1K". Past 1e30 the amount counts in Q with its own suffix
// and loses its decimals: 5e33 is 5000 Q, "5KQ", and 2.5e36 is "2MQ". Negative amounts are not
// shortened, -0.4 loses its sign, and infinity and NaN give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleTextTest,
    ::testing::Values(MoneyCase{1500, 1, "1,5K"}, MoneyCase{999, 0, "999"}, MoneyCase{1000, 0, "1K"},
                      MoneyCase{12345, 1, "12,3K"}, MoneyCase{1250000, 2, "1,25M"},
                      MoneyCase{2500000, 0, "2M"}, MoneyCase{3500000, 0, "4M"}, MoneyCase{7e9, 3, "7G"},
                      MoneyCase{1e30, 1, "1Q"}, MoneyCase{5e33, 2, "5KQ"}, MoneyCase{1.2e34, 0, "12KQ"},
                      MoneyCase{2.5e36, 1, "2MQ"}, MoneyCase{999.5, 0, "1000"}, MoneyCase{998.5, 0, "998"},
                      MoneyCase{-1234567, 2, "-1234567"}, MoneyCase{-0.4, 0, "0"}, MoneyCase{1e9, -3, "1G"},
                      MoneyCase{std::numeric_limits<double>::infinity(), 0, ""}, MoneyCase{kNaN, 1, ""}));

struct EscapeCase {
    const char* url;
    const char* escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.url;
}

class MyEscapeURLTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(MyEscapeURLTest, PercentEncodesWithSpacesAsPercent20) {
    EXPECT_EQ(GameUtilities::MyEscapeURL(GetParam().url), GetParam().escaped);
}

// Escaping works on bytes, so the two UTF-8 bytes of an accented letter become two escapes. A plus
// sign must be escaped too, since some readers take it for a space.
INSTANTIATE_TEST_SUITE_P(Cases, MyEscapeURLTest,
                         ::testing::Values(EscapeCase{"My Subject", "My%20Subject"},
                                           EscapeCase{"a+b", "a%2Bb"},
                                           EscapeCase{"line\r\nbreak", "line%0D%0Abreak"},
                                           EscapeCase{"x=1&y=2?", "x%3D1%26y%3D2%3F"},
                                           EscapeCase{"keep-_.~", "keep-_.~"},
                                           EscapeCase{"caf\xC3\xA9", "caf%C3%A9"}));

TEST_F(GameUtilitiesTest, SendEmailOpensAMailLink) {
    // The address is a setting reached by reference and has to be in place before the link is
    // built.
    GameUtilities::supportAddress() = "help@example.com";
    GameUtilities::SendEmail();
    // back() on an empty list is undefined, so the test stops here if nothing was opened.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    // Subject and body are escaped separately, which leaves the ? and & between the fields as they
    // are.
    EXPECT_EQ(
        engine::Application::openedUrls().back(),
        "mailto:help@example.com?subject=My%20Subject&body=My%20Body%0D%0AFull%20of%20non-escaped%20chars");
}

TEST_F(GameUtilitiesTest, InternetIsAvailableUnlessUnreachable) {
    using engine::NetworkReachability;
    for (auto [reachability, available] :
         {std::pair{NetworkReachability::NotReachable, false},
          std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
          std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(GameUtilities::IsInternetAvailable(), available);
    }
}

class PlayerDataTest : public GameUtilitiesTest {
  protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.path().string()); }
    // Runs before the fixture's members are destroyed, so the path is changed back while the
    // folder object still exists.
    void TearDown() override { engine::Application::SetPersistentDataPath("."); }
    engine::testing::TempFolder folder;
};

TEST_F(PlayerDataTest, ARecordSurvivesTheRoundTrip) {
    // Game id 5 differs from the default 1, so falling back to a new record would be noticed.
    UserData saved{.currentGameId = 5, .isSuccessTutorial = true, .showedRate = false, .playTime = 3600};
    GameUtilities::SavePlayerData(saved);
    EXPECT_EQ(GameUtilities::LoadPlayerData(), saved);
    // The whole log is compared: saving writes no message and loading writes one.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Saved file found in " + folder.File("player.json")}));
}

TEST_F(PlayerDataTest, NoFileGivesANewRecord) {
    // A missing file is an ordinary first start: the caller gets default values, and the log says
    // so.
    EXPECT_EQ(GameUtilities::LoadPlayerData(), UserData{});
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Saved file not found in " + folder.File("player.json") +
                                                     " Generate Zero Data"}));
}

TEST_F(PlayerDataTest, ABrokenFileGivesANewRecord) {
    // The JSON breaks off after the first key; loading must give a complete default record and a
    // single warning.
    engine::testing::WriteText(folder.File("player.json"), "{\"currentGameId\": ");
    EXPECT_EQ(GameUtilities::LoadPlayerData(), UserData{});
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

TEST_F(PlayerDataTest, MissingOrMistypedFieldsKeepTheirDefaults) {
    // One field of the wrong type does not discard the rest: "seven" leaves the id at its default
    // 1, while playTime is still read as 90.
    engine::testing::WriteText(folder.File("player.json"), R"({"currentGameId": "seven", "playTime": 90})");
    EXPECT_EQ(GameUtilities::LoadPlayerData(), (UserData{.currentGameId = 1, .playTime = 90}));
}

}  // namespace
