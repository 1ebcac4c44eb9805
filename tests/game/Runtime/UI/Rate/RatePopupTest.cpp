// The rating prompt and its feedback form: the flag table of every button, the hand on the first
// showing only, and the real form post (libcurl) to a local server this test starts: the body, its
// encoding, the form hidden at once and closed on completion, and the time-out.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/UI/Rate/LinkSettings.h"
#include "game/Scripts/Runtime/UI/Rate/RateFeedback.h"
#include "game/Scripts/Runtime/UI/Rate/RateItem.h"
#include "game/Scripts/Runtime/UI/Rate/RatePopupController.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"
#include "platform/http/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace engine;
using Tolvarin::Manager::GameManager;
using Tolvarin::Runtime::UI::Rate::LinkSettings;
using Tolvarin::Runtime::UI::Rate::RateFeedback;
using Tolvarin::Runtime::UI::Rate::RateItem;
using Tolvarin::Runtime::UI::Rate::RatePopupController;

// Builds the form and the popup by hand, both switched off, and links them to each other and to
// five stars. Tests set flags or addresses first and then activate what they need, so the
// components wake up with their links in place. Flags are read back from the store, web pages from
// the recorded list of opened addresses.
class RatePopupTest : public ::testing::Test {
  protected:
    RatePopupTest()
        : scene(uitest::SceneDef{
              .width = 512, .height = 1024, .canvas = {.referenceResolution = {512, 1024}}}) {
        // Set before any component exists, so that the form and the popup find these addresses.
        // The override is made through a static call and is not tied to the fixture, which is why
        // the destructor clears it again.
        Resources::SetText(
            LinkSettings::kResourceName,
            R"({"formResponseURL": "https://forms.example/f", "storeHost": "https://play.google.com"})");
        manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceContainer::Global().Register<GameManager>(manager);
        ConstructionScope scope;
        auto* formRect = RectTransform::Create("RateFeedback", scene.canvasRect);
        formRect->sceneObject()->AddComponent<FadeGroup>();
        form = formRect->sceneObject()->AddComponent<RateFeedback>();
        auto* text = RectTransform::Create("Text", formRect)->sceneObject()->AddComponent<Text>();
        form->inputField =
            formRect->sceneObject()->AddComponent<InputField>(InputFieldDef{.textComponent = text});
        formRect->sceneObject()->SetActive(false);
        auto* popupRect = RectTransform::Create("RatePopupController", scene.canvasRect);
        // Off before the controller is added, because its form, hand and stars are linked further
        // down; Show activates it once they are there.
        popupRect->sceneObject()->SetActive(false);
        popup = popupRect->sceneObject()->AddComponent<RatePopupController>();
        popup->rateFeedback = form;
        popup->handTut = SceneObject::Create("Hand", popupRect);
        for (int i = 0; i < 5; ++i) {
            auto* star = SceneObject::Create("Star", popupRect)->AddComponent<RateItem>();
            // Indices start at 0, so a click on stars[1] gives two stars and one on stars[3] gives
            // four.
            star->m_Index = i;
            star->m_EnableSprite = SceneObject::Create("On", star->transform());
            star->m_DisableSprite = SceneObject::Create("Off", star->transform());
            stars.push_back(star);
        }
    }
    ~RatePopupTest() override { Resources::ClearOverrides(); }
    // The frame after the activation lets the popup's start-up work run before a test looks at it.
    void Show() {
        popup->sceneObject()->SetActive(true);
        scene.Frame();
    }
    // A key that was not written reads as false, so a flag left alone and a flag saved as false
    // look the same to the tests.
    bool Flag(const char* key) { return SaveStore::Main().Load<bool>(key, false); }
    // Frames until the form has closed itself. The request runs on a thread of its own, so this
    // steps frames (handing the processor over between them) until its answer has come, under a
    // frame cap that fails the test instead of hanging.
    bool UntilFormClosed() {
        for (long i = 0; i < kFrameCap && form->sceneObject()->activeSelf(); ++i) {
            scene.Frame();
            std::this_thread::yield();
        }
        // Read again because the loop also stops at the cap; the result is then false and the
        // caller's ASSERT_TRUE fails.
        return !form->sceneObject()->activeSelf();
    }
    // Counts passes, not time: yield does not sleep, so the passes go by quickly and the number
    // has to be large to give the request's thread its chance.
    static constexpr long kFrameCap = 50'000'000;

    // Declared first, so the folder exists before the scene is built and is removed after it:
    // members are destroyed in reverse order.
    TempDataFolder data;
    uitest::UiTestScene scene;
    LogCapture log;
    GameManager* manager = nullptr;
    RateFeedback* form = nullptr;
    RatePopupController* popup = nullptr;
    std::vector<RateItem*> stars;
};

enum class Action { Rate0, Rate2, Rate4, Later, Never };

// One button press: the stored state before it, the action, and the state expected after it. The
// rows fill it by position, so the order of the six expected flags must match them.
struct FlagCase {
    const char* name;
    // Tells a first low rating or postponement from a second one: with the flag already stored,
    // the same button also sets NeverRate.
    bool disadvantageBefore;
    Action action;
    bool isRated, neverRate, disadvantage, formOpen, storeOpened, popupOpen;
};

class RateFlagTest : public RatePopupTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(RateFlagTest, WritesTheFlagsOfEachButton) {
    const FlagCase& c = GetParam();
    SaveStore::Main().Save(RatePopupController::disadvantageKey, c.disadvantageBefore);
    // The list of opened addresses is reached through a static call and may hold entries from
    // earlier cases, so the test compares its growth.
    const size_t opened = Application::openedUrls().size();
    Show();
    EXPECT_EQ(popup->CurrentRate(), 0) << "every showing starts with no star";
    switch (c.action) {
        case Action::Rate0:
            // With no star chosen the press changes no flag and leaves the popup open.
            popup->Rate();
            break;
        case Action::Rate2:
            stars[1]->OnClick();
            popup->Rate();
            break;
        case Action::Rate4:
            stars[3]->OnClick();
            // A click lights the clicked star but not the one after it.
            EXPECT_TRUE(stars[3]->IsEnable());
            EXPECT_FALSE(stars[4]->IsEnable());
            popup->Rate();
            break;
        case Action::Later:
            popup->LasterBtn();
            break;
        case Action::Never:
            popup->NeverBtn();
            break;
    }
    EXPECT_EQ(Flag("IsRated"), c.isRated);
    EXPECT_EQ(Flag("NeverRate"), c.neverRate);
    EXPECT_EQ(Flag("Rated disadvantage"), c.disadvantage);
    EXPECT_EQ(form->sceneObject()->activeSelf(), c.formOpen);
    EXPECT_EQ(popup->sceneObject()->activeSelf(), c.popupOpen);
    // An assertion rather than an expectation, because back() below needs at least one entry.
    ASSERT_EQ(Application::openedUrls().size() - opened, c.storeOpened ? 1u : 0u);
    if (c.storeOpened) {
        EXPECT_EQ(Application::openedUrls().back(),
                  "https://play.google.com/store/apps/details?id=" + Application::identifier());
    }
}

// Two stars open the form, four open the store page and set IsRated, and Later closes the popup
// without either. The second low rating and the second Later differ from the first ones in
// NeverRate alone, while Never sets that flag without touching the disadvantage.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RateFlagTest,
    ::testing::Values(FlagCase{"NoStar", false, Action::Rate0, false, false, false, false, false, true},
                      FlagCase{"TwoStarsFirst", false, Action::Rate2, false, false, true, true, false, false},
                      FlagCase{"TwoStarsSecond", true, Action::Rate2, false, true, true, true, false, false},
                      FlagCase{"FourStars", false, Action::Rate4, true, false, false, false, true, false},
                      FlagCase{"LaterFirst", false, Action::Later, false, false, true, false, false, false},
                      FlagCase{"LaterSecond", true, Action::Later, false, true, true, false, false, false},
                      FlagCase{"Never", false, Action::Never, false, true, false, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RatePopupTest, TheHandShowsOnTheFirstShowingOnly) {
    Show();
    EXPECT_TRUE(popup->handTut.Get()->activeSelf());
    EXPECT_TRUE(manager->ShowedRate());
    // Closing the popup also puts the hand away, so the second showing starts with it off and must
    // leave it off.
    popup->LasterBtn();
    EXPECT_FALSE(popup->handTut.Get()->activeSelf());
    Show();
    EXPECT_FALSE(popup->handTut.Get()->activeSelf());
}

TEST_F(RatePopupTest, SendingPostsTheTextOnceAndClosesWhenTheAnswerCame) {
    // Holds its answer back until Release, which gives the test a stretch of time in which the
    // request is surely unanswered.
    LocalHttpServer server(LocalHttpServer::Answer::Hold);
    form->formResponseURL = server.Url();
    form->sceneObject()->SetActive(true);
    form->inputField.Get()->SetText("Más fuego & agua=vapor");
    form->RateBtnClick();
    EXPECT_EQ(form->inputField.Get()->text(), "");
    // The form is made invisible through its alpha while its object stays active; going inactive
    // is the sign of completion that UntilFormClosed waits for.
    EXPECT_FLOAT_EQ(form->sceneObject()->GetComponent<FadeGroup>()->alpha(), 0);
    EXPECT_TRUE(form->sceneObject()->activeSelf());
    // Waits for the body to reach the server, so the next check is made while the post is in
    // flight and not before it was sent.
    for (long i = 0; i < kFrameCap && server.Bodies().empty(); ++i) {
        scene.Frame();
        std::this_thread::yield();
    }
    EXPECT_TRUE(form->sceneObject()->activeSelf()) << "held until the answer";
    server.Release();
    ASSERT_TRUE(UntilFormClosed());
    // The text must arrive as one field: an unescaped & would start another field, so it becomes
    // %26, = becomes %3D, a space %20, and á its two UTF-8 bytes, %C3%A1.
    ASSERT_EQ(server.Bodies(),
              std::vector<std::string>{"entry.41838416=M%C3%A1s%20fuego%20%26%20agua%3Dvapor"});
    EXPECT_NE(server.Heads()[0].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(form->PostsSent(), 1);
    EXPECT_FALSE(log.Contains("fuego")) << "the text is never logged";
}

TEST_F(RatePopupTest, AStalledPostTimesOutAndTheFormStillCloses) {
    LocalHttpServer server(LocalHttpServer::Answer::Never);
    form->formResponseURL = server.Url();
    // Set before Send, and kept short because this server gives no answer and the test really
    // waits for the time-out.
    form->postTimeoutSeconds = 0.3f;
    form->sceneObject()->SetActive(true);
    form->Send();
    ASSERT_TRUE(UntilFormClosed());
    EXPECT_TRUE(log.Contains(RateFeedback::kPostFailedLine));
    EXPECT_EQ(server.Bodies(), std::vector<std::string>{"entry.41838416="}) << "an empty text is posted too";
}

TEST(RateFeedbackCapTest, CutsAtTwoThousandWholeCharacters) {
    // With one é this is 2000 characters but 2001 bytes and passes whole; of two, the second is
    // character 2001 and is dropped. A cut by bytes would split the é.
    std::string long_(1999, 'a');
    EXPECT_EQ(RateFeedback::Capped(long_ + "é"), long_ + "é");
    EXPECT_EQ(RateFeedback::Capped(long_ + "éé"), long_ + "é");
    // Letters, ~, -, . and _ pass unchanged, and an empty value keeps its key and equals sign.
    EXPECT_EQ(platform::http::HttpClient::FormEncode({{"a b", "~x-y._"}, {"c", ""}}), "a%20b=~x-y._&c=");
}

struct AddressCase {
    const char* text;
    bool applied;
};

TEST(LinkSettingsTest, TakesOnlyBoundedHttpsAddresses) {
    LinkSettings base{"https://forms.example/x", "https://store.example", "https://sheets.example"};
    for (const AddressCase& c :
         {AddressCase{R"({"storeHost": "https://other.example/"})", true},
          AddressCase{R"({"formResponseURL": "http://127.0.0.1:8080/f"})", true},
          AddressCase{R"({"formResponseURL": "http://evil.example/f"})", false},
          AddressCase{R"({"spreadsheetHost": "http://localhost:9000"})", true},
          AddressCase{R"({"spreadsheetHost": "http://sheets.example"})", false},
          AddressCase{R"({"formResponseURL": "https://a b"})", false},
          AddressCase{R"({"formResponseURL": 3})", false}, AddressCase{R"({"other": "https://x"})", false},
          AddressCase{"[1]", false}, AddressCase{"{", false}}) {
        // Fresh for each row, since it must stay empty when the text is applied and be filled when
        // it is refused.
        std::string fault;
        auto applied = LinkSettings::Apply(base, c.text, fault);
        EXPECT_EQ(applied.has_value(), c.applied) << c.text;
        EXPECT_EQ(fault.empty(), c.applied) << c.text;
    }
    std::string fault;
    // The host ends in a slash and the path begins with one, yet the page address has a single
    // slash between them.
    EXPECT_EQ(
        LinkSettings::Apply(base, R"({"storeHost": "https://other.example/"})", fault)->StorePage("id.x"),
        "https://other.example/store/apps/details?id=id.x");
    // Well formed but 608 characters long, so the length alone makes it invalid.
    EXPECT_FALSE(LinkSettings::IsValidAddress("https://" + std::string(600, 'a')));
}

}  // namespace
