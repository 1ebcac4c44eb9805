#include "content/Demo/IconSheetScene.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"

namespace content {
namespace {

using namespace engine;

constexpr Color kBackground = Color::Hex(0x1d2433);
constexpr Color kTitle = Color::Hex(0xf2f5fa);
constexpr Color kCaption = Color::Hex(0xc3cddc);
constexpr float kCell = 172;     // reference pixels per grid cell
constexpr float kTile = 150;     // card background inside a cell
constexpr float kIcon = 118;     // icon on the card
constexpr float kGridTop = 230;  // below the title

}  // namespace

void BuildIconSheetScene() {
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5, .backgroundColor = kBackground});
    cameraObject->AddComponent<FixCamSize>();

    auto* canvasRect = RectTransform::Create("Canvas", nullptr);
    canvasRect->sceneObject()->AddComponent<Canvas>(
        CanvasDef{.referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0});
    canvasRect->sceneObject()->AddComponent<ScaleScreenController>();

    auto* title = RectTransform::Create("Title", canvasRect,
                                        RectDef{.anchorMin = {0, 1},
                                                .anchorMax = {1, 1},
                                                .pivot = {0.5f, 1},
                                                .anchoredPosition = {0, -70},
                                                .sizeDelta = {0, 120}});
    title->sceneObject()->AddComponent<Text>(TextDef{.text = "<b>Element icons</b>",
                                                     .fontSize = 72,
                                                     .color = kTitle,
                                                     .alignment = TextAnchor::MiddleCenter,
                                                     .raycastTarget = false});

    auto& catalogue = Tolvarin::Runtime::DataAssets::ElementsSO::Instance();
    auto ids = catalogue.GetAllId();
    auto* grid = RectTransform::Create("Grid", canvasRect,
                                       RectDef{.anchorMin = {0.5f, 1},
                                               .anchorMax = {0.5f, 1},
                                               .pivot = {0.5f, 1},
                                               .anchoredPosition = {0, -kGridTop},
                                               .sizeDelta = {kCell * kIconSheetColumns, kCell * 10}});
    for (int i = 0; i < kIconSheetCount && i < static_cast<int>(ids.size()); ++i) {
        int id = ids[static_cast<size_t>(i)];
        // Each tile sits centred in its grid cell, counted from the grid's top-left corner.
        float margin = (kCell - kTile) / 2;
        float x = static_cast<float>(i % kIconSheetColumns) * kCell + margin;
        float y = -(static_cast<float>(i / kIconSheetColumns) * kCell + margin);
        auto* cell = RectTransform::Create("Cell " + std::to_string(id), grid,
                                           RectDef::At({0, 1}, {kTile, kTile}, {x, y}));
        auto* tile = cell->sceneObject()->AddComponent<Image>(ImageDef{.raycastTarget = false});
        if (auto background = catalogue.GetBackgroundById(id)) tile->SetSprite(background->sprite);
        auto* iconRect = RectTransform::Create("Icon", cell, RectDef::At({0.5f, 0.5f}, {kIcon, kIcon}));
        auto* icon = iconRect->sceneObject()->AddComponent<Image>(
            ImageDef{.preserveAspect = true, .raycastTarget = false});
        if (auto art = catalogue.GetIconById(id)) icon->SetSprite(art->sprite);
    }

    auto* caption = RectTransform::Create("Caption", canvasRect,
                                          RectDef{.anchorMin = {0, 0},
                                                  .anchorMax = {1, 0},
                                                  .pivot = {0.5f, 0},
                                                  .anchoredPosition = {0, 60},
                                                  .sizeDelta = {0, 80}});
    caption->sceneObject()->AddComponent<Text>(
        TextDef{.text = std::to_string(ids.size()) + " elements in the catalogue",
                .fontSize = 44,
                .color = kCaption,
                .alignment = TextAnchor::MiddleCenter,
                .raycastTarget = false});
}

}  // namespace content
