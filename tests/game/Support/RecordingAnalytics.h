#pragma once
// An analytics service for tests: keeps the names of the events it is asked to send and serves a
// remote-config record the test fills in. Installed as FirebaseService::Instance() of the current
// engine's world while it lives (make it after the engine).

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

class RecordingAnalytics : public VeskoSDK::Ads::Core::FirebaseService {
  public:
    RecordingAnalytics() { Install(); }
    ~RecordingAnalytics() override {
        if (Instance() == this) SetInstance(nullptr);
    }

    // Installs it in the current engine's world (again, after a relaunch).
    void Install() { SetInstance(this); }

    void Init() override {}
    bool LogEvent(const std::string& eventName,
                  const std::vector<VeskoSDK::Ads::Core::EventParameter>& eventParameters) override {
        events.push_back(eventName);
        parameters.push_back(eventParameters);
        return true;
    }
    void LogAdEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogAdPaidEvent(VeskoSDK::Ads::Core::AdService::AdValue) override {}
    void LogAdNonDeterminePaidEvent(VeskoSDK::Ads::Core::AdService::AdValueNonDetermine) override {}

    // "name key=value ..." of every event sent.
    std::vector<std::string> Described() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < events.size(); ++i) {
            std::string line = events[i];
            for (const auto& p : parameters[i]) line += " " + p.eventName + "=" + p.eventValue;
            out.push_back(line);
        }
        return out;
    }

    std::vector<std::string> events;
    std::vector<std::vector<VeskoSDK::Ads::Core::EventParameter>> parameters;  // one list per event
    VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig config;

  protected:
    void* RemoteConfigAs(const std::type_info& type) override {
        return type == typeid(config) ? &config : nullptr;
    }
};
