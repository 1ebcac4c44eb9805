// The main scene at every portrait shape it supports, with long names on the cards, on the board and
// in the reveal: the screen's parts do not overlap, nothing leaves the screen, no text runs outside
// its rectangle, pieces stay on the board when it changes size, everything tappable is at least
// 48 dp, and the first merge's sound never clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Support/SceneShot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/play/PlayDriver.h"
#include "engine/play/PlayScript.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Selectable.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"
#include "game/Support/TempDataFolder.h"

using namespace engine;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::ElementCard;
using Tolvarin::Runtime::UI::ElementEntity;
using Tolvarin::Runtime::UI::MainSceneUIController;
using Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler;
using Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler;

namespace {

constexpr int kMagnifyingGlass = 366;

// A player who has found the starters and a handful of the catalogue's longest names: the save is
// written into the data folder before the engine whose world opens it.
struct LongNamesInstall {
    explicit LongNamesInstall(bool fresh = false) {
        Resources::ClearCache();
        if (fresh) return;
        SaveStore save((data.path() / "save.json").string());
        save.Save(ElementsSO::UnlockedIdSaveKey,
                  std::vector<int>{1, 2, 3, 4, 14, 364, 101, 537, 506, 466, 480, 447, 9, kMagnifyingGlass});
    }
    TempDataFolder data;
};

struct Shape {
    const char* name;
    int width, height;
};

// An upright rectangle on the screen, in pixels (origin bottom-left).
engine::Rect OnScreen(const RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    Vec2 a = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[0]);
    Vec2 b = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[2]);
    return engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
}

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
           b.yMin() < a.yMax() - 0.5f;
}

bool Inside(engine::Rect inner, engine::Rect outer, float slack = 0.5f) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

std::string Describe(engine::Rect r) {
    return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" +
           std::to_string(r.xMax()) + ", " + std::to_string(r.yMax()) + ")";
}

class MainSceneLayout : protected LongNamesInstall, public SceneShot {
  protected:
    MainSceneLayout() : SceneShot("MainScene") {}

