#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ScreenState final : EngineSystem {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

ScreenState* State() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetSystem<ScreenState>() : nullptr;
}

}  // namespace

int Screen::width() {
    auto* s = State();
    return s ? s->width : kDefaultWidth;
}

int Screen::height() {
    auto* s = State();
    return s ? s->height : kDefaultHeight;
}

float Screen::dpi() {
    auto* s = State();
    return s ? s->dpi : kDefaultDpi;
}

void Screen::SetResolution(int width, int height) {
    if (auto* s = State()) {
        s->width = std::max(1, width);
        s->height = std::max(1, height);
    }
}

void Screen::SetDpi(float dpi) {
    if (auto* s = State()) s->dpi = dpi > 0 ? dpi : kDefaultDpi;
}

}  // namespace engine
