#pragma once
// The element catalogue: every element with its recipes, the recipe table, categories, mission
// target groups, card art and descriptions, and the player's discovered elements. One instance in the
// world of the current Engine, loaded from the "ElementsSO" resource on first use (ElementsAsset.h
// gives the format) and dropped with that Engine.
//
// Discovering an element saves the discovered list under "UnlockedIdSaveKey" at once and then tells
// the unlock listeners, in their order, synchronously. Main thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "game/Scripts/Core/Elements/Element.h"
#include "game/Scripts/Core/Elements/HiddenElement.h"
#include "game/Scripts/Runtime/DataAssets/ElementArt.h"
#include "game/Scripts/Runtime/DataAssets/ElementsAsset.h"
#include "game/Scripts/Runtime/DataAssets/HiddenElementIndex.h"
#include "game/Scripts/Runtime/DataAssets/ImageCache.h"
#include "game/Scripts/Runtime/DataAssets/OrderedDictionary.h"

namespace Tolvarin::Runtime::DataAssets {

class ElementsSO {
  public:
    static constexpr const char* kResourceName = "ElementsSO";
    static constexpr const char* UnlockedIdSaveKey = "UnlockedIdSaveKey";
    static constexpr const char* BackGroundDefaultName = "icon_bg_1";
    // The elements a new game starts with.
    static const std::vector<int>& defaultUnlockId();

    // The catalogue, loaded with the player's discovered list on first use.
    static ElementsSO& Instance();
    // Forgets the instance; the next Instance() loads everything again (after a change of save).
    static void ResetData();

    // A catalogue built from an asset without the player's progress (tools and tests). The shape
    // problems found are logged in one line and, when asked for, listed in `problems`.
    static std::unique_ptr<ElementsSO> FromAsset(const nlohmann::json& asset,
                                                 std::vector<std::string>* problems = nullptr);
    // FromAsset of the resource `name`; a missing or unreadable resource gives an empty catalogue.
    static std::unique_ptr<ElementsSO> LoadAsset(std::string_view name = kResourceName,
                                                 std::vector<std::string>* problems = nullptr);

    // Builds the id, name, recipe and "makes" tables and the finals from the element list.
    void InitializeData();
    // Loads the discovered list from the save store, keeping ids the catalogue knows, each once.
    void Initialize();

    // --- discovery
    // `order` >= 0 inserts the listener at that place in the call order (past the end: last); a
    // negative order appends it. Keep the subscription to remove it again.
    engine::Subscription AddListenerToUnlockEvent(std::function<void(int)> listener, int order);
    void RemoveListenerToUnlockEvent(engine::Subscription& listener);
    // Records a new discovery: appends it, saves the list, then calls the listeners (over a snapshot
    // of the list, so a listener that unsubscribes does not disturb the others). Does nothing for an
    // id already discovered. The id is not checked against the catalogue.
    void UnlockElementById(int id);

    // --- recipes
    // Whether the elements `ids` make something; `mergeResult` is then the recipe's result ids (owned
    // by the catalogue), otherwise null. An unknown id makes nothing.
    bool CanMerge(const IdSet*& mergeResult, std::span<const int> ids) const;
    bool CanMerge(const IdSet*& mergeResult, std::initializer_list<int> ids) const {
        return CanMerge(mergeResult, std::span<const int>(ids.begin(), ids.size()));
    }
    // Whether two discovered elements make an undiscovered one; `recipe` is the first such pair.
    bool CanMergeAnyThing(std::optional<IdSet>& recipe) const;
    // The undiscovered elements two discovered ones make now, each once with the first pair that
    // makes it, in the order of a scan over the discovered ids in discovery order.
    std::vector<Core::Elements::HiddenElement> GetAllHiddenElement() const;
    // The same for another discovered list (tools, tests).
    std::vector<Core::Elements::HiddenElement> GetHiddenElementsFor(const std::vector<int>& discovered) const;

