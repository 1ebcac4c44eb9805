/*
 * Builds the analytics and attribution services and makes them reachable for the rest of the
 * advert code. InitFirebaseBody creates the analytics service, registers it as the shared one and
 * keeps a pointer to its settings record, which OnUpdateRemote fetches again at each update event.
 * InitMmpServiceBody puts the real attribution service behind the queue that callers may already
 * hold. Neither method calls Init on what it creates, though attaching replays an Init that was
 * queued.
 */
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/FirebaseServiceVesko.h"

namespace VeskoSDK::Ads::Runtime {

namespace {
// Held in the engine's slots instead of a plain static, so the current controller belongs to one
// Engine.
struct Statics {
    engine::Ref<AnalyticController> instance;
};
}  // namespace

engine::Ref<AnalyticController>& AnalyticController::instance() {
    return engine::Engine::Current().slots().Get<Statics>().instance;
}

AnalyticController* AnalyticController::Instance() {
    return instance().Get();
}

void AnalyticController::Awake() {
    if (!instance()) instance() = this;  // a second controller is left alone
}

void AnalyticController::OnDestroy() {
    // Only this controller's own service is withdrawn; another one's stays in use.
    if (_firebaseService && Core::FirebaseService::Instance() == _firebaseService.get())
        Core::FirebaseService::SetInstance(nullptr);
}

void AnalyticController::InitFirebaseBody() {
    _firebaseService = std::make_shared<FirebaseServices::FirebaseServiceVesko>(false);
    remoteConfigUpdate_ = _firebaseService->onRemoteConfigUpdate.Subscribe([this] { OnUpdateRemote(); });
    // Only a raw pointer is registered; ownership stays with _firebaseService, which is why
    // OnDestroy has to withdraw it.
    Core::FirebaseService::SetInstance(_firebaseService.get());
    remoteConfig_ = _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>();
}

void AnalyticController::InitMmpServiceBody() {
    auto* holder = _appsflyerObjectScripObj.Get();
    auto* appsflyer = holder ? holder->GetComponent<AnalyticServices::AppsflyerObject>() : nullptr;
    if (!appsflyer) {
        engine::Log::Error(
            "Attribution cannot start: no AppsflyerObject on the analytics controller's object");
        // The queue stays unattached here, so it goes on collecting calls and GetUserID goes on
        // answering "".
        return;
    }
    _mmpService->Attach(std::make_shared<AnalyticServices::AppsflyerController>(appsflyer));
}

void AnalyticController::OnUpdateRemote() {
    remoteConfig_ = _firebaseService->GetRemoteConfig<FirebaseServices::RemoteConfig>();
}

}  // namespace VeskoSDK::Ads::Runtime
