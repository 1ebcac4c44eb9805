#pragma once
// One full-screen advert on screen, as a simulated network shows it. The application is paused while
// it is up, exactly as when the player leaves the app (Engine::SetPaused), so it counts its time in
// host seconds (Timeline). In the window it is a placeholder over the game: a full-window panel
// naming the format and the network, a countdown, and a close button that appears once the advert
// may be closed; a tap on the panel is a click. Headless it closes by itself after its duration.
// Either way RequestClose and RequestClick (the buttons, a test, a play script) take effect at the
// next tick. A rewarded advert earns its reward once it has been on screen for its whole duration;
// closed earlier, it earns none.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Text.h"
#include "platform/adsim/AdFormat.h"
#include "platform/adsim/NetworkSimulation.h"

namespace platform::adsim {

struct FullScreenDef {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::string network;
    float duration = 5;
    float closableAfter = 2;
    std::optional<float> clickAt;  // a scripted click this long into the display
    bool windowed = false;

    // As the simulation scripts the format: `clicked` when the display's draw says so.
    static FullScreenDef Scripted(AdFormat format, std::string unit, std::string network,
                                  const FormatSimulation& simulation, bool clicked, bool windowed) {
        return {.format = format,
                .unit = std::move(unit),
                .network = std::move(network),
                .duration = simulation.duration,
                .closableAfter = simulation.closableAfter,
                .clickAt = clicked ? std::optional<float>(simulation.clickAt) : std::nullopt,
                .windowed = windowed};
    }
};

class FullScreenAdvert {
  public:
    enum class Happening { Clicked, RewardEarned, Closed };

    // Shows the advert from host time `now` (pausing the application; the window gets its panel).
    FullScreenAdvert(FullScreenDef def, double now);
    ~FullScreenAdvert();
    FullScreenAdvert(const FullScreenAdvert&) = delete;
    FullScreenAdvert& operator=(const FullScreenAdvert&) = delete;

    // What happened since the last tick, in order; after Closed nothing more happens.
    std::vector<Happening> Tick(double now);
    void RequestClose() { closeRequested_ = true; }
    void RequestClick() { clickRequested_ = true; }
    // Ends the pause this advert began (not one the player began before it).
    void ResumeApplication();

    const FullScreenDef& def() const { return def_; }
    // Whether showing it paused the application (it was not paused already).
    bool pausedApplication() const { return pausedByAdvert_; }
    bool closed() const { return closed_; }
    bool rewardEarned() const { return rewardEarned_; }
    // The window's panel (empty headless).
    engine::SceneObject* overlay() const { return overlay_.Get(); }

    static constexpr const char* kOverlayName = "AdvertOverlay";

  private:
    void BuildOverlay();
    void RefreshOverlay(double elapsed);

    FullScreenDef def_;
    double shownAt_;
    bool pausedByAdvert_ = false;
    bool closeRequested_ = false, clickRequested_ = false;
    bool scriptedClickDone_ = false, rewardEarned_ = false, closed_ = false;
    engine::Ref<engine::SceneObject> overlay_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::SceneObject> closeButton_;
    engine::Ref<engine::Text> closeLabel_;
    // The panel outlives this object until the end of its frame; its buttons must not reach it then.
    engine::ScopedSubscription clickSubscription_, closeSubscription_;
};

}  // namespace platform::adsim
