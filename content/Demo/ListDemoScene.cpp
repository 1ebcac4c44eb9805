/*
 * Builds a screen that joins the themed element list with a few board pieces, running on a save of
 * its own. The save switch comes first, because the services, tray and pieces built after it
 * should find the demo's store and catalogue in place. Sprites and services follow, then the
 * camera and the canvas, which is filled with a background, a header, the card tray and the board.
 */
#include "content/Demo/ListDemoScene.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/Services/GlobalServicesStarter.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ElementTemplates.h"
#include "content/Templates/ListTemplates.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Core/Enums/ElementHightlightType.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"

namespace content {
namespace {

using namespace engine;
using namespace BoardStyle;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::ElementEntity;

constexpr int kDemoDiscovered = 64;
constexpr const char* kTitle = "<b>Your elements</b>";
constexpr const char* kSubtitle = "Swipe the cards to turn the page,\ntap the magnifier to search.";

// The demo's own save, so discovering its elements leaves the player's progress alone.
void UseDemoSave() {
    std::filesystem::path folder = std::filesystem::path(Application::persistentDataPath()) / "ListDemo";
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and a folder that already
    // exists is no error. On failure the demo logs a warning and carries on with the same path.
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("ListDemo: cannot make '{}': {}", folder.string(), error.message());
    // Order matters: the path changes before DefaultPath() is asked where the save lives, and the
    // new store is in place before the catalogue is reset. Resetting sooner could let the
    // catalogue read the player's save.
    Application::SetPersistentDataPath(folder.string());
    SaveStore::SetMain(std::make_unique<SaveStore>(SaveStore::DefaultPath()));
    ElementsSO::ResetData();  // reads the demo's discoveries from the demo's save
    ElementsSO& catalogue = ElementsSO::Instance();
    std::vector<int> ids = catalogue.GetAllId();
    // Unlocks the first 64 ids in the catalogue's order, or all of them when there are fewer.
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kDemoDiscovered); ++i)
        catalogue.UnlockElementById(ids[i]);
}

// Colour comes from a theme role, applied once the Text exists, so callers name a role and leave
// .color out.
Text* Label(const char* name, Transform* parent, const RectDef& rect, TextDef def, const char* role) {
    def.raycastTarget = false;
    Text* text = RectTransform::Create(name, parent, rect)->sceneObject()->AddComponent<Text>(std::move(def));
    ThemeText(text, role);
    return text;
}

ElementEntity* Piece(Transform* board, int id, Vec2 at) {
    auto* piece = ElementPieceTemplate().Instantiate<ElementEntity>(board);
    piece->sceneObject()->transformAs<RectTransform>()->SetAnchoredPosition(at);
    piece->SetID(id);
    return piece;
}

}  // namespace

void BuildListDemoScene() {
    UseDemoSave();
    RegisterUISprites();
    GlobalServicesStarter::Build();

    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5});
    cameraObject->AddComponent<FixCamSize>();

    auto* canvasRect = RectTransform::Create("Canvas", nullptr);
    canvasRect->sceneObject()->AddComponent<Canvas>(
        CanvasDef{.referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0});
    canvasRect->sceneObject()->AddComponent<ScaleScreenController>();
    ThemeImage(RectTransform::Create("Background", canvasRect, RectDef::Stretch())
                   ->sceneObject()
                   ->AddComponent<Image>(),
               kBackgroundRole);

    // Stretched across the canvas with a width change of -96, so it keeps 48 pixels clear at each
    // side: 984 wide on a 1080 canvas.
    auto* header = RectTransform::Create(
        "Header", canvasRect,
        RectDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {-96, 260}});
    Label("Title", header,
          RectDef{.anchorMin = {0, 1},
                  .anchorMax = {1, 1},
                  .pivot = {0.5f, 1},
                  .anchoredPosition = {0, -90},
                  .sizeDelta = {0, 96}},
          {.text = kTitle, .fontSize = 76, .alignment = TextAnchor::MiddleLeft}, kPrimaryTextRole);
    Label("Subtitle", header,
          RectDef{.anchorMin = {0, 1},
                  .anchorMax = {1, 1},
                  .pivot = {0.5f, 1},
                  .anchoredPosition = {0, -196},
                  .sizeDelta = {0, 100}},
          {.text = kSubtitle, .fontSize = 36, .alignment = TextAnchor::UpperLeft}, kSecondaryTextRole);

    // The tray at the bottom: the search bar over the list.
    BuildCardTray(canvasRect);

    // A corner of the board: two pieces about to merge, one of them hinted.
    auto* board = RectTransform::Create("Board", canvasRect,
                                        RectDef{.anchorMin = {0, 0},
                                                .anchorMax = {1, 1},
                                                .anchoredPosition = {0, (kTrayHeight - 260) / 2},
                                                .sizeDelta = {0, -(kTrayHeight + 320)}});
    // With a canvas of height H and a tray of height T, the board is H - T - 320 tall and centred
    // (T - 260) / 2 above the middle. Its lower edge is then at T + 30 and its upper edge at H -
    // 290, 30 clear of both the tray and the 260 tall header.
    Piece(board, 1, {-250, 60});
    ElementEntity* fire = Piece(board, 2, {40, -40});
    ElementEntity* steam = Piece(board, 5, {300, 160});
    steam->Highlight(Tolvarin::Core::Enums::ElementHightlightType::Hint);
    // The bubble is given the piece's transform rather than a position, so the piece has to be
    // created first.
    BuildTargetBubble(board)->Follow(fire->transform());
}

}  // namespace content