    // --- tables
    // Every element in authored order.
    const std::vector<Core::Elements::Element>& Elements() const { return asset_.elementData; }
    const OrderedDictionary<std::string, IdSet>& Categories() const { return asset_.categories; }
    const std::vector<int>& Finals() const { return finals_; }
    // The discovered ids in order of discovery.
    const std::vector<int>& UnlockedIds() const { return unlockedIds_; }
    int DefaultUnlockCount() const { return static_cast<int>(defaultUnlockId().size()); }
    const RecipeTable& Recipes() const { return recipeDict_; }
    const ElementsAsset& Asset() const { return asset_; }

    // --- queries
    std::optional<std::string> GetNameById(int id) const;
    // False, and id -1, for an unknown name.
    bool TryGetIdWithName(const std::string& name, int& id) const;
    // "Icons/{id}", kept within the icon cache's budget, at about `drawnPixels` (its largest side on
    // screen; 0: the file's size). A missing icon stays missing for the run.
    std::shared_ptr<ElementImage> GetIconById(int id, int drawnPixels = 0);
    // Starts decoding the icon ahead on a worker thread (ImageCache::Prefetch).
    void PrefetchIconById(int id, int drawnPixels);
    // "ElementBackgrounds/" + the element's background name (or the default), kept like the icons.
    std::shared_ptr<ElementImage> GetBackgroundById(int id);
    // "SoundElementNames/{id}-gen", decoded on every call (not kept).
    std::shared_ptr<engine::AudioClip> GetNameSoundById(int id) const;
    // The same, decoded on a worker thread (ElementArt::LoadClipAsync).
    ElementArt::PendingClip GetNameSoundByIdAsync(int id) const;
    // The authored description, or "<name> belongs to <category> category".
    std::string GetDescriptionById(int id) const;
    // The first category, in display order, that holds the id; empty when none does.
    std::string GetCategoryById(int id) const;
    // The icon of the element that stands for the category; null when it has none.
    std::shared_ptr<ElementImage> GetCategoryIcon(const std::string& category);
    // The ids of the elements `id` is an ingredient of (empty for an id without an entry).
    std::vector<int> GetMakesListOf(int id) const;
    // The mission target group's ids; null when there is no such group.
    const std::vector<int>* GetListFilia(int filiaId) const;
    std::vector<int> GetAllId() const;
    // The ids of `input` (in its order, repeats kept) that belong to any of `categories`.
    std::vector<int> FiltByCategory(const std::vector<int>& input,
                                    const std::vector<std::string>& categories) const;
    std::vector<int> AllElementIdInCategory(const std::vector<std::string>& categories) const;
    // The ids whose name contains the query, ignoring ASCII case, in input order; an empty query
    // hands `ids` back untouched (moved, not copied).
    std::vector<int> Search(std::vector<int> ids, std::string_view searchQuery) const;
    bool IsNameContains(int id, std::string_view searchQuery) const;
    // The ids ordered by name, comparing character codes (upper case before lower case); ids
    // without a name are left out.
    std::vector<int> SortByAlphabet(const std::vector<int>& ids) const;
    // The discovered ids, in discovery order, that occur in `input`.
    std::vector<int> SortByDiscovery(const std::vector<int>& input) const;
    std::vector<std::string> GetUnlockedElementsName() const;

  private:
    ElementsSO() = default;
    const std::string* NameOf(int id) const { return elementDict_.Find(id); }

    ElementsAsset asset_;
    OrderedDictionary<int, std::string> elementDict_;
    OrderedDictionary<std::string, int> elementNameDict_;
    RecipeTable recipeDict_;
    OrderedDictionary<int, std::vector<int>> makesDict_;
    std::vector<int> finals_;
    HiddenElementIndex hidden_;

    std::vector<int> unlockedIds_;
    std::unordered_set<int> unlockedSet_;
    ImageCache iconCache_;
    ImageCache backgroundCache_;  // by background name: the elements share a handful
    engine::Event<int> OnUnlockElementCallback;
};

}  // namespace Tolvarin::Runtime::DataAssets
