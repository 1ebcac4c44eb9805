#pragma once
// A world for the board's view classes: the small test catalogue, a canvas, and a piece built the
// way the piece template builds one (plate and icon inside a visual, a glow, a fade group).

#include <gtest/gtest.h>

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
        using namespace engine;
        auto* root = RectTransform::Create("Piece", scene.canvasRect, RectDef{.sizeDelta = {100, 100}});
        root->sceneObject()->AddComponent<FadeGroup>();
        auto* visual = RectTransform::Create("Visual", root, RectDef::Stretch());
        auto* plate = RectTransform::Create("Background", visual, RectDef::Stretch());
        auto* icon = RectTransform::Create("Icon", visual, RectDef::Stretch(10, 10, 10, 10));
        auto* glow = RectTransform::Create("Light", root, RectDef::Stretch(-20, -20, -20, -20));
        glow->sceneObject()->SetActive(false);
        auto* piece = root->sceneObject()->AddComponent<ElementEntity>();
        piece->visual = visual;
        piece->background = plate->sceneObject()->AddComponent<Image>();
        piece->icon = icon->sceneObject()->AddComponent<Image>();
        piece->lightFx = glow->sceneObject();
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
