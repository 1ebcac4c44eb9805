// One frame of an icon-heavy screen: 300 icons drawn at 64 pixels and 50 labels on a 540 x 1170
// portrait screen, with the pointer moving over them. BM_UiFrameSoftwareRendered includes SDL's
// software renderer drawing into memory (as the headless backend does); BM_UiFrameWithoutRendering is
// the same frame's layout and event system only.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 1170;
constexpr int kIcons = 300, kLabels = 50, kDistinctIcons = 60;

// A 256-pixel icon like the generated ones: a shaded disc on a transparent square.
std::shared_ptr<Sprite> MakeIcon(int seed) {
    auto t = std::make_shared<Texture>(256, 256);
    Color base = Color::Hex(0x204080 + static_cast<uint32_t>(seed) * 0x030507 % 0xa0a0a0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float dx = x - 127.5f, dy = y - 127.5f, d = std::sqrt(dx * dx + dy * dy);
            float a = Mathf::Clamp01(110 - d);
            t->SetPixel(x, y, Lerp(base, Color::White(), Mathf::Clamp01(-(dx + dy) / 400)).WithAlpha(a));
        }
    return std::make_shared<Sprite>(t);
}

struct IconScreen {
    IconScreen() {
        Screen::SetResolution(kWidth, kHeight);
        SceneObject::Create("Camera")->AddComponent<Camera>(
            CameraDef{.backgroundColor = Color::Hex(0x17202e)});
        auto* canvas = RectTransform::Create("Canvas", nullptr);
        canvas->sceneObject()->AddComponent<Canvas>();  // 1080 wide: 128 canvas units are 64 pixels
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int i = 0; i < kDistinctIcons; ++i) sprites.push_back(MakeIcon(i));
        for (int i = 0; i < kIcons; ++i) {
            int col = i % 15, row = i / 15;  // 15 x 20 grid, overlapping a little, as a crowded board does
            auto* rt = RectTransform::Create(
                "Icon", canvas, RectDef::At({0, 1}, {128, 128}, {30.0f + col * 68, -40.0f - row * 110}));
            rt->sceneObject()
                ->AddComponent<Image>(ImageDef{})
                ->SetSprite(sprites[static_cast<size_t>(i % kDistinctIcons)]);
        }
        for (int i = 0; i < kLabels; ++i) {
            int col = i % 5, row = i / 5;
            auto* rt = RectTransform::Create(
                "Label", canvas, RectDef::At({0, 1}, {200, 50}, {20.0f + col * 210, -140.0f - row * 220}));
            rt->sceneObject()->AddComponent<Text>(TextDef{.text = "Element " + std::to_string(i + 1),
                                                          .fontSize = 34,
                                                          .color = Color::White(),
                                                          .alignment = TextAnchor::MiddleCenter});
        }
    }
    // The pointer wanders across the screen, so hover and raycasts do real work every frame.
    void Frame() {
        ++frame;
        Input::InjectPointerMove(
            {static_cast<float>(frame * 7 % kWidth), static_cast<float>(frame * 13 % kHeight)});
        world.Step(1.0f / 60);
    }
    Engine world;
    int frame = 0;
};

void BM_UiFrameSoftwareRendered(benchmark::State& state) {
    IconScreen screen;
    OffscreenTarget target(kWidth, kHeight);
    RenderSystem::Get().Attach(&target.renderer(), /*everyFrame=*/true);
    for (int i = 0; i < 5; ++i) screen.Frame();  // fill the caches
    target.ReadPixel(0, 0);
    for (auto _ : state) {
        screen.Frame();
        // The software renderer runs its queued draws when flushed; reading a pixel flushes.
        benchmark::DoNotOptimize(target.ReadPixel(kWidth / 2, kHeight / 2));
    }
    state.counters["drawCalls"] = target.renderer().stats().drawCalls;
    RenderSystem::Get().Detach();
}
BENCHMARK(BM_UiFrameSoftwareRendered)->Unit(benchmark::kMillisecond);

void BM_UiFrameWithoutRendering(benchmark::State& state) {
    IconScreen screen;
    for (int i = 0; i < 5; ++i) screen.Frame();
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_UiFrameWithoutRendering)->Unit(benchmark::kMicrosecond);

}  // namespace
