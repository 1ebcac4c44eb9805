#pragma once
// A world for the board's view classes: the small test catalogue, a canvas, and a piece built the
// way the piece template builds one (plate and icon inside a visual, a glow, a fade group).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Support/TempDataFolder.h"

// The sizes of a test piece, in canvas units: its square, the icon's inset, how far the glow reaches out.
struct TestPieceDef {
    float size = 100;
    float iconInset = 10;
    float glowReach = 20;
    bool iconTakesTaps = true;
};

// A piece built the way the piece template builds one, under `parent`.
inline Tolvarin::Runtime::UI::ElementEntity* BuildTestPiece(engine::Transform* parent,
                                                            const std::string& name,
                                                            const TestPieceDef& def) {
    using namespace engine;
    const float in = def.iconInset, out = -def.glowReach;
    auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = {def.size, def.size}});
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* visual = RectTransform::Create("Visual", root, RectDef::Stretch());
    auto* plate = RectTransform::Create("Background", visual, RectDef::Stretch());
    auto* icon = RectTransform::Create("Icon", visual, RectDef::Stretch(in, in, in, in));
    auto* glow = RectTransform::Create("Light", root, RectDef::Stretch(out, out, out, out));
    glow->sceneObject()->SetActive(false);
    auto* piece = root->sceneObject()->AddComponent<Tolvarin::Runtime::UI::ElementEntity>();
    piece->visual = visual;
    piece->background = plate->sceneObject()->AddComponent<Image>();
    piece->icon = icon->sceneObject()->AddComponent<Image>(ImageDef{.raycastTarget = def.iconTakesTaps});
    piece->lightFx = glow->sceneObject();
    return piece;
}

class BoardTestWorld : public ::testing::Test {
  protected:
    using ElementEntity = Tolvarin::Runtime::UI::ElementEntity;
    using ElementsSO = Tolvarin::Runtime::DataAssets::ElementsSO;

    BoardTestWorld() {
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kSmallCatalogue);
    }
    ~BoardTestWorld() override {
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }

    ElementEntity* MakePiece(bool withBackground = true) {
        ElementEntity* piece = BuildTestPiece(scene.canvasRect, "Piece", TestPieceDef{});
        piece->withBackground = withBackground;
        return piece;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    uitest::UiTestScene scene;
    TempDataFolder data;
    engine::LogCapture log;
};
