/*
 * Runs the consent flow as jobs on a timeline that OnPhase drains at the start of a frame. An
 * update settles status_, and the form call reads that status, so the form can only appear after
 * an update has found it required. Showing the form parks the caller's callback in formCallback_
 * until Dismiss collects it. mutex_ guards the status and form state and is released before
 * callbacks run, since they may call back into this class.
 */
#include "platform/consent/ConsentSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/play/PlayHooks.h"
#include "engine/store/PreferenceStore.h"

namespace platform::consent {
namespace {

using Json = nlohmann::ordered_json;

// No error becomes JSON null, so the field is still present in the record.
Json ErrorJson(const std::optional<FormError>& error) {
    if (!error) return nullptr;
    return {{"code", error->code}, {"message", error->message}};
}

}  // namespace

ConsentSdk& ConsentSdk::Current() {
    return engine::Engine::Current().GetSystem<ConsentSdk>();
}

ConsentSdk::ConsentSdk() : recorder_("consent", kLogFileName) {
    engine::PlayHooks::Get().RegisterAction(kAnswerAction, [this](const std::string& argument) {
        // The returned text is the reason for a refusal; it is empty when the answer was taken.
        auto answer = AnswerFromName(argument);
        if (!answer) return std::string("the answer must be \"consent\" or \"no_consent\"");
        return AnswerForm(*answer) ? std::string() : std::string("no consent form is up");
    });
}

ConsentSdk::~ConsentSdk() = default;

const ConsentSimulation& ConsentSdk::simulation() {
    // Whichever call comes first reads the file. The result is never replaced, so references to it
    // stay good for this object's lifetime.
    std::call_once(simulationMade_, [this] {
        simulation_ = ConsentSimulation::Load(adsim::SimulationFile::Read(/*reportTopLevel=*/false));
    });
    return *simulation_;
}

std::optional<ConsentAnswer> ConsentSdk::StoredAnswer() {
    // Stored text other than the two known names counts as no answer.
    return AnswerFromName(engine::PreferenceStore::Main().GetString(kAnswerKey));
}

void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Callback callback) {
    Json record{{"under_age", parameters.tagForUnderAgeOfConsent}};
    if (parameters.debugSettings) {
        record["debug_geography"] = static_cast<int>(parameters.debugSettings->debugGeography);
        record["test_devices"] = parameters.debugSettings->testDeviceHashedIds;
    }
    recorder_.Add("update", std::move(record));
    // The script is read in the next frame: the app may ask before its window is open.
    timeline_.After(0, [this, parameters, callback = std::move(callback)] {
        const float latency = simulation().updateLatency;
        // The latency counts from this frame, not from the request: with 0.3 the answer comes 0.3
        // s after this job runs. With 0 it is given here, without a second trip through the
        // timeline.
        if (latency <= 0) return AnswerUpdate(parameters, callback);
        timeline_.After(latency, [this, parameters, callback] { AnswerUpdate(parameters, callback); });
    });
}

