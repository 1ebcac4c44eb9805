#pragma once
// A banner view of the second network's SDK stand-in: a banner or, at the medium-rectangle size, an
// MREC, placed at a screen position or at an (x, y) in dp (its top-left corner from the screen's top
// left). It is visible from its creation; each LoadAd loads an advert into it (loaded, impression
// and paid follow, or load failed). In the window a visible view holding an advert is a placeholder
// box; a tap on it is a click (clicked, then the advert's page opens: the app leaves for a moment).
// Handles outlive the SDK safely: then they do nothing.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "platform/admob/AdmobTypes.h"
#include "platform/adsim/AdFormat.h"

namespace platform::admob {

class AdmobSdk;

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    struct State {
        bool visible = true;
        bool loaded = false;
        bool destroyed = false;
        std::optional<AdPosition> position;  // empty: at (x, y)
        int x = 0, y = 0;
        std::string network;  // of the advert it holds
        double revenue = 0;
    };

    BannerView(std::weak_ptr<AdmobSdk*> sdk, int id, std::string unit, AdSize size, State placement);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
    void Destroy();

    int id() const { return id_; }
    const std::string& unit() const { return unit_; }
    AdSize GetSize() const { return size_; }
    adsim::AdFormat format() const {
        return size_ == AdSize::MediumRectangle() ? adsim::AdFormat::Mrec : adsim::AdFormat::Banner;
    }
    State state() const;

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdError&> OnBannerAdLoadFailed;
    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;

  private:
    friend class AdmobSdk;
    // Applies `change` to the state and records `op` (nothing once destroyed).
    void Change(const char* op, nlohmann::ordered_json data, const std::function<void(State&)>& change);

    std::weak_ptr<AdmobSdk*> sdk_;
    int id_;
    std::string unit_;
    AdSize size_;
    mutable std::mutex mutex_;
    State state_;
};

}  // namespace platform::admob
