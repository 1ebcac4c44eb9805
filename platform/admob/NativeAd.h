#pragma once
// One loaded native advert of the simulated network: its texts, its pictures as textures (empty for
// an asset the creative lacks), and the display objects the app registers for its assets. The
// network watches the registered objects: the first frame one of them is on screen counts the
// impression (then the paid event), and a tap on a registered object's enabled collider is a click.
// Destroy ends all that; a destroyed advert raises nothing more.
//
// The texts and textures never change and are safe to read from any thread. Registration and
// Destroy belong to the main thread; onPaidEvent is raised on the network's worker thread.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "platform/admob/NativeAdTypes.h"
#include "platform/admob/NativeCreative.h"
#include "platform/common/Recorder.h"

namespace platform::admob {

class NativeAdLoader;

class NativeAd {
  public:
    // The registrable assets, in the records' names.
    enum class Slot { Icon, AdChoicesLogo, Headline, Body, CallToAction, Advertiser, Image };

    struct Content {
        std::string unit, network;
        double revenue = 0;  // USD per impression
        NativeCreative creative;
        std::shared_ptr<engine::Texture> icon, adChoices, image;
    };

    NativeAd(Content content, std::weak_ptr<NativeAdLoader> loader, std::shared_ptr<Recorder> recorder);

    const std::string& GetHeadlineText() const { return content_.creative.headline; }
    const std::string& GetBodyText() const { return content_.creative.body; }
    const std::string& GetCallToActionText() const { return content_.creative.callToAction; }
    const std::string& GetAdvertiserText() const { return content_.creative.advertiser; }
    std::shared_ptr<engine::Texture> GetIconTexture() const { return content_.icon; }
    std::shared_ptr<engine::Texture> GetAdChoicesLogoTexture() const { return content_.adChoices; }
    std::shared_ptr<engine::Texture> GetImageTexture() const { return content_.image; }
    const std::string& unit() const { return content_.unit; }
    const std::string& network() const { return content_.network; }
    double revenue() const { return content_.revenue; }

    // Each registers the object that shows that asset; false (and nothing registered) for no object
    // or a destroyed advert. An object without a collider is watched for the impression but cannot
    // be clicked.
    bool RegisterIconImageGameObject(engine::SceneObject* object) { return Register(Slot::Icon, object); }
    bool RegisterAdChoicesLogoGameObject(engine::SceneObject* object) {
        return Register(Slot::AdChoicesLogo, object);
    }
    bool RegisterHeadlineTextGameObject(engine::SceneObject* object) {
        return Register(Slot::Headline, object);
    }
    bool RegisterBodyTextGameObject(engine::SceneObject* object) { return Register(Slot::Body, object); }
    bool RegisterCallToActionGameObject(engine::SceneObject* object) {
        return Register(Slot::CallToAction, object);
    }
    bool RegisterAdvertiserTextGameObject(engine::SceneObject* object) {
        return Register(Slot::Advertiser, object);
    }
    bool RegisterImageGameObject(engine::SceneObject* object) { return Register(Slot::Image, object); }

    void Destroy();
    bool destroyed() const { return destroyed_.load(); }

    engine::Event<const NativeAdValue&> onPaidEvent;

    // For the network (main thread): the registered objects, in registration order.
    struct Registration {
        Slot slot;
        engine::Ref<engine::SceneObject> object;
    };
    std::vector<Registration> registrations() const;
    std::shared_ptr<NativeAdLoader> loader() const { return loader_.lock(); }
    bool impressionRecorded() const { return impressionRecorded_; }
    void MarkImpressionRecorded() { impressionRecorded_ = true; }

    static const char* ToString(Slot slot);

  private:
    bool Register(Slot slot, engine::SceneObject* object);

    Content content_;
    std::weak_ptr<NativeAdLoader> loader_;
    std::shared_ptr<Recorder> recorder_;
    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
    std::atomic<bool> destroyed_{false};
    bool impressionRecorded_ = false;
};

}  // namespace platform::admob
