#pragma once
// A fresh engine with a screen, an orthographic camera and a canvas, for the UI tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"

namespace uitest {

struct SceneDef {
    int width = 540, height = 1170;
    float orthographicSize = 5;
    bool withCamera = true;
    engine::CanvasDef canvas = {};
};

class UiTestScene {
  public:
    explicit UiTestScene(SceneDef def = {}) {
        engine::Screen::SetResolution(def.width, def.height);
        if (def.withCamera) {
            auto* camObj = engine::SceneObject::Create("Main Camera");
            camera = camObj->AddComponent<engine::Camera>(
                engine::CameraDef{.orthographicSize = def.orthographicSize});
        }
        canvasRect = engine::RectTransform::Create("Canvas", nullptr);
        canvas = canvasRect->sceneObject()->AddComponent<engine::Canvas>(def.canvas);
    }

    // An image laid out by `def` under `parent` (the canvas when null).
    engine::Image* AddImage(const std::string& name, const engine::RectDef& def,
                            engine::Transform* parent = nullptr,
                            engine::Color color = engine::Color::White()) {
        auto* rt = engine::RectTransform::Create(name, parent ? parent : canvasRect, def);
        return rt->sceneObject()->AddComponent<engine::Image>(engine::ImageDef{.color = color});
    }

    void Frame() { world.Step(1.0f / 60); }
    // Moves the pointer (screen pixels, origin bottom-left) and runs a frame.
    void PointerFrame(engine::Vec2 p, bool down) {
        engine::Input::InjectPointer(p, down);
        Frame();
    }

    engine::Engine world;
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
