#pragma once
// The widget demo's behaviour: a list of 1,000 named elements that the text field filters (by a part
// of the name, any case) and the drop-down orders; the masked picture turns, its window one way and
// the picture the other so the picture stays upright, and a tap on it throws a burst of particles.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/widgets/RecyclingList.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Text;
class UIParticles;
}  // namespace engine

namespace content {

enum class WidgetDemoOrder { AtoZ, ZtoA, ByNumber };

struct WidgetDemoControllerDef {
    engine::RecyclingList* list = nullptr;
    engine::Template cell{};
    engine::InputField* filter = nullptr;
    engine::Dropdown* order = nullptr;
    engine::RectTransform* window = nullptr;   // the turning mask
    engine::RectTransform* picture = nullptr;  // inside it, turned back
    engine::Button* pictureButton = nullptr;
    engine::UIParticles* burst = nullptr;
    engine::Text* count = nullptr;
};

class WidgetDemoController : public engine::Component, public engine::IRecyclingListDelegate {
  public:
    explicit WidgetDemoController(WidgetDemoControllerDef def);

    // The name of element `id` (1-based): every one is different.
    static std::string NameOf(int id);
    // The ids shown, in list order.
    const std::vector<int>& shown() const { return shown_; }
    static std::string CountText(int shown, int total);

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex,
                                           int cellIndex) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Rebuild();

    WidgetDemoControllerDef def_;
    engine::Ref<engine::RecyclingList> list_;
    engine::Ref<engine::InputField> filter_;
    engine::Ref<engine::Dropdown> order_;
    engine::Ref<engine::RectTransform> window_;
    engine::Ref<engine::RectTransform> picture_;
    engine::Ref<engine::UIParticles> burst_;
    engine::Ref<engine::Text> count_;
    std::vector<int> shown_;
    float turn_ = 0;
    engine::ScopedSubscription filterSub_, orderSub_, tapSub_;
};

}  // namespace content