    MainSceneUIController* Board() { return world.FindRoot("Canvas")->GetComponent<MainSceneUIController>(); }
    engine::Rect ScreenRect() const {
        return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    // A piece at each corner of the board, as far out as a drop could put it, and one in the middle.
    void PiecesAtTheBoardsCorners() {
        auto corners = Rect("Board")->GetWorldCorners();
        for (const Vec3& c : corners) Board()->GetFromPool(c.xy(), kMagnifyingGlass);
        Board()->GetFromPool((corners[0].xy() + corners[2].xy()) / 2, kMagnifyingGlass);
    }
    std::vector<ElementEntity*> Pieces() {
        std::vector<ElementEntity*> out;
        for (const auto& ref : Board()->Pieces().OnBoard())
            if (ElementEntity* p = ref.Get()) out.push_back(p);
        return out;
    }
    void ExpectPiecesOnTheBoard(const char* when) {
        engine::Rect board = OnScreen(Rect("Board"));
        for (ElementEntity* piece : Pieces())
            EXPECT_TRUE(Inside(OnScreen(piece->sceneObject()->transformAs<RectTransform>()), board, 1))
                << when << ": a piece at "
                << Describe(OnScreen(piece->sceneObject()->transformAs<RectTransform>()))
                << " leaves the board " << Describe(board);
    }
    // Every visible character of every active text lies inside the text's rectangle, and names break
    // only between words.
    void ExpectTextsInsideTheirRectangles() {
        for (Text* text : world.FindRoot("Canvas")->GetComponentsInChildren<Text>()) {
            if (text->text().empty()) continue;
            engine::Rect r = text->rectTransform()->rect();
            const std::string path = text->sceneObject()->name() + " \"" + text->text() + "\"";
            for (const TextGlyph& g : text->glyphs()) {
                if (!g.isVisible) continue;
                EXPECT_GE(g.bottomLeft.x, r.xMin() - 1) << path;
                EXPECT_LE(g.topRight.x, r.xMax() + 1) << path;
                EXPECT_GE(g.bottomLeft.y, r.yMin() - 1) << path;
                EXPECT_LE(g.topRight.y, r.yMax() + 1) << path;
            }
            EXPECT_FALSE(text->layout().truncated) << path << " loses lines";
            if (text->bestFit()) {
                EXPECT_FALSE(text->layout().wordBroken) << path << " breaks inside a word";
            }
        }
    }
    // Draws the next frame of this backend and reads it back.
    void Shoot(HeadlessBackend& backend) {
        std::string path = (data.path() / "shot.png").string();
        ScreenCapture::CaptureScreenshot(path);
        backend.StepFrame();
        shot = Texture::LoadFile(path);
        ASSERT_TRUE(shot) << path;
    }
    // Shows the reveal of an element, as the popup queue does, and lets its show animation end.
    void Reveal(HeadlessBackend& backend, int id) {
        auto* reveal = world.FindRoot("Canvas")->GetComponentInChildren<UnlockedElementUIHandler>(true);
        ASSERT_NE(reveal, nullptr);
        reveal->sceneObject()->SetActive(true);
        reveal->StartRoutine(reveal->ShowElement(id, 1));
        for (int i = 0; i < 80; ++i) backend.StepFrame();
    }
};

class MainSceneAtShape : public MainSceneLayout, public ::testing::WithParamInterface<Shape> {};

TEST_P(MainSceneAtShape, PartsKeepApartAndTextsStayInTheirRectangles) {
    const Shape& shape = GetParam();
    HeadlessBackend backend(world, HeadlessDef{.width = shape.width, .height = shape.height});
    for (int i = 0; i < 3; ++i) backend.StepFrame();
    PiecesAtTheBoardsCorners();
    for (int i = 0; i < 30; ++i) backend.StepFrame();

    const engine::Rect screen = ScreenRect();
    const engine::Rect header = OnScreen(Rect("Header")), board = OnScreen(Rect("Board")),
                       tray = OnScreen(Rect("Tray"));
    for (engine::Rect part : {header, board, tray}) EXPECT_TRUE(Inside(part, screen)) << Describe(part);
    EXPECT_FALSE(Overlap(header, board)) << Describe(header) << " " << Describe(board);
    EXPECT_FALSE(Overlap(board, tray)) << Describe(board) << " " << Describe(tray);
    EXPECT_FALSE(Overlap(header, tray));
    EXPECT_GE(board.height, 0.25f * screen.height) << "the board keeps a useful share of the screen";
    for (const char* text : {"Header/Title", "Header/Discovered"})
        EXPECT_TRUE(Inside(OnScreen(Rect(text)), header)) << text;
    ASSERT_EQ(Pieces().size(), 5u);
    ExpectPiecesOnTheBoard("pieces dropped at the corners");
    int cards = 0;
    for (ElementCard* card : world.FindRoot("Canvas")->GetComponentsInChildren<ElementCard>()) {
        ++cards;
        EXPECT_GE(card->elementName->fontSizeUsed(), 36 - 0.01f) << card->elementName->text();
        EXPECT_LE(card->elementName->lineCount(), 2) << card->elementName->text();
    }
    EXPECT_GE(cards, 12) << "a full first page of cards, five of them long names";
    ExpectTextsInsideTheirRectangles();

    // The reveal of the longest name: the card and the sheet on the screen, the name on the sheet.
    Reveal(backend, kMagnifyingGlass);
    Shoot(backend);
    const engine::Rect sheet = OnScreen(Rect("UnlockedElementUIHandler/Body/Sheet"));
    const engine::Rect card = OnScreen(Rect("UnlockedElementUIHandler/Body/Card"));
    const engine::Rect hand = OnScreen(Rect("UnlockedElementUIHandler/Body/TapHand"));
    for (engine::Rect part : {sheet, card, hand}) EXPECT_TRUE(Inside(part, screen)) << Describe(part);
    EXPECT_TRUE(Inside(hand, sheet)) << "the hand stands on the popup, over nothing behind it";
    RectTransform* name = Rect("UnlockedElementUIHandler/Body/Sheet/Texts/Name");
    EXPECT_EQ(name->sceneObject()->GetComponent<Text>()->text(), "Magnifying Glass");
    EXPECT_TRUE(Inside(OnScreen(name), sheet));
    ExpectTextsInsideTheirRectangles();
    // Pixel probes along the name's row: the sheet just inside both of its edges, the dim outside.
    RectTransform* sheetRect = Rect("UnlockedElementUIHandler/Body/Sheet");
    engine::Rect local = sheetRect->rect();
    float row = sheetRect->InverseTransformPoint(name->TransformPoint(Vec3{})).y;
    for (float x : {local.xMin() + 6, local.xMax() - 6})
        EXPECT_TRUE(Near(At(sheetRect, {x, row}), Color::White(), 0.05f))
            << "the name stays off the sheet's edge";
    for (float x : {local.xMin() - 8, local.xMax() + 8})
        EXPECT_LT(At(sheetRect, {x, row}).r, 0.45f) << "the dim beside the sheet";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainSceneAtShape,
                         ::testing::Values(Shape{"Tall9by21", 540, 1260}, Shape{"Phone9by19_5", 540, 1170},
                                           Shape{"Classic9by16", 540, 960}, Shape{"Tablet3by4", 720, 960},
                                           Shape{"LandscapeLetterboxed", 1280, 720}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainSceneLayout, PiecesStayOnTheBoardWhenTheWindowChangesShape) {
    HeadlessBackend backend(world, HeadlessDef{.width = 540, .height = 1260});
    for (int i = 0; i < 3; ++i) backend.StepFrame();
    PiecesAtTheBoardsCorners();
    for (int i = 0; i < 10; ++i) backend.StepFrame();
    for (Shape s : {Shape{"3:4", 720, 960}, Shape{"9:16", 540, 960}, Shape{"9:21", 540, 1260}}) {
        Screen::SetResolution(s.width, s.height);
        for (int i = 0; i < 3; ++i) backend.StepFrame();
        ExpectPiecesOnTheBoard(s.name);
    }
}

// Closing, the reveal zooms out and fades over 0.3 s: at no frame does a light band reach across the
// dim to the screen's edges.
TEST_F(MainSceneLayout, TheRevealClosesWithoutALightBandAcrossTheDim) {
    HeadlessBackend backend(world, HeadlessDef{});
    for (int i = 0; i < 3; ++i) backend.StepFrame();
    Reveal(backend, kMagnifyingGlass);
    auto* reveal = world.FindRoot("Canvas")->GetComponentInChildren<UnlockedElementUIHandler>(true);
    RectTransform* sheet = Rect("UnlockedElementUIHandler/Body/Sheet");
    const float rows[] = {0.2f, 0.5f, 0.8f};
    reveal->TapToContinue();
    int frames = 0;
    while (reveal->sceneObject()->activeSelf() && frames < 40) {
        // The sheet's rows, at the screen's left and right edges, in screen pixels.
        std::vector<Vec2> probes;
        for (float fy : rows) {
            engine::Rect r = sheet->rect();
            Vec3 world = sheet->TransformPoint(Vec3{0, r.yMin() + r.height * fy, 0});
            float y = RectTransformUtility::WorldToScreenPoint(Camera::main(), world).y;
            probes.push_back({3, y});
            probes.push_back({static_cast<float>(Screen::width()) - 4, y});
        }
        Shoot(backend);
        ++frames;
        if (!reveal->sceneObject()->activeSelf()) break;
        for (Vec2 p : probes) {
            if (p.y < 0 || p.y >= static_cast<float>(Screen::height())) continue;
            Color c = shot->GetPixel(static_cast<int>(p.x), Screen::height() - 1 - static_cast<int>(p.y));
            EXPECT_LT(c.r + c.g + c.b, 1.5f)
                << "frame " << frames << " of the close, at " << p.x << ", " << p.y;
        }
    }
    EXPECT_GT(frames, 10) << "the close was watched frame by frame";
    EXPECT_FALSE(reveal->sceneObject()->activeSelf());
}

// On phones of the reference width (1080 pixels = 360 dp at 480 dpi) and on a 3:4 tablet, every
// button, field, card and piece of the scene and of both popups is at least 48 dp each way.
TEST_F(MainSceneLayout, EverythingTappableIsAtLeastFortyEightDp) {
    for (Shape s : {Shape{"9:19.5", 1080, 2340}, Shape{"9:16", 1080, 1920}, Shape{"3:4", 1536, 2048}}) {
        SCOPED_TRACE(s.name);
        HeadlessBackend backend(world, HeadlessDef{.width = s.width, .height = s.height, .dpi = 480});
        for (int i = 0; i < 3; ++i) backend.StepFrame();
        Board()->GetFromPool(Rect("Board")->position().xy(), kMagnifyingGlass);
        auto* info = world.FindRoot("Canvas")->GetComponentInChildren<ElementInforUIHandler>(true);
        ASSERT_NE(info, nullptr);
        info->ShowWithID(kMagnifyingGlass);
        for (int i = 0; i < 60; ++i) backend.StepFrame();  // the panel has popped in
        Reveal(backend, kMagnifyingGlass);
        // The search field shows once the bar opens; its hit rectangle counts too.
        Rect("Tray/SearchBar/Field")->sceneObject()->SetActive(true);
        backend.StepFrame();

        const float dpPerPixel = 160 / Screen::dpi();
        int checked = 0;
        auto expectLarge = [&](const RectTransform* rt, const std::string& what) {
            engine::Rect r = OnScreen(rt);
            ++checked;
            EXPECT_GE(r.width * dpPerPixel, 48 - 0.05f)
                << what << " is " << r.width * dpPerPixel << " dp wide";
            EXPECT_GE(r.height * dpPerPixel, 48 - 0.05f)
                << what << " is " << r.height * dpPerPixel << " dp tall";
        };
        SceneObject* canvas = world.FindRoot("Canvas");
        for (Selectable* selectable : canvas->GetComponentsInChildren<Selectable>())
            expectLarge(selectable->sceneObject()->transformAs<RectTransform>(),
                        selectable->sceneObject()->name());
        for (ElementCard* card : canvas->GetComponentsInChildren<ElementCard>())
            expectLarge(card->sceneObject()->transformAs<RectTransform>(),
                        "card " + card->elementName->text());
        for (ElementEntity* piece : Pieces())
            expectLarge(piece->sceneObject()->transformAs<RectTransform>(), "piece");
        // The clear button, the search toggle and field, the reveal's two buttons, the info popup's
        // dim, cross and "Got it", at least one card and the piece.
        EXPECT_GE(checked, 10);
        info->CloseBtnClick();
        for (int i = 0; i < 30; ++i) backend.StepFrame();
    }
}

// The first session of a new player with the music on: two cards onto the board, the merge, the
// reveal with its fanfare and spoken name, the tap to go on. The mix keeps 1 dB of headroom.
TEST(MainSceneSound, TheFirstMergeSessionNeverClips) {
    LongNamesInstall install{/*fresh=*/true};
    Engine world;
    content::AddResourceRoots();
    content::RegisterScenes(world);
    world.LoadScene("MainScene");
    PlayDriver driver{world};
    HeadlessBackend backend(world, HeadlessDef{});
    const std::string card = "MainScene/Canvas/Tray/UnlockedElementList/Container/UnlockedPage/ElementCard";
    auto parsed = PlayScript::Parse(
        "wait 0.3\n"
        "drag-to " +
            card +
            "[0] 150 700 0.5\n"
            "drag-to " +
            card +
            "[1] 156 704 0.5\n"
            // The first launch's tutorial put both on its slots: Fire onto Water.
            "drag MainScene/Canvas/Board/ElementEntity[1] MainScene/Canvas/Board/ElementEntity[0] 0.5\n"
            "expect-text MainScene/Canvas/UnlockedElementUIHandler/Body/Sheet/Texts/Name "
            "Steam\n"
            "wait 3\n"
            "tap MainScene/Canvas/UnlockedElementUIHandler/Body/TapHint\n"
            "wait 2\n",
        "first-merge.play");
    ASSERT_TRUE(std::holds_alternative<PlayScript>(parsed));
    auto& audio = world.GetSystem<AudioSystem>();
    PlayHost host{[&] { return backend.StepFrame(); }, [&] { return backend.frameSeconds(); }};
    PlayOutcome outcome = driver.Run(std::get<PlayScript>(parsed), host);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_TRUE(audio.IsPlaying("BGM")) << "the music is on";
    float peak = audio.outputPeak();
    EXPECT_GT(peak, 0.2f) << "the session was heard";
    EXPECT_LE(peak, 0.8913f) << "peak " << 20 * std::log10(peak) << " dBFS, over -1 dBFS";
}

}  // namespace
