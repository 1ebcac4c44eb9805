/*
 * Queues two nested timeline steps, the first pausing the engine and the second, `seconds` later,
 * resuming it and then running the callback.
 */
#include "platform/adsim/ClickAway.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace platform::adsim {

void ClickAway::Leave(Timeline& timeline, float seconds, Recorder& recorder, std::function<void()> onReturn) {
    seconds = std::max(seconds, 0.0f);
    timeline.After(0, [&timeline, &recorder, seconds, onReturn = std::move(onReturn)] {
        auto* engine = engine::Engine::CurrentOrNull();
        const bool leaves = engine && seconds > 0 && !engine->paused();
        if (leaves) {
            engine->SetPaused(true);
            recorder.Add("app_paused", {{"paused", true}, {"click_away_s", seconds}});
        }
        timeline.After(seconds, [&recorder, leaves, onReturn] {
            auto* e = engine::Engine::CurrentOrNull();
            // `leaves` carries the first step's decision over, so a pause that was already there
            // is not ended here. The engine is looked up again because it may have gone meanwhile.
            if (leaves && e && e->paused()) {
                recorder.Add("app_paused", {{"paused", false}});
                e->SetPaused(false);
            }
            if (onReturn) onReturn();
        });
    });
}

}  // namespace platform::adsim
