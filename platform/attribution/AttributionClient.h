#pragma once
// Stand-in for the attribution SDK. One per engine (an engine system), made on first use with the
// simulation in the data folder (AttributionSimulation). Like the real client it takes events before
// it has started (they are recorded with "started": false), hands out its attribution id only after
// Start, and delivers conversion data to the receiver given at Init on a worker thread, after Start.
// Every call and callback is recorded (recorder()) and appended to `attribution.jsonl` in the data
// folder; the developer key and app id never are (only whether they are present). Text that is not
// valid UTF-8 is taken with U+FFFD in place of each bad sequence; no call throws. Safe from any
// thread.

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "platform/attribution/AttributionSimulation.h"
#include "platform/attribution/AttributionTypes.h"
#include "platform/attribution/ConversionReceiver.h"
#include "platform/common/Recorder.h"
#include "platform/common/Worker.h"

namespace platform::attribution {

class AttributionClient : public engine::EngineSystem {
  public:
    // The current engine's client (main thread; keep the reference for calls from other threads).
    static AttributionClient& Current();

    AttributionClient();
    ~AttributionClient() override;

    void SetIsDebug(bool debug);
    // `receiver` (may be null) gets the conversion callbacks; it must outlive them or be forgotten.
    void Init(const std::string& devKey, const std::string& appId, ConversionReceiver* receiver);
    void Start();
    // The install's attribution id: empty before Start, then the same one in every run.
    std::string GetAttributionId();
    // `values` may be null: the event then has none.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>* values);
    void LogAdRevenue(const RevenueData& revenue, const OrderedValues& additionalParameters);
    // The client's own logger.
    void Log(const std::string& tag, const std::string& text);
    // A callback's text as a flat map (nested values as their JSON text); nullopt unless it is a
    // JSON object. Never throws.
    static std::optional<std::map<std::string, std::string>> ParseCallbackText(const std::string& text);
    // Waits for a callback being delivered to `receiver`, then delivers no more to it.
    void ForgetReceiver(ConversionReceiver* receiver);

    Recorder& recorder() { return recorder_; }

    static constexpr const char* kLogFileName = "attribution.jsonl";
    // The preference-store key under which the generated id is kept.
    static constexpr const char* kIdPreferenceKey = "AttributionId";

  private:
    void Deliver(const AttributionSimulation::Conversion& conversion);
    std::string MakeAttributionId() const;

    AttributionSimulation simulation_;
    Recorder recorder_;
    std::atomic<bool> started_{false};
    std::mutex idMutex_;
    std::string attributionId_;
    std::mutex receiverMutex_;  // held while a callback runs, so ForgetReceiver can wait it out
    ConversionReceiver* receiver_ = nullptr;
    Worker worker_;  // last: joined first, while everything its jobs use still exists
};

}  // namespace platform::attribution
