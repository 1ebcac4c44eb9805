/*
 * Builds the script in two layers: defaults for the kind of run, then the file's values over them.
 */
#include "platform/consent/ConsentSimulation.h"

namespace platform::consent {

ConsentSimulation ConsentSimulation::Defaults(bool windowed) {
    ConsentSimulation sim;
    sim.windowed = windowed;
    // A headless run keeps the member initialisers: no latency, and consent given after 0.5 s.
    if (windowed) {
        sim.updateLatency = 0.3f;
        sim.formLatency = 0.2f;
        sim.form = Form::Wait;
    }
    return sim;
}

ConsentSimulation ConsentSimulation::Load(const adsim::SimulationFile& file) {
    ConsentSimulation sim = Defaults(file.Windowed());
    adsim::SimulationReader top(file.root, "");
    auto in = top.Section("consent");
    if (!in) return sim;
    in->Flag("required", sim.required);
    int update = sim.updateFails ? 1 : 0;
    in->Choice("update", {"success", "failure"}, update);
    sim.updateFails = update == 1;
    in->Seconds("update_latency_s", sim.updateLatency);
    int form = static_cast<int>(sim.form);
    // The position in this list is cast to Form, so both must keep the same order: "failure" is 2,
    // as is Form::Failure.
    in->Choice("form", {"consent", "no_consent", "failure", "wait"}, form);
    sim.form = static_cast<Form>(form);
    in->Seconds("form_latency_s", sim.formLatency);
    in->Seconds("answer_after_s", sim.answerAfter);
    in->Text("device_hashed_id", sim.deviceHashedId);
    in->Finish();
    return sim;
}

}  // namespace platform::consent
