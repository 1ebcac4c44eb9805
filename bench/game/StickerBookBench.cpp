// The sticker book on the shipped content with every element discovered, without rendering:
// opening it on "All" (the rows in sight, their stickers and icons) against building as many bare
// images with the same icons in the same run, cold (a fresh world, no icon loaded yet) and warm (the
// book opened before); and a frame of the book scrolling against an idle frame of the open book.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Collection/CategoryButton.h"
#include "game/Scripts/Runtime/UI/Collection/CellView.h"
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::Collection::CellView;
using Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler;

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The main scene on a data folder of its own where every element is discovered.
class BookWorld {
  public:
    BookWorld() {
        folder_ =
            std::filesystem::temp_directory_path() / ("sticker-book-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        content::AddResourceRoots();
        content::RegisterScenes(world);
        engine::SaveStore::Main().Save("UnlockedIdSaveKey", ElementsSO::LoadAsset()->GetAllId());
        world.LoadScene("MainScene");
        Frames(40);
        canvas = world.FindRoot("Canvas")->transform();
        book = canvas->Find("CollectionUIHandler")->sceneObject()->GetComponent<CollectionUIHandler>();
    }
    ~BookWorld() { std::filesystem::remove_all(folder_); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Opens the book on its categories, then times the tap on "All" and the frame that lays it out.
    double OpenOnAll() {
        book->ShowByBtn();
        Frames(2);
        auto* all = book->CategoryButtons().front().Get();
        const auto start = Clock::now();
        all->OnClick();
        world.Step(kFrame);
        return Since(start);
    }
    void Close() {
        book->CloseBtnClick();
        book->CloseBtnClick();
        Frames(30);
    }
    // The stickers in sight, and their ids.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (engine::RecyclingCellView* view : book->scroller.Get()->activeCellViews())
            for (const auto& ref : dynamic_cast<CellView*>(view)->Stickers())
                if (ref.Get() && ref.Get()->sceneObject()->activeSelf()) ids.push_back(ref.Get()->Id());
        return ids;
    }
    // The same number of bare images under the canvas, each showing its element's icon at the
    // sticker's size, made and destroyed.
    double BareImages(const std::vector<int>& ids) {
        const auto start = Clock::now();
        engine::SceneObject* holder = engine::SceneObject::Create("Bare", canvas);
        for (int id : ids) {
            auto* rt = engine::RectTransform::Create("Image", holder->transform(),
                                                     engine::RectDef{.sizeDelta = {108, 108}});
            auto* image =
                rt->sceneObject()->AddComponent<engine::Image>(engine::ImageDef{.preserveAspect = true});
            auto icon = ElementsSO::Instance().GetIconById(id, 54);
            image->SetSprite(icon ? icon->sprite : nullptr);
        }
        world.Step(kFrame);
        const double seconds = Since(start);
        engine::SceneObject::DestroyImmediate(holder);
        return seconds;
    }

    engine::Engine world;
    engine::Transform* canvas = nullptr;
    CollectionUIHandler* book = nullptr;

  private:
    std::filesystem::path folder_;
};

// Cold: the book's first opening in a fresh world, then bare images of the same icons in a second
// fresh world, where none is loaded yet.
void BM_StickerBookOpenAllCold(benchmark::State& state) {
    double open = 0, bare = 0;
    size_t stickers = 0;
    for (auto _ : state) {
        std::vector<int> ids;
        {
            BookWorld w;
            const double seconds = w.OpenOnAll();
            state.SetIterationTime(seconds);
            open += seconds;
            ids = w.ShownIds();
            stickers = ids.size();
        }
        BookWorld bareWorld;
        bare += bareWorld.BareImages(ids);
    }
    state.counters["stickers"] = static_cast<double>(stickers);
    state.counters["ratio"] = bare > 0 ? open / bare : 0;
}
BENCHMARK(BM_StickerBookOpenAllCold)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_StickerBookOpenAllWarm(benchmark::State& state) {
    BookWorld w;
    w.OpenOnAll();
    const std::vector<int> ids = w.ShownIds();
    w.Close();
    w.BareImages(ids);  // the same icons, loaded once for both
    double open = 0, bare = 0;
    for (auto _ : state) {
        const double seconds = w.OpenOnAll();
        state.SetIterationTime(seconds);
        open += seconds;
        w.Close();
        bare += w.BareImages(ids);
    }
    state.counters["stickers"] = static_cast<double>(ids.size());
    state.counters["ratio"] = bare > 0 ? open / bare : 0;
}
BENCHMARK(BM_StickerBookOpenAllWarm)->Unit(benchmark::kMicrosecond)->Iterations(50)->UseManualTime();

// A frame in which the list moves by a fifth of a row, against an idle frame of the open book.
void BM_StickerBookScrollFrame(benchmark::State& state) {
    BookWorld w;
    w.OpenOnAll();
    w.Frames(30);
    engine::RecyclingList* list = w.book->scroller.Get();
    const int idleFrames = 200;
    auto start = Clock::now();
    w.Frames(idleFrames);
    const double idle = Since(start) / idleFrames;
    float position = 0;
    double scroll = 0;
    for (auto _ : state) {
        position += CollectionUIHandler::kRowHeight / 5;
        if (position > list->scrollSize()) position = 0;
        start = Clock::now();
        list->SetScrollPosition(position);
        w.world.Step(kFrame);
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        scroll += seconds;
    }
    const double iterations = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["idle_us"] = idle * 1e6;
    state.counters["ratio"] = idle > 0 ? scroll / iterations / idle : 0;
    state.counters["views"] = list->viewsCreated();
}
BENCHMARK(BM_StickerBookScrollFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

}  // namespace
