/*
 * Gives the list tests a catalogue, a built list and ways to read what it holds. The constructor
 * installs the catalogue text and the services; a test then calls Discover to unlock elements and
 * BuildList to create the scroller, the flick and the list handle on one object. BuildList ends
 * with a frame, after which the pages can be read. PageSizes and AllIds read the list's data,
 * while ShownIds reads the cards that are on view. The destructor takes the catalogue text out of
 * the shared resources again.
 */
#pragma once
// A discovered-elements list as the main scene builds one, on a catalogue of 120 elements named
// "Eaa", "Eab", ... in two categories ("Even" and "Odd" ids), with the sort service and a recording
// sound service in the global registry. The list is 1000 units wide; its page template's grid
// (paddings 20, cells 100 wide, spacing 10) fits 8 columns, so a page holds 24 cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/SortModeManager.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/CellView.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/FlickSnap.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"

// Records sounds played by name together with their volume; a sound passed as a clip leaves no
// entry.
class RecordingSound : public Tolvarin::Core::Interfaces::ISoundHandler {
  public:
    std::vector<std::pair<std::string, float>> played;
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool) override {}
    void PlaySFXByPublicSource(std::string_view name, float volumeScale) override {
        played.emplace_back(std::string(name), volumeScale);
    }
    void PlaySFXByPublicSource(std::shared_ptr<const engine::AudioClip>, float) override {}
    void PlayCustom(std::string_view, float) override {}
};

class ListTestWorld : public ::testing::Test {
  protected:
    using ElementsSO = Tolvarin::Runtime::DataAssets::ElementsSO;
    using UnlockedElementHandle = Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle;
    using CellView = Tolvarin::Runtime::UI::UnlockedElementList::CellView;
    using FlickSnap = Tolvarin::Runtime::UI::FlickSnap;
    using ElementCard = Tolvarin::Runtime::UI::ElementCard;
    using SortModeManager = Tolvarin::Manager::SortModeManager;
    using CategoryPack = Tolvarin::Runtime::Category::CategoryPack;

    static constexpr int kElements = 120;
    static constexpr float kListWidth = 1000;

    // Counts in base 26 with two letters, so names sort in the order of their ids: 26 gives "Eaz",
    // 27 gives "Eba", and 29 gives "Ebc". Two letters are enough for 676 ids.
    static std::string NameOf(int id) {  // ids 1.. give "Eaa", "Eab", ...
        int i = id - 1;
        return std::string("E") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
    }

    ListTestWorld() {
        // A catalogue left in the cache by an earlier test could be used in place of this one.
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", Catalogue().dump());
        sound = std::make_shared<RecordingSound>();
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        // A new manager for each fixture, so a test does not go on with the object an earlier one
        // has used.
        ServiceContainer::Global().Register<SortModeManager>(std::make_shared<SortModeManager>());
    }
    ~ListTestWorld() override {
        // The override goes before the cache is emptied, so the test catalogue cannot be handed to
        // a later test.
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }

    static nlohmann::json Catalogue() {
        // Made arrays explicitly, since a default json value is null. The empty recipe lists below
        // are written the same way and so come out as [] in the text.
        nlohmann::json elements = nlohmann::json::array(), even = nlohmann::json::array(),
                       odd = nlohmann::json::array();
        for (int id = 1; id <= kElements; ++id) {
            elements.push_back({{"id", id},
                                {"name", NameOf(id)},
                                {"final", false},
                                {"canBeMadeWith", nlohmann::json::array()},
                                {"makes", nlohmann::json::array()}});
            (id % 2 == 0 ? even : odd).push_back(id);
        }
        // nlohmann::json makes an object of a brace list whose entries are all pairs that begin
        // with a string, and an array of any other. The whole and the two categories thus become
        // objects, while the list of categories becomes an array.
        return {{"elementData", elements},
                {"categories", {{{"name", "Even"}, {"ids", even}}, {{"name", "Odd"}, {"ids", odd}}}}};
    }

    // Discovers ids 1..count beyond the five defaults, in descending order, so discovery order and
    // alphabetical order differ.
    void Discover(int count) {
        // Starters within the range are asked for again without harm to the count: after
        // Discover(40) the list holds 40 ids. count should not exceed kElements, the last id in
        // the catalogue.
        for (int id = count; id >= 1; --id) ElementsSO::Instance().UnlockElementById(id);
    }

