/*
 * Builds one page of a grid of element pictures from the catalogue. A page number becomes a range
 * of positions in the id list, and each position a column and row, so a page can be built without
 * the ones before it. Title and caption are worked out from the same count and range as the grid.
 * Scenes are registered as closures that hold their page number.
 */
#include "content/Demo/IconSheetScene.h"

#include <algorithm>
#include <string>

#include "content/Templates/BoardStyle.h"
#include "engine/core/Engine.h"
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
// Six columns take 6 * 172 = 1032 of the 1080 reference width, which leaves 24 on each side of the
// centred grid.
constexpr float kCellWidth = 172;   // reference pixels per grid cell
constexpr float kCellHeight = 222;  // the tile and two lines of name
constexpr float kTile = BoardStyle::kListCardSize.x;
constexpr float kIcon = kTile * (1 - 2 * BoardStyle::kPieceIconInset);  // as a card insets it
constexpr float kNameSize = 22;
constexpr float kGridTop = 200;  // below the title

Text* AddText(RectTransform* parent, const std::string& name, const RectDef& rect, TextDef def) {
    auto* box = RectTransform::Create(name, parent, rect);
    def.raycastTarget = false;
    return box->sceneObject()->AddComponent<Text>(std::move(def));
}

}  // namespace

std::string IconSheetSceneName(int page) {
    return "IconSheet" + std::to_string(page);
}

void BuildIconSheetPage(int page) {
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5, .backgroundColor = kBackground});
    cameraObject->AddComponent<FixCamSize>();

    auto* canvasRect = RectTransform::Create("Canvas", nullptr);
    canvasRect->sceneObject()->AddComponent<Canvas>(
        CanvasDef{.referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0});
    canvasRect->sceneObject()->AddComponent<ScaleScreenController>();

    auto& catalogue = Tolvarin::Runtime::DataAssets::ElementsSO::Instance();
    auto ids = catalogue.GetAllId();
    const int count = static_cast<int>(ids.size());
    // Rounds up: with 54 to a page, 54 elements give 107 / 54 = 1 page and 55 give 108 / 54 = 2.
    // An empty catalogue gives 0, which max lifts to 1.
    const int pages = std::max(1, (count + kIconSheetPerPage - 1) / kIconSheetPerPage);
    // page is 1-based: page 2 starts at index 54 and stops before 108 or at the end of the list.
    // Past the final page, first is at least count and last equals count, so the loop below does
    // not run.
    const int first = (page - 1) * kIconSheetPerPage;
    const int last = std::min(count, first + kIconSheetPerPage);

    AddText(canvasRect, "Title",
            RectDef{.anchorMin = {0, 1},
                    .anchorMax = {1, 1},
                    .pivot = {0.5f, 1},
                    .anchoredPosition = {0, -60},
                    .sizeDelta = {0, 110}},
            TextDef{.text = "<b>Element icons</b>  " + std::to_string(page) + " / " + std::to_string(pages),
                    .fontSize = 64,
                    .color = kTitle,
                    .alignment = TextAnchor::MiddleCenter});

    auto* grid = RectTransform::Create(
        "Grid", canvasRect,
        RectDef{.anchorMin = {0.5f, 1},
                .anchorMax = {0.5f, 1},
                .pivot = {0.5f, 1},
                .anchoredPosition = {0, -kGridTop},
                .sizeDelta = {kCellWidth * kIconSheetColumns, kCellHeight * kIconSheetRows}});
    for (int i = first; i < last; ++i) {
        const int id = ids[static_cast<size_t>(i)];
        const int slot = i - first;
        // Each tile sits centred across its cell, counted from the grid's top-left corner.
        const float x = static_cast<float>(slot % kIconSheetColumns) * kCellWidth + (kCellWidth - kTile) / 2;
        // Integer division gives the row and the remainder the column: slot 8 is column 2, row 1,
        // so its cell starts at x 344 and y -222. y is negative because it is measured down from
        // the grid's top.
        const float y = -static_cast<float>(slot / kIconSheetColumns) * kCellHeight;
        auto* cell = RectTransform::Create("Cell " + std::to_string(id), grid,
                                           RectDef::At({0, 1}, {kTile, kTile}, {x, y}));
        auto* tile = cell->sceneObject()->AddComponent<Image>(ImageDef{.raycastTarget = false});
        // An id without a background or icon keeps a bare Image, and one without a name shows "?";
        // the cell and its id still appear, so the gap can be seen.
        if (auto background = catalogue.GetBackgroundById(id)) tile->SetSprite(background->sprite);
        auto* iconRect = RectTransform::Create("Icon", cell, RectDef::At({0.5f, 0.5f}, {kIcon, kIcon}));
        auto* icon = iconRect->sceneObject()->AddComponent<Image>(
            ImageDef{.preserveAspect = true, .raycastTarget = false});
        if (auto art = catalogue.GetIconById(id)) icon->SetSprite(art->sprite);
        // Hung 4 pixels below the tile's lower edge, the box takes the rest of the cell's height.
        // Overflow lets a long name run past the box instead of being cut.
        AddText(cell, "Name",
                RectDef{.anchorMin = {0.5f, 0},
                        .anchorMax = {0.5f, 0},
                        .pivot = {0.5f, 1},
                        .anchoredPosition = {0, -4},
                        .sizeDelta = {kCellWidth - 6, kCellHeight - kTile - 4}},
                TextDef{.text = std::to_string(id) + " " + catalogue.GetNameById(id).value_or("?"),
                        .fontSize = kNameSize,
                        .color = kCaption,
                        .alignment = TextAnchor::UpperCenter,
                        .verticalOverflow = VerticalWrapMode::Overflow});
    }

    // Positions are shown from 1: with 100 elements, page 2 has first 54 and last 100 and reads
    // "elements 55 to 100 of 100". last needs no + 1, being one past the final index.
    const std::string caption = first < count ? "elements " + std::to_string(first + 1) + " to " +
                                                    std::to_string(last) + " of " + std::to_string(count)
                                              : "past the last of the " + std::to_string(count) + " elements";
    AddText(
        canvasRect, "Caption",
        RectDef{.anchorMin = {0, 0},
                .anchorMax = {1, 0},
                .pivot = {0.5f, 0},
                .anchoredPosition = {0, 40},
                .sizeDelta = {0, 70}},
        TextDef{.text = caption, .fontSize = 40, .color = kCaption, .alignment = TextAnchor::MiddleCenter});
}

void RegisterIconSheetScenes(engine::Engine& engine) {
    engine.RegisterScene("IconSheet", [] { BuildIconSheetPage(1); });
    // Each closure copies page, because it is called after the loop variable has gone.
    for (int page = 1; page <= kIconSheetPages; ++page)
        engine.RegisterScene(IconSheetSceneName(page), [page] { BuildIconSheetPage(page); });
}

}  // namespace content
