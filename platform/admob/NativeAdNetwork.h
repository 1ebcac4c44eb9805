#pragma once
// The native-advert side of the second advert network's stand-in: one per engine (an engine system),
// made on first use. It answers the loads of every NativeAdLoader, keeps the adverts it handed out
// and watches their registered display objects: the first frame one of them is on screen counts the
// advert's impression and pays for it, and a press and release on a registered object's enabled
// collider is a click. What it serves is scripted by "admob.native" of `ads_simulation.json` (the
// format entries of platform/README.md, and "creative", see NativeCreative); its time runs in host
// seconds (adsim::Timeline).
//
// As the real SDK: nothing is answered inside the call that asked; callbacks come on the SDK's
// worker thread while the main thread waits, so the order is the same in every run; a load without
// network fails. Every call and callback is recorded (recorder()) and appended to `ads.jsonl`.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/admob/NativeAd.h"
#include "platform/admob/NativeAdLoader.h"
#include "platform/admob/NativeCreative.h"
#include "platform/adsim/NetworkSimulation.h"
#include "platform/adsim/Outcomes.h"
#include "platform/adsim/Timeline.h"
#include "platform/common/Recorder.h"
#include "platform/common/Worker.h"

namespace platform::admob {

class NativeAdNetwork : public engine::EngineSystem {
  public:
    // The current engine's network (main thread).
    static NativeAdNetwork& Current();

    NativeAdNetwork();
    ~NativeAdNetwork() override;

    // Main thread; the loader's events carry the answer.
    void Load(std::shared_ptr<NativeAdLoader> loader, const NativeAdRequest& request);

    const adsim::FormatSimulation& simulation();
    const NativeCreative& creative();
    Recorder& recorder() { return *recorder_; }
    // The adverts handed out and not destroyed, oldest first (main thread).
    std::vector<std::shared_ptr<NativeAd>> liveAds();

    void OnPhase(engine::FramePhase phase) override;

    static constexpr const char* kSection = "admob";
    static constexpr const char* kLogFileName = "ads.jsonl";
    // The network's own test unit id, for apps that ask for test adverts.
    static constexpr const char* kTestUnit = "sim-admob-test-native";

  private:
    void Simulate();
    void Answer(const std::weak_ptr<NativeAdLoader>& loader, const std::string& unit,
                const adsim::LoadDraw& draw, bool online);
    void Fail(const std::weak_ptr<NativeAdLoader>& loader, const std::string& unit,
              const NativeAdError& error);
    void WatchImpressions();
    void WatchTaps();
    // The live advert and its registered object whose enabled collider lies under a screen point.
    std::pair<std::shared_ptr<NativeAd>, engine::SceneObject*> HitAt(engine::Vec2 screenPoint);
    void Deliver(const std::string& op, nlohmann::ordered_json data, const std::function<void()>& callback);

    std::shared_ptr<Recorder> recorder_;
    std::once_flag simulationMade_;
    std::optional<adsim::NetworkSimulation> simulation_;
    NativeCreative creative_;
    std::shared_ptr<engine::Texture> icon_, adChoices_, image_;
    std::unique_ptr<adsim::Outcomes> outcomes_;
    adsim::Timeline timeline_;
    std::vector<std::weak_ptr<NativeAd>> ads_;  // main thread only
    std::weak_ptr<NativeAd> pressedAd_;         // the press of the tap under way
    engine::Ref<engine::SceneObject> pressedObject_;
    Worker worker_;  // last: joined first, while everything its jobs use still exists
};

}  // namespace platform::admob
