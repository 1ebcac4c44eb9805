/*
 * Keeps the output size, density and allowed shapes in a system of the current engine, and derives
 * the game's view from them. Changes to the size or the shapes run Fit again, so readers find a
 * matching view. Without an engine, reads give the defaults and setters do nothing.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ScreenState final : EngineSystem {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    float narrowest = 0, widest = 0;
    ScreenView view{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};

    // Shrinks one side to the nearest allowed shape and centres the result. A 1200 x 1000 output
    // with widest 0.75 gives a 750 x 1000 view at x 225; a 1000 x 2400 output with narrowest 0.5
    // gives 1000 x 2000 at y 200. The clamp keeps the side at 1 pixel or more and within the
    // output.
    void Fit() {
        view = {0, 0, width, height};
        float aspect = static_cast<float>(width) / static_cast<float>(height);
        if (widest > 0 && aspect > widest) {
            view.width =
                std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * widest)), 1, width);
        } else if (narrowest > 0 && aspect < narrowest) {
            view.height =
                std::clamp(static_cast<int>(std::lround(static_cast<float>(width) / narrowest)), 1, height);
        }
        view.x = (width - view.width) / 2;
        view.y = (height - view.height) / 2;
    }
};

ScreenState* State() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetSystem<ScreenState>() : nullptr;
}

}  // namespace

int Screen::width() {
    auto* s = State();
    return s ? s->view.width : kDefaultWidth;
}

int Screen::height() {
    auto* s = State();
    return s ? s->view.height : kDefaultHeight;
}

float Screen::dpi() {
    auto* s = State();
    return s ? s->dpi : kDefaultDpi;
}

int Screen::outputWidth() {
    auto* s = State();
    return s ? s->width : kDefaultWidth;
}

int Screen::outputHeight() {
    auto* s = State();
    return s ? s->height : kDefaultHeight;
}

ScreenView Screen::view() {
    auto* s = State();
    return s ? s->view : ScreenView{0, 0, kDefaultWidth, kDefaultHeight};
}

Vec2 Screen::OutputToView(Vec2 output) {
    ScreenView v = view();
    // The view's bottom edge is this far above the output's.
    int bottom = outputHeight() - v.y - v.height;
    return {output.x - static_cast<float>(v.x), output.y - static_cast<float>(bottom)};
}

void Screen::SetResolution(int width, int height) {
    if (auto* s = State()) {
        // At least 1 pixel each way, because Fit divides by the height.
        s->width = std::max(1, width);
        s->height = std::max(1, height);
        s->Fit();
    }
}

void Screen::SetDpi(float dpi) {
    if (auto* s = State()) s->dpi = dpi > 0 ? dpi : kDefaultDpi;
}

void Screen::SetAspectRange(float narrowest, float widest) {
    if (auto* s = State()) {
        // Negative limits become 0, which Fit reads as no limit.
        s->narrowest = std::max(0.0f, narrowest);
        s->widest = std::max(0.0f, widest);
        s->Fit();
    }
}

}  // namespace engine