    // The smallest card these tests need: the name text is the one field set. The function runs
    // for each instance and returns its root object.
    static engine::Template CardTemplate() {
        return engine::Template("Card", [](engine::Transform* parent, const std::string& name) {
            auto* rt = engine::RectTransform::Create(name, parent);
            auto* card = rt->sceneObject()->AddComponent<ElementCard>();
            card->elementName =
                engine::RectTransform::Create("Name", rt)->sceneObject()->AddComponent<engine::Text>();
            return rt->sceneObject();
        });
    }
    // Eight columns need 20 + 20 + 8 * 100 + 7 * 10 = 910 of the width of 1000, and nine need
    // 1020. Three rows need 10 + 10 + 3 * 200 + 2 * 10 = 640 of the height of 660. Changing a
    // number here can change the page size of 24 that the tests count on.
    static engine::Template PageTemplate() {
        return engine::Template("Page", [](engine::Transform* parent, const std::string& name) {
            auto* rt = engine::RectTransform::Create(name, parent);
            rt->sceneObject()->AddComponent<engine::GridLayoutGroup>(engine::GridLayoutDef{
                .padding = {20, 20, 10, 10}, .cellSize = {100, 200}, .spacing = {10, 10}});
            rt->sceneObject()->AddComponent<CellView>()->elementCardPref = CardTemplate();
            return rt->sceneObject();
        });
    }

    // Builds the list and runs the frame whose end sets it up.
    void BuildList(float width = kListWidth) {
        // A different width can change the columns and thus the number of cards on a page;
        // kListWidth is the one the tests of scroll positions rely on.
        listRect = engine::RectTransform::Create("UnlockedList", scene.canvasRect,
                                                 engine::RectDef{.sizeDelta = {width, 660}});
        listRect->sceneObject()->AddComponent<engine::RectMask>();
        recycling = listRect->sceneObject()->AddComponent<engine::RecyclingList>(
            engine::RecyclingListDef{.orientation = engine::ListOrientation::Horizontal});
        flick = listRect->sceneObject()->AddComponent<FlickSnap>();
        // The flick and the list handle both work on this one scroller.
        flick->scroller = recycling;
        flick->snapTweenType = engine::ScrollTween::Eased(engine::Ease::OutQuad);
        // 15 frames at 60 a second; tests that wait for a snap have to run longer than that.
        flick->snapTweenTime = 0.25f;
        list = listRect->sceneObject()->AddComponent<UnlockedElementHandle>();
        list->scroller = recycling;
        list->cellViewPref = PageTemplate();
        // The fields were set after the components were added, so the setup has to wait for this
        // frame.
        scene.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    std::vector<size_t> PageSizes() const {
        std::vector<size_t> sizes;
        for (const auto& page : list->Pages()) sizes.push_back(page.elementIds.size());
        return sizes;
    }
    // Joins the pages in order, including those out of sight, so it shows the result of a sort or
    // a search over the whole list.
    std::vector<int> AllIds() const {
        std::vector<int> ids;
        for (const auto& page : list->Pages())
            ids.insert(ids.end(), page.elementIds.begin(), page.elementIds.end());
        return ids;
    }
    // The ids the cards of the page view in sight show, in display order.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        // The cast holds because the list is given PageTemplate alone, and that puts a CellView on
        // each page.
        for (auto* view : recycling->activeCellViews())
            for (const auto& card : static_cast<CellView*>(view)->ShownCards()) ids.push_back(card->Id());
        return ids;
    }
    CategoryPack& Pack() { return *ServiceContainer::Scene().Factory<CategoryPack>(true); }
    // The constructor has registered this one, in the global container; the category pack comes
    // from the scene's.
    SortModeManager& Sort() { return *ServiceContainer::Global().Get<SortModeManager>(); }

    uitest::UiTestScene scene;
    TempDataFolder data;
    engine::LogCapture log;
    std::shared_ptr<RecordingSound> sound;
    // Plain pointers to parts of the scene, null until BuildList has run.
    engine::RectTransform* listRect = nullptr;
    engine::RecyclingList* recycling = nullptr;
    FlickSnap* flick = nullptr;
    UnlockedElementHandle* list = nullptr;
};
