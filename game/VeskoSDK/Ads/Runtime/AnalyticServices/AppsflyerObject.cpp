/*
 * Carries the build's attribution settings to the client and logs what the client reports back.
 * Awake has to run before Init, because it obtains both the client and the settings; without a
 * client Init does nothing. OnDestroy then takes the object out of the client's reach again.
 */
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"

#include "engine/core/Log.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/attribution/AttributionSettings.h"

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

using platform::attribution::AttributionClient;

void AppsflyerObject::Awake() {
    client_ = &AttributionClient::Current();
    // Whatever the public fields held before waking is replaced by the loaded settings.
    auto settings = platform::attribution::AttributionSettings::Load();
    devKey = std::move(settings.devKey);
    appID = std::move(settings.appID);
    UWPAppID = std::move(settings.UWPAppID);
    macOSAppID = std::move(settings.macOSAppID);
    isDebug = settings.isDebug;
    getConversionData = settings.getConversionData;
}

void AppsflyerObject::OnDestroy() {
    // The client was given a plain pointer to this object, so it must drop it before the object
    // dies; otherwise a late callback on the worker thread would reach freed memory.
    if (client_) client_->ForgetReceiver(this);
}

void AppsflyerObject::Init() {
    if (!client_) return;  // never woke: not part of a live scene
    if (devKey.empty()) engine::Log::Error("Appsflyer dev key is invalid");
    client_->SetIsDebug(isDebug);
    // With getConversionData off, no receiver is passed and the callbacks below are not requested.
    client_->Init(devKey, appID, getConversionData ? this : nullptr);
    client_->Start();
}

// The parsed maps are not used: the callbacks only leave a trace in the client's log.
void AppsflyerObject::onConversionDataSuccess(const std::string& conversionData) {
    client_->Log("didReceiveConversionData", conversionData);
    (void)AttributionClient::ParseCallbackText(conversionData);
}

void AppsflyerObject::onConversionDataFail(const std::string& error) {
    client_->Log("didReceiveConversionDataWithError", error);
}

void AppsflyerObject::onAppOpenAttribution(const std::string& attributionData) {
    client_->Log("onAppOpenAttribution", attributionData);
    (void)AttributionClient::ParseCallbackText(attributionData);
}

void AppsflyerObject::onAppOpenAttributionFailure(const std::string& error) {
    client_->Log("onAppOpenAttributionFailure", error);
}

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices
