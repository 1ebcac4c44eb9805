// One frame of a scrolling 1,000-cell recycling list on a 540 x 1170 portrait screen, without
// rendering: the engine's whole step (input, event system, scroll view, recycling, layout). Rows are
// 110 units high with a background, a number and a name, as in the widget demo. BM_ListScrolledInCode
// moves the list 37 units a frame, so a row leaves and another arrives every third frame;
// BM_ListDraggedAndFlung scrolls it with the pointer through the event system, then lets it coast.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "engine/ui/widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr int kCells = 1000;

class Row : public RecyclingCellView {
  public:
    Row(Image* background, Text* number, Text* name)
        : background_(background), number_(number), name_(name) {}
    // Must set everything that depends on i, because a reused row still shows its previous cell.
    // Numbers shown start at 1, so cell 0 reads "Element 1"; even and odd cells alternate in
    // colour.
    void Show(int i) {
        background_->SetColor(i % 2 ? Color::Hex(0x364867) : Color::Hex(0x2f3e5c));
        number_->SetText(std::to_string(i + 1));
        name_->SetText("Element " + std::to_string(i + 1));
    }

  private:
    Ref<Image> background_;
    Ref<Text> number_;
    Ref<Text> name_;
};

struct Rows : IRecyclingListDelegate {
    // Builds a row from nothing: the background on the root, the two texts as its children, and
    // Row last, since its constructor takes all three. The texts are kept out of raycasts.
    Template row{"Row", [](Transform* parent, const std::string& name) {
                     auto* rt = RectTransform::Create(name, parent);
                     auto* bg = rt->sceneObject()->AddComponent<Image>();
                     auto* n = RectTransform::Create("Number", rt, RectDef::Stretch(20, 0, 800, 0))
                                   ->sceneObject()
                                   ->AddComponent<Text>(TextDef{.raycastTarget = false});
                     auto* t = RectTransform::Create("Name", rt, RectDef::Stretch(180, 0, 20, 0))
                                   ->sceneObject()
                                   ->AddComponent<Text>(TextDef{.raycastTarget = false});
                     rt->sceneObject()->AddComponent<Row>(bg, n, t);
                     return rt->sceneObject();
                 }};
    int GetNumberOfCells(RecyclingList&) override { return kCells; }
    // With the spacing of 12 set in ListScreen, rows repeat every 122 units, so the 1800-unit view
    // spans a little under 15 of them.
    float GetCellViewSize(RecyclingList&, int) override { return 110; }
    // The list supplies the Row, new or reused; Show then fills it for cell i before it is handed
    // back.
    RecyclingCellView* GetCellView(RecyclingList& list, int i, int) override {
        auto* r = list.GetCellView<Row>(row);
        r->Show(i);
        return r;
    }
};

struct ListScreen {
    ListScreen() {
        Screen::SetResolution(540, 1170);
        SceneObject::Create("Camera")->AddComponent<Camera>();
        auto* canvas = RectTransform::Create("Canvas", nullptr);
        canvas->sceneObject()->AddComponent<Canvas>();
        auto* view = RectTransform::Create("List", canvas, RectDef{.sizeDelta = {960, 1800}});
        view->sceneObject()->AddComponent<RectMask>();
        view->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
        // The list is given the address of the rows member, so a ListScreen must stay where it was
        // built and not be copied or moved.
        list = view->sceneObject()->AddComponent<RecyclingList>(
            RecyclingListDef{.spacing = 12, .delegate = &rows});
        list->ReloadData();
    }
    void Frame() { world.Step(1.0f / 60); }

    // Members are initialised before the constructor body runs, so the engine already exists when
    // the body creates scene objects.
    Engine world;
    Rows rows;
    RecyclingList* list = nullptr;
};

void BM_ListScrolledInCode(benchmark::State& state) {
    ListScreen s;
    // Runs one frame outside the timed loop, so the first frame's set-up is not counted.
    s.Frame();
    float position = 0;
    for (auto _ : state) {
        position += 37;
        // Past the end the list jumps back to the top, so the benchmark can run for any number of
        // iterations.
        if (position > s.list->scrollSize()) position = 0;
        s.list->SetScrollPosition(position);
        s.Frame();
    }
    // Counts rows built over the whole run. A figure that grows with the distance scrolled would
    // mean rows are no longer being reused.
    state.counters["views"] = s.list->viewsCreated();
}
BENCHMARK(BM_ListScrolledInCode)->Unit(benchmark::kMicrosecond);

void BM_ListDraggedAndFlung(benchmark::State& state) {
    ListScreen s;
    s.Frame();
    int frame = 0;
    for (auto _ : state) {
        // Gestures of 40 frames: pressed, 12 frames dragging upwards, released, coasting.
        int phase = frame++ % 40;
        // The height climbs 20 pixels a frame, from 300 at phase 0 to 540 at phase 12, and min
        // holds it there, so the release at phase 13 happens where the drag ended. Phases 14 to 39
        // inject nothing and leave 26 frames for coasting.
        Vec2 p{270, 300.0f + 20.0f * static_cast<float>(std::min(phase, 12))};
        if (phase == 0)
            Input::InjectPointer(p, true);
        else if (phase <= 12)
            Input::InjectPointer(p, true);
        else if (phase == 13)
            Input::InjectPointer(p, false);
        // Returns to the top once fewer than 2000 units remain, so later gestures still have list
        // left to scroll.
        if (s.list->scrollPosition() > s.list->scrollSize() - 2000) s.list->SetScrollPosition(0);
        s.Frame();
    }
    state.counters["views"] = s.list->viewsCreated();
}
BENCHMARK(BM_ListDraggedAndFlung)->Unit(benchmark::kMicrosecond);

}  // namespace
