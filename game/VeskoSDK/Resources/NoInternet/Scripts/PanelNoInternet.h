#pragma once
// The no-internet notice. Every frame it compares the network reachability the engine reports with
// what it shows: a frame without a connection shows the notice, a frame with one hides it (no delay,
// no debounce). OK asks the platform to open the Wi-Fi settings and leaves the notice as it is; a
// failure there is logged as an exception. While the notice shows, the MREC advert is hidden: the
// hand-off routine waits for a showing MREC, hides it (the manager keeps the state it replaced) and
// brings that state back once the notice is hidden.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/widgets/Button.h"

class PanelNoInternet : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::Button> _btnOk;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();
    engine::Routine WaitHideMrec_IE();
    bool IsShow() const { return _isShow; }
    bool IsHidden() const { return !_isShow; }

    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool _isShow = false;
    bool mrecHidden_ = false;
    engine::RoutineHandle mrecHandOff_;
    engine::ScopedSubscription okClicked_;
};
