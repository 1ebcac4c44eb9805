#pragma once
// Stand-in for the consent SDK: the consent-information update and the consent form shown if
// required. One per engine (an engine system), made on first use; scripted by the "consent" section
// of `ads_simulation.json` (ConsentSimulation). Its latencies and the form's time on screen run in
// host seconds, so they go on while the game holds its time scale at 0 under the form.
//
// The update is answered on the main thread, at the earliest in the next frame. The form call is
// answered inside the call when no form is required (as the real SDK does), otherwise once the form
// is dismissed (in the frame after the answer), or when it fails to load. In the window the form is
// a modal dialog (ConsentDialog); headless it is invisible and answered by the script, by
// AnswerForm (a test or a play script) or never. The answer is kept in the preference store under
// kAnswerKey, so a later launch finds consent obtained and shows no form. Every call and callback is
// recorded (recorder()) and appended to `consent.jsonl` in the data folder. Calls are safe from any
// thread; the callbacks run on the main thread.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Engine.h"
#include "platform/adsim/Timeline.h"
#include "platform/common/Recorder.h"
#include "platform/consent/ConsentDialog.h"
#include "platform/consent/ConsentSimulation.h"
#include "platform/consent/ConsentTypes.h"

namespace platform::consent {

class ConsentSdk : public engine::EngineSystem {
  public:
    using Callback = std::function<void(const std::optional<FormError>&)>;

    // The current engine's SDK (main thread).
    static ConsentSdk& Current();

    ConsentSdk();
    ~ConsentSdk() override;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Callback callback);
    void LoadAndShowConsentFormIfRequired(Callback callback);
    ConsentStatus consentStatus() const;
    // Forgets the stored answer (the next update asks again).
    void Reset();

    // The player's hands on the form (the dialog's buttons, tests, and play scripts through
    // `action answer-consent consent|no_consent`): answers it at the next frame; false when no form
    // is up or it is already answered.
    bool AnswerForm(ConsentAnswer answer);
    bool IsFormShowing() const;
    // The answer kept from an earlier form, if any.
    static std::optional<ConsentAnswer> StoredAnswer();

    // The simulation (read when the first update begins, in a frame, so a window is open by then).
    const ConsentSimulation& simulation();
    Recorder& recorder() { return recorder_; }

    void OnPhase(engine::FramePhase phase) override;

    static constexpr const char* kLogFileName = "consent.jsonl";
    static constexpr const char* kAnswerKey = "ConsentAnswer";
    static constexpr const char* kAnswerAction = "answer-consent";

    enum FormErrorCode { kUpdateFailed = 1, kFormFailed = 2 };

  private:
    void AnswerUpdate(const ConsentRequestParameters& parameters, const Callback& callback);
    void ShowForm(Callback callback);
    void Dismiss(ConsentAnswer answer);

    Recorder recorder_;
    std::once_flag simulationMade_;
    std::optional<ConsentSimulation> simulation_;
    adsim::Timeline timeline_;

    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formShowing_ = false;
    std::optional<ConsentAnswer> pendingAnswer_;
    Callback formCallback_;
    std::unique_ptr<ConsentDialog> dialog_;  // main thread only
};

}  // namespace platform::consent
