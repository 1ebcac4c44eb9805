// The no-internet panel on the exact frames reachability changes, counted as an open popup while it
// shows; its OK button; and the MREC hidden while it shows and handed back after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "game/VeskoSDK/Resources/NoInternet/Scripts/PanelNoInternet.h"
#include "platform/android/AndroidBridge.h"

namespace {

using engine::NetworkReachability;
using Tolvarin::Runtime::UI::ChildPopupHandler;

// One offline state and two online ones: either kind of connection has to take the notice down.
constexpr auto kNone = NetworkReachability::NotReachable;
constexpr auto kCarrier = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto kWifi = NetworkReachability::ReachableViaLocalAreaNetwork;

class PanelNoInternetTest : public AdvertLayerTest {
  protected:
    // Reachability is static engine state, so it is put back online here; otherwise a test that
    // ends offline would pass that on to the next one.
    void TearDown() override { engine::Application::SetInternetReachability(kWifi); }

    // The panel under a UI root with the popup registry, as the main scene builds it.
    PanelNoInternet* Build() {
        engine::ConstructionScope scope;
        auto* root = engine::SceneObject::Create("Canvas");
        // Kept so that tests can compare the number of open popups with what the panel reports.
        registry = root->AddComponent<ChildPopupHandler>();
        auto* object = engine::SceneObject::Create("PanelNoInternet", root->transform());
        auto* panel = object->AddComponent<PanelNoInternet>();
        auto* notice = engine::SceneObject::Create("NoInternetNotice", object->transform());
        // The notice is inactive before ChildPopup is added, so the popup component starts on a
        // hidden object. The panel itself sits on the parent, which stays active and can still
        // notice a change of network.
        notice->SetActive(false);
        notice->AddComponent<Tolvarin::Runtime::UI::ChildPopup>();
        panel->_content = notice;
        panel->_btnOk =
            engine::SceneObject::Create("Ok", notice->transform())->AddComponent<engine::Button>();
        return panel;
    }
    // One frame with the network as `r`.
    void Frame(NetworkReachability r) {
        // Set ahead of the frame, so the panel sees the new state in that same frame.
        engine::Application::SetInternetReachability(r);
        Frames(1);
    }

    ChildPopupHandler* registry = nullptr;
    // Being a member, it captures the log from before Build until the end of the test.
    engine::LogCapture log;
};

TEST_F(PanelNoInternetTest, ShowsAndHidesOnTheFramesReachabilityChanges) {
    PanelNoInternet* panel = Build();
    // Covers going offline, staying offline, return by carrier and by wifi, and going offline
    // again. The repeated states check that a steady network changes nothing.
    const std::vector<NetworkReachability> frames{kWifi, kNone, kNone, kCarrier, kNone, kWifi, kWifi, kNone};
    std::vector<bool> shown, content, counted;
    for (NetworkReachability r : frames) {
        Frame(r);
        shown.push_back(panel->IsShow());
        content.push_back(panel->_content->activeInHierarchy());
        // Tested for exactly 1, so a popup registered twice would fail as well as one not
        // registered.
        counted.push_back(registry->GetChildCount() == 1);
    }
    const std::vector<bool> expected{false, true, true, false, true, false, false, true};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(content, expected);
    EXPECT_EQ(counted, expected) << "an open popup exactly while it shows";
}

TEST_F(PanelNoInternetTest, OkAsksForTheWifiSettingsAndLeavesTheNoticeUp) {
    PanelNoInternet* panel = Build();
    Frame(kNone);
    panel->_btnOk->onClick.Invoke();
    // The network stays off for this frame, so a hidden panel could only be the work of the
    // button.
    Frame(kNone);
    EXPECT_EQ(platform::android::AndroidBridge::Current().requests(),
              std::vector<std::string>{"android.settings.WIFI_SETTINGS"});
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);

    // From here the bridge fails. The second press must end in one logged exception, with the
    // notice still up and the earlier request still the only one recorded.
    platform::android::AndroidBridge::Current().SetFailure(true);
    panel->_btnOk->onClick.Invoke();
    Frame(kNone);
    EXPECT_EQ(log.Count("Exception: "), 1) << "one exception line";
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(platform::android::AndroidBridge::Current().requests().size(), 1u);
}

TEST_F(PanelNoInternetTest, TheMrecHidesWhileOfflineAndComesBackAfter) {
    AdManager* ads = MakeAdvertLayer();
    PanelNoInternet* panel = Build();
    Frame(kWifi);
    ads->ShowBottomMrec();
    ASSERT_TRUE(ads->IsMrecShowing());
    // Depth and position are taken while the MREC shows, as the baseline that the return must
    // restore.
    const size_t depth = ads->mrecDataStack().size();
    const auto shownAt = ads->currentMrecData();

    Frame(kNone);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_FALSE(ads->IsMrecShowing()) << "hidden in the frame the notice shows";
    // Hiding pushes an entry instead of replacing the current one, so the earlier position remains
    // underneath for the way back.
    EXPECT_EQ(ads->mrecDataStack().size(), depth + 1);
    // A second offline frame must not hide again: another push would leave the stack one entry too
    // deep after the return.
    Frame(kNone);
    EXPECT_FALSE(ads->IsMrecShowing());

    Frame(kWifi);
    EXPECT_TRUE(ads->IsMrecShowing());
    EXPECT_EQ(ads->currentMrecData(), shownAt);
    EXPECT_EQ(ads->mrecDataStack().size(), depth) << "the stack is balanced";
}

TEST_F(PanelNoInternetTest, WithoutAnMrecNothingIsHiddenOrUndone) {
    AdManager* ads = MakeAdvertLayer();
    PanelNoInternet* panel = Build();
    Frame(kNone);
    Frame(kWifi);
    EXPECT_FALSE(panel->IsShow());
    // With no MREC showing, going offline pushes nothing, so coming back has nothing to pop.
    EXPECT_TRUE(ads->mrecDataStack().empty());
    // An MREC shown later, while online, is not touched by a hand-off that never began.
    ads->ShowBottomMrec();
    Frame(kWifi);
    EXPECT_TRUE(ads->IsMrecShowing());
    // The one entry is the one ShowBottomMrec made itself.
    EXPECT_EQ(ads->mrecDataStack().size(), 1u);
}

}  // namespace
