#pragma once
// Owner of the analytics and attribution services, on the advert layer's object. The advert manager
// asks it to create the analytics service when the manager is created (InitFirebaseBody) and the
// attribution service after consent (InitMmpServiceBody). GetMmpService always answers a usable
// service: before consent it is a queue that hands its calls, in order, to the real service once
// that exists.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/MmpService.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/QueuedMmpService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace engine {
class SceneObject;
}

namespace VeskoSDK::Ads::Runtime {

class AnalyticController : public engine::Component {
  public:
    // The first controller created in the current Engine's world (empty once it is destroyed).
    static AnalyticController* Instance();

    // Set by the builder: the object that carries the AppsflyerObject.
    engine::Ref<engine::SceneObject> _appsflyerObjectScripObj;

    // Creates the analytics service, makes it FirebaseService::Instance() and reads its record.
    void InitFirebaseBody();
    // Creates the attribution service around the AppsflyerObject and lets the queued calls through.
    void InitMmpServiceBody();
    void OnUpdateRemote();

    std::shared_ptr<AnalyticServices::MmpService> GetMmpService() const { return _mmpService; }
    std::shared_ptr<Core::FirebaseService> GetFirebaseService() const { return _firebaseService; }
    // The live remote-config record (null before InitFirebaseBody).
    FirebaseServices::RemoteConfig* RemoteConfig() const { return remoteConfig_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Ref<AnalyticController>& instance();

    std::shared_ptr<AnalyticServices::QueuedMmpService> _mmpService =
        std::make_shared<AnalyticServices::QueuedMmpService>();
    std::shared_ptr<Core::FirebaseService> _firebaseService;
    FirebaseServices::RemoteConfig* remoteConfig_ = nullptr;
    engine::ScopedSubscription remoteConfigUpdate_;
};

}  // namespace VeskoSDK::Ads::Runtime
