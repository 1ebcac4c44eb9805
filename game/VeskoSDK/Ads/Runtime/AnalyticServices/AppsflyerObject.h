#pragma once
// The attribution client's set-up and the receiver of its conversion data, on the advert layer's
// object. Its settings are the build's, read from the data folder when the component wakes
// (platform::attribution::AttributionSettings), never written in code. The conversion callbacks come
// on the client's worker thread and only write to the client's own log.

#include <string>

#include "engine/core/Component.h"
#include "platform/attribution/ConversionReceiver.h"

namespace platform::attribution {
class AttributionClient;
}

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

class AppsflyerObject : public engine::Component, public platform::attribution::ConversionReceiver {
  public:
    std::string devKey;
    std::string appID;
    std::string UWPAppID;    // not read
    std::string macOSAppID;  // not read
    bool isDebug = false;
    bool getConversionData = true;

    // Sets the client up with the settings and starts it; an empty key is logged and used all the same.
    void Init();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::attribution::AttributionClient* client_ = nullptr;
};

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
