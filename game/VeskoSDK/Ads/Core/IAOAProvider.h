#pragma once
// What serves app-open adverts to the advert manager; both network controllers implement it.

#include "engine/core/Event.h"

namespace VeskoSDK::Ads::Core {

class IAOAProvider {
  public:
    virtual ~IAOAProvider() = default;
    virtual void LoadAOA() = 0;
    virtual void ShowAOA() = 0;
    virtual bool IsAOAReady() = 0;
    // Meant for an app-open display; no controller raises it and nothing subscribes.
    virtual engine::Event<>& onAOADisplay() = 0;
};

}  // namespace VeskoSDK::Ads::Core
