/*
 * Turns the filter text and the chosen order into a list of ids, and serves the recycling list
 * from it. Awake subscribes to both controls, and a change of either runs Rebuild, which fills
 * shown_, writes the count and reloads the list. The delegate methods then read shown_ back by
 * index. The rotation in Update is independent of that path.
 */
#include "content/Demo/WidgetDemoController.h"

#include <algorithm>
#include <cctype>

#include "content/Demo/WidgetDemoCell.h"
#include "content/Demo/WidgetDemoStyle.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"

namespace content {
namespace {

namespace style = WidgetDemoStyle;

// 20 x 50 = 1,000 names.
constexpr const char* kFirst[] = {"Amber",  "Bright", "Cinder", "Dusky",   "Ember",  "Frozen", "Gilded",
                                  "Hidden", "Iron",   "Jade",   "Kindled", "Lunar",  "Misty",  "Noble",
                                  "Opal",   "Pale",   "Quiet",  "Rusty",   "Silver", "Tidal"};
constexpr const char* kSecond[] = {
    "Lake",   "Forge",   "Comet",   "Meadow", "Ridge",  "Spark",  "Harbor", "Cavern", "Glacier", "Orchard",
    "Storm",  "Lantern", "Dune",    "Grove",  "Beacon", "Reef",   "Summit", "Willow", "Canyon",  "Geode",
    "Falcon", "Garden",  "Island",  "Marsh",  "Nebula", "Prism",  "Quarry", "River",  "Thistle", "Valley",
    "Anchor", "Bramble", "Crystal", "Delta",  "Echo",   "Fjord",  "Geyser", "Hollow", "Ivy",     "Jetty",
    "Kettle", "Lagoon",  "Mesa",    "Nectar", "Oasis",  "Pebble", "Rapids", "Sable",  "Tundra",  "Vortex"};

// The cast to unsigned char is needed because std::tolower is undefined for a negative char.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

WidgetDemoController::WidgetDemoController(WidgetDemoControllerDef def)
    : def_(std::move(def)),
      list_(def_.list),
      filter_(def_.filter),
      order_(def_.order),
      window_(def_.window),
      picture_(def_.picture),
      burst_(def_.burst),
      count_(def_.count) {}

// The first word changes with each id, the second after every 20: id 21 gives i = 20, so "Amber
// Forge", and id 1000 gives "Tidal Vortex". Ids start at 1; 1001 would repeat "Amber Lake".
std::string WidgetDemoController::NameOf(int id) {
    int i = id - 1;
    return std::string(kFirst[i % 20]) + " " + kSecond[(i / 20) % 50];
}

std::string WidgetDemoController::CountText(int shown, int total) {
    return std::to_string(shown) + " of " + std::to_string(total) + " shown";
}

void WidgetDemoController::Awake() {
    if (auto* f = filter_.Get())
        filterSub_ = f->onValueChanged.Subscribe([this](const std::string&) { Rebuild(); });
    if (auto* o = order_.Get()) orderSub_ = o->onValueChanged.Subscribe([this](int) { Rebuild(); });
    if (auto* b = def_.pictureButton) {
        engine::Ref<engine::UIParticles> burst = burst_;
        tapSub_ = b->onClick.Subscribe([burst] {
            if (auto* p = burst.Get()) p->Play();
        });
    }
    // Set before Rebuild, whose ReloadData needs a delegate to ask.
    if (auto* l = list_.Get()) l->SetDelegate(this);
    Rebuild();
}

void WidgetDemoController::Update() {
    turn_ += style::kTurnPerSecond * engine::Time::unscaledDeltaTime();
    // One subtraction is enough while a frame adds no more than 360 degrees, which at 24 per
    // second is 15 seconds.
    if (turn_ >= 360) turn_ -= 360;
    if (auto* w = window_.Get()) w->SetLocalRotation(turn_);
    if (auto* p = picture_.Get()) p->SetLocalRotation(-turn_);
}

void WidgetDemoController::Rebuild() {
    // Query and names are both lowered before comparing. The match may span the space: "r l" finds
    // "Amber Lake".
    std::string query = filter_ ? Lower(filter_->text()) : std::string();
    shown_.clear();
    for (int id = 1; id <= style::kCellCount; ++id)
        if (query.empty() || Lower(NameOf(id)).find(query) != std::string::npos) shown_.push_back(id);
    // Without a drop-down the order falls back to AtoZ. ByNumber needs no sort, as the loop above
    // pushes ids in rising order.
    auto order = order_ ? static_cast<WidgetDemoOrder>(order_->value()) : WidgetDemoOrder::AtoZ;
    if (order != WidgetDemoOrder::ByNumber) {
        std::stable_sort(shown_.begin(), shown_.end(), [order](int a, int b) {
            return order == WidgetDemoOrder::AtoZ ? NameOf(a) < NameOf(b) : NameOf(a) > NameOf(b);
        });
    }
    if (auto* c = count_.Get()) c->SetText(CountText(static_cast<int>(shown_.size()), style::kCellCount));
    if (auto* l = list_.Get()) l->ReloadData();
}

int WidgetDemoController::GetNumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(shown_.size());
}

float WidgetDemoController::GetCellViewSize(engine::RecyclingList&, int) {
    return style::kCellHeight;
}

engine::RecyclingCellView* WidgetDemoController::GetCellView(engine::RecyclingList& list, int dataIndex,
                                                             int) {
    auto* cell = list.GetCellView<WidgetDemoCell>(def_.cell);
    // dataIndex is a place in shown_, not an id: unfiltered and ordered Z to A, index 0 holds id
    // 360, "Tidal Willow".
    int id = shown_[static_cast<size_t>(dataIndex)];
    if (cell) cell->Show(id, NameOf(id), dataIndex);
    return cell;
}

}  // namespace content
