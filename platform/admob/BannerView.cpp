/*
 * Keeps a banner view's placement and visibility under a mutex and reports each operation to the
 * SDK's recorder. Creation, showing, hiding, moving and destroying all go through Change, which
 * applies the new state and writes the record. Loading is handed to the SDK instead, unless the
 * view is destroyed.
 */
#include "platform/admob/BannerView.h"

#include "platform/admob/AdmobSdk.h"

namespace platform::admob {

namespace {
const char* PositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "top";
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::TopLeft:
            return "top_left";
        case AdPosition::TopRight:
            return "top_right";
        case AdPosition::BottomLeft:
            return "bottom_left";
        case AdPosition::BottomRight:
            return "bottom_right";
        case AdPosition::Center:
            return "center";
    }
    return "?";
}
}  // namespace

BannerView::BannerView(std::weak_ptr<AdmobSdk*> sdk, int id, std::string unit, AdSize size, State placement)
    : sdk_(std::move(sdk)), id_(id), unit_(std::move(unit)), size_(size), state_(std::move(placement)) {
    nlohmann::ordered_json data{{"width", size_.width}, {"height", size_.height}};
    if (state_.position) {
        data["position"] = PositionName(*state_.position);
    } else {
        data["x"] = state_.x;
        data["y"] = state_.y;
    }
    // Creation alters no state, so the callback is empty; the call is made for its record.
    Change("create", data, [](State&) {});
}

BannerView::State BannerView::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

// A destroyed view keeps its state, and the record is marked as ignored. With the SDK gone the
// state still changes but nothing is recorded. `change` runs under mutex_, so it must not call
// state() or Change, which lock it again.
void BannerView::Change(const char* op, nlohmann::ordered_json data,
                        const std::function<void(State&)>& change) {
    auto sdk = sdk_.lock();
    nlohmann::ordered_json record = AdmobSdk::Describe(format(), unit_);
    record["view"] = id_;
    record.update(data);
    {
        std::lock_guard lock(mutex_);
        if (state_.destroyed)
            record["ignored"] = "destroyed";
        else
            change(state_);
    }
    // Recorded after the lock is released, so mutex_ is not held while the recorder works.
    if (sdk) (*sdk)->recorder().Add(op, record);
}

void BannerView::LoadAd(const AdRequest& request) {
    if (state().destroyed) return Change("load", nlohmann::ordered_json::object(), [](State&) {});
    if (auto sdk = sdk_.lock()) (*sdk)->LoadView(shared_from_this(), request);
}

void BannerView::Show() {
    Change("show", nlohmann::ordered_json::object(), [](State& s) { s.visible = true; });
}

void BannerView::Hide() {
    Change("hide", nlohmann::ordered_json::object(), [](State& s) { s.visible = false; });
}

void BannerView::SetPosition(AdPosition position) {
    Change("move", {{"position", PositionName(position)}}, [&](State& s) { s.position = position; });
}

void BannerView::SetPosition(int x, int y) {
    // An empty position is what makes x and y count, so the named position has to be cleared here.
    Change("move", {{"x", x}, {"y", y}}, [&](State& s) {
        s.position.reset();
        s.x = x;
        s.y = y;
    });
}

// Final: no operation clears `destroyed`, and a second call only adds an ignored record.
void BannerView::Destroy() {
    Change("destroy", nlohmann::ordered_json::object(), [](State& s) {
        s.destroyed = true;
        s.visible = false;
    });
}

}  // namespace platform::admob
