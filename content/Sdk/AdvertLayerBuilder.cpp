#include "content/Sdk/AdvertLayerBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "game/VeskoSDK/Ads/Runtime/BackAppAds.h"
#include "game/VeskoSDK/Ads/Runtime/GDPRScript.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/UtilityCanvas.h"
#include "game/VeskoSDK/Notifications/NotificationHelper.h"
#include "game/VeskoSDK/Notifications/NotificationManager.h"

namespace content {

namespace {

using namespace engine;
using VeskoSDK::Ads::Runtime::Utils::FloatingAndFadeOutText;
using VeskoSDK::Ads::Runtime::Utils::UtilityCanvas;

// Above the game's screens and popups, below the scene-change cover.
constexpr int kUtilityCanvasSortingOrder = 20000;
constexpr Color kVeilColor = Color::Hex(0x000000, 0.55f);
constexpr Color kNoticeColor = Color::White();

// The notice: a white label below the middle of the screen.
SceneObject* BuildNotice(Transform* parent, const std::string& name) {
    auto* rect =
        RectTransform::Create(name, parent, RectDef{.anchoredPosition = {0, -300}, .sizeDelta = {760, 120}});
    rect->sceneObject()->SetActive(false);
    auto* notice = rect->sceneObject()->AddComponent<FloatingAndFadeOutText>();
    notice->_text = RectTransform::Create("Text", rect, RectDef::Stretch())
                        ->sceneObject()
                        ->AddComponent<Text>(TextDef{.fontSize = 64,
                                                     .color = kNoticeColor,
                                                     .alignment = TextAnchor::MiddleCenter,
                                                     .raycastTarget = false});
    return rect->sceneObject();
}

UtilityCanvas* BuildUtilityCanvas(Transform* parent) {
    auto* rect = RectTransform::Create("UtilityCanvas", parent, RectDef::Stretch());
    rect->sceneObject()->AddComponent<Canvas>(CanvasDef{.sortingOrder = kUtilityCanvasSortingOrder});
    auto* canvas = rect->sceneObject()->AddComponent<UtilityCanvas>();
    // The veil takes the touches meant for the game while a full-screen advert opens.
    auto* veil = RectTransform::Create("LoadingAdPopup", rect, RectDef::Stretch());
    veil->sceneObject()->AddComponent<Image>(ImageDef{.color = kVeilColor});
    RectTransform::Create("Label", veil, RectDef{.sizeDelta = {800, 120}})
        ->sceneObject()
        ->AddComponent<Text>(TextDef{.text = "Loading...",
                                     .fontSize = 60,
                                     .color = kNoticeColor,
                                     .alignment = TextAnchor::MiddleCenter,
                                     .raycastTarget = false});
    veil->sceneObject()->SetActive(false);
    canvas->_loadingAdPopup = veil->sceneObject();
    canvas->_notifyTextTemplate = Template("FloatingAndFadeOutText", BuildNotice);
    return canvas;
}

}  // namespace

void BuildAdvertLayer() {
    using namespace VeskoSDK::Ads::Runtime;
    // The links below are set before anything wakes; the manager's creation needs them.
    ConstructionScope scope;
    auto* root = SceneObject::Create("VeskoSDK");
    auto* appsflyer = SceneObject::Create("AppsflyerObject", root->transform());
    appsflyer->AddComponent<AnalyticServices::AppsflyerObject>();
    auto* analytics = root->AddComponent<AnalyticController>();
    analytics->_appsflyerObjectScripObj = appsflyer;
    auto* ads = root->AddComponent<AdManager>();
    ads->_analyticController = analytics;
    // The main scene keeps a strip free for the banner under its tray.
    ads->_applovinConfig.bannerPosition = platform::mediation::ViewPosition::BottomCenter;
    // The second network serves the SDK stand-in's own test units.
    ads->_admobConfig = std::make_shared<AdServices::AdmobService::AdmobConfig>();
    ads->_admobConfig->Reset();
    ads->_utilityCanvas = BuildUtilityCanvas(root->transform());
    // After the manager: the consent answer starts it.
    root->AddComponent<Game::GDPRScript>();
    // The daily reminders, rebuilt once consent is done.
    auto* notifications = SceneObject::Create("Notifications", root->transform());
    notifications->AddComponent<NotificationHelper>();
    notifications->AddComponent<NotificationManager>();
    // Kept inactive until asked for an advert with the banner out of the way.
    auto* backApp = SceneObject::Create("BackAppAds", root->transform());
    backApp->AddComponent<BackAppAds>();
    backApp->SetActive(false);
}

bool BuildAdvertLayerIfAbsent() {
    if (VeskoSDK::Ads::Runtime::AdManager::Instance()) return false;
    BuildAdvertLayer();
    return true;
}

}  // namespace content
