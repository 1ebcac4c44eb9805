#include "platform/adsim/AdvertHands.h"

#include <string>

#include "engine/play/PlayHooks.h"

namespace platform::adsim {

AdvertHands& AdvertHands::Get() {
    return engine::Engine::Current().GetSystem<AdvertHands>();
}

AdvertHands::AdvertHands() {
    auto& hooks = engine::PlayHooks::Get();
    // The member pointer selects close or click, so both actions share one loop.
    auto action = [this](std::function<bool()> Hands::*which) {
        return [this, which](const std::string&) {
            for (const auto& h : hands_)
                if ((h.*which)()) return std::string();
            return std::string("no full-screen advert is up");
        };
    };
    hooks.RegisterAction(kCloseAction, action(&Hands::close));
    hooks.RegisterAction(kClickAction, action(&Hands::click));
}

void AdvertHands::Join(std::function<bool()> close, std::function<bool()> click) {
    hands_.push_back({std::move(close), std::move(click)});
}

}  // namespace platform::adsim
