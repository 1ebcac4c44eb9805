/*
 * Builds lookup tables from the authored asset, tracks which elements the player has discovered,
 * and answers questions about both. Instance loads the asset, FromAsset derives the name, recipe
 * and "makes" tables through InitializeData, and Initialize then adds the saved progress, which it
 * checks against those tables. The discovered ids are held twice, in unlockedIds_ for their order
 * and in unlockedSet_ for quick membership tests, and the two must change together. Merging works
 * on element names rather than ids: CanMerge turns ids into names and looks the set up in the
 * recipe table.
 */
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SaveStore.h"

namespace Tolvarin::Runtime::DataAssets {

using Core::Elements::Element;
using Core::Elements::HiddenElement;
using Core::Equality::NameSet;

const std::vector<int>& ElementsSO::defaultUnlockId() {
    static const std::vector<int> ids{1, 2, 3, 4, 14};
    return ids;
}

ElementsSO& ElementsSO::Instance() {
    engine::WorldSlots& slots = engine::Engine::Current().slots();
    if (ElementsSO* loaded = slots.Find<ElementsSO>()) return *loaded;
    // In its slot before Initialize, so whatever Initialize reaches finds this one.
    ElementsSO* made = slots.Set(LoadAsset(kResourceName));
    // LoadAsset returns a catalogue even when the resource is missing, so there is an object to
    // initialise and return in that case too.
    made->Initialize();
    return *made;
}

// References and pointers obtained from the old instance must not be used after this. Its unlock
// listeners belong to it as well, so they have to be added again to the next one.
void ElementsSO::ResetData() {
    engine::Engine::Current().slots().Set<ElementsSO>(nullptr);
}

std::unique_ptr<ElementsSO> ElementsSO::FromAsset(const nlohmann::json& asset,
                                                  std::vector<std::string>* problems) {
    // Collected locally so that the warning is logged even when the caller passes no list. The
    // caller's list is replaced, not appended to.
    std::vector<std::string> found;
    std::unique_ptr<ElementsSO> catalogue(new ElementsSO());
    catalogue->asset_ = ElementsAsset::Read(asset, found);
    if (!found.empty())
        engine::Log::Warning("ElementsSO: {} malformed entries ignored, the first: {}", found.size(),
                             found.front());
    if (problems) *problems = std::move(found);
    catalogue->InitializeData();
    return catalogue;
}

std::unique_ptr<ElementsSO> ElementsSO::LoadAsset(std::string_view name, std::vector<std::string>* problems) {
    auto json = engine::Resources::LoadJson(name);
    if (!json) {
        engine::Log::Error("ElementsSO: the catalogue '{}' is missing; no elements", name);
        if (problems) *problems = {fmt::format("the catalogue '{}' is missing or unreadable", name)};
        // `problems` is not passed on, since FromAsset would overwrite the message above with its
        // own empty list.
        return FromAsset(nlohmann::json::object({{"elementData", nlohmann::json::array()}}));
    }
    return FromAsset(*json, problems);
}

void ElementsSO::InitializeData() {
    const std::vector<Element>& elements = asset_.elementData;
    engine::Log::Info("ElementsSO: {} elements", elements.size());
    // Emptied first, so a second call rebuilds the tables instead of adding to them.
    elementDict_ = {};
    elementNameDict_ = {};
    recipeDict_ = {};
    makesDict_ = {};
    for (const Element& e : elements) {
        elementDict_.Set(e.id, e.name);
        elementNameDict_.Set(e.name, e.id);
        for (const auto& recipe : e.canBeMadeWith) {
            // Repeated ingredients collapse: ["Water", "Water"] is stored under the one name
            // "Water". CanMerge collapses its names in the same way, and the two must stay alike
            // or merging two equal pieces would find no recipe.
            NameSet key;
            for (const std::string& n : recipe)
                if (std::find(key.begin(), key.end(), n) == key.end()) key.push_back(n);
            // Several elements may share a recipe: if 15 and 20 are both made from Water and Fire,
            // the entry holds 15, 20. The search keeps an element that lists the same recipe twice
            // from appearing twice.
            if (IdSet* results = recipeDict_.Find(key)) {
                if (std::find(results->begin(), results->end(), e.id) == results->end())
                    results->push_back(e.id);
            } else {
                recipeDict_.Set(std::move(key), IdSet{e.id});
            }
        }
    }
    // A second pass, because "makes" may name an element that comes later in the list, and
    // elementNameDict_ is complete only now. Names that no element has are skipped.
    for (const Element& e : elements) {
        std::vector<int> ids;
        for (const std::string& n : e.makes)
            if (const int* id = elementNameDict_.Find(n)) ids.push_back(*id);
        makesDict_.Set(e.id, std::move(ids));
    }
    finals_.clear();
    for (const Element& e : elements)
        if (e.final) finals_.push_back(e.id);
    // Comes last, as the index is built from the finished name and recipe tables.
    hidden_.Build(elementDict_, recipeDict_);
}

// Needs InitializeData to have run, otherwise elementDict_ is empty and no saved id is recognised.
// Nothing is written back here; the cleaned list reaches the save with the next discovery.
void ElementsSO::Initialize() {
    // Entry by entry: one damaged entry must not cost the player every other discovery.
    const auto saved = engine::SaveStore::Main().LoadEach<int>(UnlockedIdSaveKey, defaultUnlockId());
    // With all the starting elements and 15 in the catalogue, a saved list of 15, 2, 15 becomes 1,
    // 3, 4, 14, 15, 2: the missing starters go in front, and the second 15 is dropped.
    unlockedIds_.clear();
    unlockedSet_.clear();
    // The starting elements come first, in their own order, so that a list without them (even an
    // empty one) still leaves the player cards to play with.
    for (int id : defaultUnlockId())
        if (elementDict_.Contains(id) && std::find(saved.begin(), saved.end(), id) == saved.end() &&
            unlockedSet_.insert(id).second)
            unlockedIds_.push_back(id);
    constexpr size_t kShown = 5;
    std::vector<int> dropped;
    size_t droppedCount = 0;
    for (int id : saved) {
        // Contains is tested first, so an unknown id does not get into unlockedSet_.
        if (!elementDict_.Contains(id) || !unlockedSet_.insert(id).second) {
            // Counts them all but keeps the first five for the message: seven dropped ids are
            // logged as five followed by ", ...".
            if (droppedCount++ < kShown) dropped.push_back(id);
            continue;
        }
        unlockedIds_.push_back(id);
    }
    if (droppedCount > 0)
        engine::Log::Warning("ElementsSO: dropped {} discovered ids that are unknown or repeated: {}{}",
                             droppedCount, fmt::join(dropped, ", "), droppedCount > kShown ? ", ..." : "");
}

engine::Subscription ElementsSO::AddListenerToUnlockEvent(std::function<void(int)> listener, int order) {
    // An empty listener keeps its place in the order and is skipped when called.
    auto call = [listener = std::move(listener)](int id) {
        if (listener) listener(id);
    };
    // Dealt with before the cast below, where -1 would become a huge position.
    if (order < 0) return OnUnlockElementCallback.Subscribe(std::move(call));
    return OnUnlockElementCallback.Insert(static_cast<size_t>(order), std::move(call));
}

void ElementsSO::RemoveListenerToUnlockEvent(engine::Subscription& listener) {
    listener.Unsubscribe();
}

void ElementsSO::UnlockElementById(int id) {
    // The insert both tests and marks the id, so a listener that unlocks the same id again returns
    // here instead of starting another round of calls.
    if (!unlockedSet_.insert(id).second) return;
    unlockedIds_.push_back(id);
    // Saved before anyone hears of it: a listener that fails cannot cost the player the discovery.
    engine::SaveStore::Main().Save(UnlockedIdSaveKey, unlockedIds_);
    OnUnlockElementCallback.Invoke(id);
}

// The views point into the strings of elementDict_, which this const method leaves alone, so they
// stay valid for the lookup. The result points into recipeDict_ and must not be kept across
// InitializeData.
bool ElementsSO::CanMerge(const IdSet*& mergeResult, std::span<const int> ids) const {
    mergeResult = nullptr;
    // The names of the ids as a set, without copying them: a board has two pieces to a merge.
    constexpr size_t kInline = 8;
    std::array<std::string_view, kInline> inlineNames;
    std::vector<std::string_view> moreNames;
    std::string_view* names = inlineNames.data();
    // Up to eight ids fit in the array on the stack; nine or more go to the vector. Either way
    // there is room for one name per id, so count cannot run past the end.
    if (ids.size() > kInline) {
        moreNames.resize(ids.size());
        names = moreNames.data();
    }
    size_t count = 0;
    for (int id : ids) {
        const std::string* name = NameOf(id);
        // mergeResult is already null from the first line, so an early return leaves no stale
        // pointer with the caller.
        if (!name) return false;
        // Ids 1 and 1 leave one name, matching how InitializeData stores a recipe of two equal
        // ingredients.
        if (std::find(names, names + count, *name) == names + count) names[count++] = *name;
    }
    mergeResult = recipeDict_.Find(std::span<const std::string_view>(names, count));
    return mergeResult != nullptr;
}

bool ElementsSO::CanMergeAnyThing(std::optional<IdSet>& recipe) const {
    recipe.reset();
    // Runs the full search and keeps its first entry, so the hint agrees with the head of
    // GetAllHiddenElement's list.
    auto hidden = GetAllHiddenElement();
    if (hidden.empty()) return false;
    recipe = hidden.front().recipe;
    return true;
}

std::vector<HiddenElement> ElementsSO::GetAllHiddenElement() const {
    return hidden_.Find(unlockedIds_);
}

std::vector<HiddenElement> ElementsSO::GetHiddenElementsFor(const std::vector<int>& discovered) const {
    return hidden_.Find(discovered);
}

std::optional<std::string> ElementsSO::GetNameById(int id) const {
    if (const std::string* name = NameOf(id)) return *name;
    return std::nullopt;
}

bool ElementsSO::TryGetIdWithName(const std::string& name, int& id) const {
    const int* found = elementNameDict_.Find(name);
    id = found ? *found : -1;
    return found != nullptr;
}

std::shared_ptr<ElementImage> ElementsSO::GetIconById(int id, int drawnPixels) {
    return iconCache_.Get(fmt::format("Icons/{}", id), drawnPixels);
}

void ElementsSO::PrefetchIconById(int id, int drawnPixels) {
    iconCache_.Prefetch(fmt::format("Icons/{}", id), drawnPixels);
}

std::shared_ptr<ElementImage> ElementsSO::GetBackgroundById(int id) {
    const std::string* name = asset_.elementBgDict.Find(id);
    // An id without an entry uses "ElementBackgrounds/icon_bg_1". The path is the cache key, so
    // elements with the same background share one cached image.
    return backgroundCache_.Get("ElementBackgrounds/" + (name ? *name : std::string(BackGroundDefaultName)));
}

namespace {
// Shared by the direct and the asynchronous loader, so both ask for the same clip.
std::string NameSoundOf(int id) {
    return fmt::format("SoundElementNames/{}-gen", id);
}
}  // namespace

std::shared_ptr<engine::AudioClip> ElementsSO::GetNameSoundById(int id) const {
    return ElementArt::LoadClip(NameSoundOf(id));
}

ElementArt::PendingClip ElementsSO::GetNameSoundByIdAsync(int id) const {
    return ElementArt::LoadClipAsync(NameSoundOf(id));
}

std::string ElementsSO::GetDescriptionById(int id) const {
    // An authored but empty text counts as none. For 15, "Steam" in "Nature", the fallback reads
    // "Steam belongs to Nature category".
    if (const std::string* text = asset_.descriptionDict.Find(id); text && !text->empty()) return *text;
    const std::string* name = NameOf(id);
    return (name ? *name : std::string()) + " belongs to " + GetCategoryById(id) + " category";
}

std::string ElementsSO::GetCategoryById(int id) const {
    for (const auto& [category, ids] : asset_.categories)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return category;
    return {};
}

std::shared_ptr<ElementImage> ElementsSO::GetCategoryIcon(const std::string& category) {
    const int* id = asset_.categoryIconsDict.Find(category);
    // No size is passed, so the icon comes at the file's size.
    return id ? GetIconById(*id) : nullptr;
}

std::vector<int> ElementsSO::GetMakesListOf(int id) const {
    const std::vector<int>* ids = makesDict_.Find(id);
    return ids ? *ids : std::vector<int>{};
}

const std::vector<int>* ElementsSO::GetListFilia(int filiaId) const {
    // Points into asset_, so it is valid no longer than the catalogue itself.
    return asset_.filiaDict.Find(filiaId);
}

std::vector<int> ElementsSO::GetAllId() const {
    std::vector<int> ids;
    ids.reserve(elementDict_.size());
    for (const auto& entry : elementDict_) ids.push_back(entry.first);
    return ids;
}

std::vector<int> ElementsSO::FiltByCategory(const std::vector<int>& input,
                                            const std::vector<std::string>& categories) const {
    // Gathers the union of the categories first, so an id in two of them is not output twice for
    // one place in `input`. Unknown categories add nothing, and an empty list of categories gives
    // an empty result.
    std::unordered_set<int> wanted;
    for (const std::string& category : categories)
        if (const IdSet* ids = asset_.categories.Find(category)) wanted.insert(ids->begin(), ids->end());
    std::vector<int> out;
    for (int id : input)
        if (wanted.count(id)) out.push_back(id);
    return out;
}

std::vector<int> ElementsSO::AllElementIdInCategory(const std::vector<std::string>& categories) const {
    return FiltByCategory(GetAllId(), categories);
}

std::vector<int> ElementsSO::Search(std::vector<int> ids, std::string_view searchQuery) const {
    if (searchQuery.empty()) return ids;
    std::vector<int> out;
    for (int id : ids)
        if (IsNameContains(id, searchQuery)) out.push_back(id);
    return out;
}

bool ElementsSO::IsNameContains(int id, std::string_view searchQuery) const {
    const std::string* name = NameOf(id);
    if (!name) return false;
    // The cast to unsigned char is required: tolower is undefined for negative values, which the
    // bytes of non-ASCII text can be where char is signed.
    auto fold = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    auto match = std::search(name->begin(), name->end(), searchQuery.begin(), searchQuery.end(),
                             [&](char a, char b) { return fold(a) == fold(b); });
    // An empty query on an empty name finds its match at end(), which looks like a failure; the
    // second test makes an empty query match there too.
    return match != name->end() || searchQuery.empty();
}

// Sorts copies of the names and turns them back into ids through elementNameDict_, so it relies on
// each name belonging to one element.
std::vector<int> ElementsSO::SortByAlphabet(const std::vector<int>& ids) const {
    std::vector<std::string> names;
    names.reserve(ids.size());
    for (int id : ids)
        if (const std::string* name = NameOf(id)) names.push_back(*name);
    // std::string compares as unsigned character codes: "Zebra" < "apple".
    std::stable_sort(names.begin(), names.end());
    std::vector<int> out;
    out.reserve(names.size());
    for (const std::string& name : names) {
        const int* id = elementNameDict_.Find(name);
        out.push_back(id ? *id : -1);
    }
    return out;
}

// Walks the discovered list rather than `input`, so repeats in `input` collapse and undiscovered
// ids fall out: with 1, 2, 15 discovered, an input of 15, 1, 15, 99 gives 1, 15.
std::vector<int> ElementsSO::SortByDiscovery(const std::vector<int>& input) const {
    std::unordered_set<int> wanted(input.begin(), input.end());
    std::vector<int> out;
    for (int id : unlockedIds_)
        if (wanted.count(id)) out.push_back(id);
    return out;
}

std::vector<std::string> ElementsSO::GetUnlockedElementsName() const {
    std::vector<std::string> names;
    for (int id : unlockedIds_)
        if (const std::string* name = NameOf(id)) names.push_back(*name);
    return names;
}

}  // namespace Tolvarin::Runtime::DataAssets
