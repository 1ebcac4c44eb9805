#pragma once
// Receives the attribution client's conversion-data callbacks. They arrive on the client's worker
// thread; a receiver touches no game state there. A receiver that goes away first calls
// AttributionClient::ForgetReceiver.

#include <string>

namespace platform::attribution {

class ConversionReceiver {
  public:
    virtual ~ConversionReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace platform::attribution
