#pragma once
// The advert manager's overlay, on the advert layer's object above the game's UI: the loading veil
// shown while a full-screen advert opens, and the floating "No Ads Available!" notice.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/VeskoSDK/Ads/Runtime/Utils/FloatingAndFadeOutText.h"

namespace VeskoSDK::Ads::Runtime::Utils {

class UtilityCanvas : public engine::Component {
  public:
    // Set by the builder. Copies of the notice appear under this object, where the template's own
    // root is placed.
    engine::Template _notifyTextTemplate;
    engine::Ref<engine::SceneObject> _loadingAdPopup;

    void DisplayAdLoadingPopup(bool isDisplay);
    bool IsAdLoadingPopupShowing() const;
    void NotifyAdNotReady();
    // Kept for callers that ask for a black screen; there is none.
    void ShowBlackScreen(bool /*isShow*/) {}

    static constexpr const char* kNotReadyText = "No Ads Available!";
};

}  // namespace VeskoSDK::Ads::Runtime::Utils