// The cases are ranked: a scripted failure beats a stored answer, and a stored answer beats both
// the script's region and the debug settings.
void ConsentSdk::AnswerUpdate(const ConsentRequestParameters& parameters, const Callback& callback) {
    const ConsentSimulation& sim = simulation();
    std::optional<FormError> error;
    ConsentStatus status = ConsentStatus::Unknown;
    if (sim.updateFails) {
        error = FormError{kUpdateFailed, "The consent information could not be updated"};
    } else if (StoredAnswer()) {
        status = ConsentStatus::Obtained;
    } else {
        // Example: with required true, a listed device set to NotEEA gets NotRequired, while an
        // unlisted one keeps Required.
        bool required = sim.required;
        // Debug settings act only on a listed test device, as they do on the real SDK.
        if (const auto& debug = parameters.debugSettings;
            debug && debug->debugGeography != DebugGeography::Disabled && !sim.deviceHashedId.empty() &&
            std::count(debug->testDeviceHashedIds.begin(), debug->testDeviceHashedIds.end(),
                       sim.deviceHashedId))
            required = debug->debugGeography == DebugGeography::EEA;
        status = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    {
        std::lock_guard lock(mutex_);
        // A failed update leaves the earlier status standing, although its record says "unknown".
        if (!error) status_ = status;
    }
    recorder_.Add("update_done", {{"status", ToString(status)}, {"error", ErrorJson(error)}});
    if (callback) callback(error);
}

ConsentStatus ConsentSdk::consentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

// After this the form call finds nothing required and answers at once, until another update sets
// the status. A form already on screen stays up.
void ConsentSdk::Reset() {
    recorder_.Add("reset");
    engine::PreferenceStore::Main().DeleteKey(kAnswerKey);
    std::lock_guard lock(mutex_);
    status_ = ConsentStatus::Unknown;
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(Callback callback) {
    const ConsentSimulation& sim = simulation();
    bool required = false, busy = false;
    {
        std::lock_guard lock(mutex_);
        // Unknown counts as not required, just like NotRequired and Obtained.
        required = status_ == ConsentStatus::Required;
        busy = formShowing_;
    }
    recorder_.Add("load_and_show", {{"required", required}});
    // Tested before required, so a second request made while the form is up gets the error even if
    // Reset has cleared the status meanwhile.
    if (busy) {
        engine::Log::Warning("Consent: the form is already showing; this request is answered with an error");
        timeline_.After(0, [this, callback = std::move(callback)] {
            FormError error{kFormFailed, "The consent form is already showing"};
            recorder_.Add("form_done", {{"error", ErrorJson(error)}});
            if (callback) callback(error);
        });
        return;
    }
    if (!required) {
        recorder_.Add("form_done", {{"shown", false}, {"error", nullptr}});
        if (callback) callback(std::nullopt);
        return;
    }
    timeline_.After(sim.formLatency,
                    [this, callback = std::move(callback)]() mutable { ShowForm(std::move(callback)); });
}

void ConsentSdk::ShowForm(Callback callback) {
    const ConsentSimulation& sim = simulation();
    // A failed load leaves the status at Required, so a later call tries the form again.
    if (sim.form == ConsentSimulation::Form::Failure) {
        FormError error{kFormFailed, "The consent form could not be loaded"};
        recorder_.Add("form_done", {{"shown", false}, {"error", ErrorJson(error)}});
        if (callback) callback(error);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        formShowing_ = true;
        formCallback_ = std::move(callback);
    }
    recorder_.Add("form_shown", {{"window", sim.windowed}});
    // The buttons go through AnswerForm, which puts the closing off to a later job; the dialog is
    // thus not destroyed inside its own click handler.
    if (sim.windowed) dialog_ = std::make_unique<ConsentDialog>([this](ConsentAnswer a) { AnswerForm(a); });
    // With no timer set, only AnswerForm can close the form.
    if (sim.form == ConsentSimulation::Form::Wait) return;
    const ConsentAnswer scripted =
        sim.form == ConsentSimulation::Form::Consent ? ConsentAnswer::Consent : ConsentAnswer::NoConsent;
    timeline_.After(sim.answerAfter, [this, scripted] {
        // The player may have answered before the scripted time ran out.
        if (IsFormShowing()) Dismiss(scripted);
    });
}

bool ConsentSdk::AnswerForm(ConsentAnswer answer) {
    {
        std::lock_guard lock(mutex_);
        // pendingAnswer_ covers the gap between a click and the dismissal: a second click in the
        // same frame returns false and queues nothing.
        if (!formShowing_ || pendingAnswer_) return false;
        pendingAnswer_ = answer;
    }
    timeline_.After(0, [this, answer] { Dismiss(answer); });
    return true;
}

bool ConsentSdk::IsFormShowing() const {
    std::lock_guard lock(mutex_);
    return formShowing_;
}

void ConsentSdk::Dismiss(ConsentAnswer answer) {
    Callback callback;
    {
        std::lock_guard lock(mutex_);
        // A scripted and a given answer can both be queued; the first to run closes the form and
        // the other stops here.
        if (!formShowing_) return;
        formShowing_ = false;
        pendingAnswer_.reset();
        // Obtained means that the player answered, so "no_consent" leads here too.
        status_ = ConsentStatus::Obtained;
        callback = std::move(formCallback_);
    }
    dialog_.reset();
    engine::PreferenceStore::Main().SetString(kAnswerKey, std::string(ToString(answer)));
    recorder_.Add("form_answer", {{"answer", ToString(answer)}});
    // The form closes first; its callback follows in the next frame.
    timeline_.After(0, [this, callback = std::move(callback)] {
        recorder_.Add("form_done", {{"shown", true}, {"error", nullptr}});
        if (callback) callback(std::nullopt);
    });
}

void ConsentSdk::OnPhase(engine::FramePhase phase) {
    // Reacting to a single phase keeps the timeline from being ticked more than once per frame.
    if (phase != engine::FramePhase::FrameStart) return;
    timeline_.Tick();
    for (auto& job : timeline_.TakeDue()) job();
}

}  // namespace platform::consent
