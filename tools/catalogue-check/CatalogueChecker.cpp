/*
 * Checks a loaded element catalogue against the authoring rules and returns each breach as a
 * Violation with its rule code. Check builds one Run over the catalogue and options, calls its
 * rule methods one after another and takes the collected list at the end. The rule methods share
 * the name index and the output list but none reads what another has reported, so their order
 * decides only the order of the output. Reachability comes from replaying the game's own
 * hidden-element search from the starters.
 */
#include "CatalogueChecker.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Resources.h"
#include "game/Scripts/Utils/Brasko/StringUtility.h"
#include "icons/EmojiFont.h"
#include "icons/IconTable.h"

namespace catalogue_check {
namespace {

using Tolvarin::Core::Elements::Element;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::DataAssets::IdSet;

// The ids every discovery search begins with. Starters() also ties 1 and 2 to the names Water and
// Fire.
const std::vector<int> kStarters{1, 2, 3, 4, 14};

bool IsStarter(int id) {
    return std::find(kStarters.begin(), kStarters.end(), id) != kStarters.end();
}

// Emoji whose picture is lettering: letters, digits or words in a box ("OK", "NEW", "TOP", a keycap,
// a lone regional-indicator letter). A pair of regional indicators is a flag, which is a picture.
bool IsLettering(const std::u32string& sequence) {
    // One regional indicator is shown as a letter, two form a flag. The ranges below leave
    // regional indicators out, so a pair gets through the loop and counts as a picture.
    const std::u32string::size_type regional = static_cast<std::u32string::size_type>(std::count_if(
        sequence.begin(), sequence.end(), [](char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }));
    if (regional == 1) return true;
    for (char32_t cp : sequence) {
        // A single match anywhere in the sequence is enough: the keycap 1 is U+0031 U+FE0F U+20E3
        // and already matches on its digit.
        const bool lettered = cp == 0x20E3 || cp == 0x23 || cp == 0x2A || (cp >= 0x30 && cp <= 0x39) ||
                              cp == 0xA9 || cp == 0xAE || cp == 0x2122 || cp == 0x2139 || cp == 0x24C2 ||
                              cp == 0x3297 || cp == 0x3299 || (cp >= 0x1F170 && cp <= 0x1F1AD) ||
                              (cp >= 0x1F201 && cp <= 0x1F251) || (cp >= 0x1F51A && cp <= 0x1F51E) ||
                              (cp >= 0x1F520 && cp <= 0x1F524) || cp == 0x1F4AF || cp == 0x1F3E7 ||
                              cp == 0x1F6BE;
        if (lettered) return true;
    }
    return false;
}

// The rules share the catalogue and the list they report into.
class Run {
  public:
    // Both arguments are kept by reference and must outlive the Run. The index holds a list of ids
    // per name, because a faulty catalogue may use one name for several elements and Identity has
    // to list them all.
    Run(const ElementsSO& catalogue, const CheckOptions& options) : c_(catalogue), o_(options) {
        for (const Element& e : c_.Elements()) byName_[e.name].push_back(e.id);
    }

    // Moves the list out, so it has to be the last call on a Run.
    std::vector<Violation> Take() { return std::move(out_); }

    // For callers that hold only an id. An id the catalogue does not know gets an empty name.
    void Report(const char* rule, int id, std::string text) {
        auto name = c_.GetNameById(id);
        out_.push_back({rule, id, name.value_or(""), std::move(text)});
    }
    // Takes the name from the element itself: when two elements share an id, a lookup by id could
    // not give both names.
    void ReportElement(const char* rule, const Element& e, std::string text) {
        out_.push_back({rule, e.id, e.name, std::move(text)});
    }
    // Id 0 with an empty name is the pair that ToString prints as [catalogue].
    void ReportCatalogue(const char* rule, std::string text) {
        out_.push_back({rule, 0, "", std::move(text)});
    }

    bool Exists(int id) const { return c_.GetNameById(id).has_value(); }

    // Generations of discovery from the starters: each is what the hidden-element search finds after
    // the ones before it were all discovered.
    std::vector<std::vector<int>> Generations() const {
        // Missing starters are left out of the seed here; Starters() reports them as C1.
        std::vector<int> discovered;
        for (int id : kStarters)
            if (Exists(id)) discovered.push_back(id);
        std::vector<std::vector<int>> generations;
        // Ends only when the search finds nothing more, so it relies on the search never returning
        // an id that is already in `discovered`.
        for (;;) {
            auto hidden = c_.GetHiddenElementsFor(discovered);
            if (hidden.empty()) return generations;
            generations.emplace_back();
            // Each find goes into both lists: into the generation for the caller, and into
            // `discovered` so that the next round can use it as an ingredient. If the starters
            // make Steam in round one, an element that needs Steam appears in round two at the
            // earliest.
            for (const auto& h : hidden) {
                generations.back().push_back(h.id);
                discovered.push_back(h.id);
            }
        }
    }

    void Format(const std::vector<std::string>& problems) {
        for (const std::string& p : problems) ReportCatalogue("F", "skipped by the loader: " + p);
    }

    void Size() {
        auto count = static_cast<int>(c_.Elements().size());
        if (count < o_.minElements)
            ReportCatalogue("B1", fmt::format("{} elements; at least {} are wanted", count, o_.minElements));
        auto categories = static_cast<int>(c_.Categories().size());
        if (categories < o_.minCategories)
            ReportCatalogue(
                "B2", fmt::format("{} categories; at least {} are wanted", categories, o_.minCategories));
    }

    void Discovery() {
        auto generations = Generations();
        // The first generation is exactly what the starters make among themselves. The empty test
        // guards the index when they make nothing.
        size_t early = generations.empty() ? 0 : generations[0].size();
        if (static_cast<int>(early) < o_.minEarlyFinds)
            ReportCatalogue(
                "B3", fmt::format("pairs of starters make {} distinct new elements; at least {} are wanted",
                                  early, o_.minEarlyFinds));
        std::set<int> reachable(kStarters.begin(), kStarters.end());
        for (const auto& g : generations) reachable.insert(g.begin(), g.end());
        for (const Element& e : c_.Elements()) {
            if (IsStarter(e.id)) continue;
            // Tested before reachability, since an element without a recipe is unreachable too and
            // would otherwise get the less helpful B5.
            if (e.canBeMadeWith.empty())
                ReportElement("B4", e, "has no recipe");
            else if (!reachable.count(e.id))
                ReportElement("B5", e, "cannot be made from the starters");
        }

        // Generations 0 and 1 count as within two merges. The size test in the loop covers a
        // catalogue whose search stops earlier.
        std::set<int> withinTwo;
        for (size_t g = 0; g < generations.size() && g < 2; ++g)
            withinTwo.insert(generations[g].begin(), generations[g].end());
        for (int group : {1, 2}) {
            const std::vector<int>* ids = c_.GetListFilia(group);
            // A null list and an empty one are the same fault to the author, so they share one
            // report and the group's id checks are skipped.
            if (!ids || ids->empty()) {
                ReportCatalogue("B9", fmt::format("mission group {} is missing or empty", group));
                continue;
            }
            for (int id : *ids) {
                if (!Exists(id)) continue;  // C7 reports it
                // Starters are not in `withinTwo`, so without this test first they would be
                // reported as not makeable.
                if (IsStarter(id))
                    Report("C12", id, fmt::format("is a starter in mission group {}: never hidden", group));
                else if (!withinTwo.count(id))
                    Report(
                        "B9", id,
                        fmt::format("in mission group {} but not makeable within two merges of the starters",
                                    group));
            }
        }
    }

    void Finals() {
        auto count = static_cast<int>(c_.Finals().size());
        if (count < o_.minFinals)
            ReportCatalogue("B6",
                            fmt::format("{} final elements; at least {} are wanted", count, o_.minFinals));
        // Every name used in a recipe. A final element is caught by its own "makes" list or by
        // appearing here, so the rule holds even where the two disagree.
        std::set<std::string> ingredients;
        for (const Element& e : c_.Elements())
            for (const auto& recipe : e.canBeMadeWith) ingredients.insert(recipe.begin(), recipe.end());
        for (const Element& e : c_.Elements())
            if (e.final && (!e.makes.empty() || ingredients.count(e.name)))
                ReportElement("B6", e, "is final but makes something: a final element ends its chain");
    }

    void Names() {
        for (const Element& e : c_.Elements()) {
            // Accepts 0x20 to 0x7e. A letter such as é is the bytes 0xC3 0xA9 in UTF-8, and the
            // unsigned cast puts both above the range whether or not char is signed.
            bool ascii = !e.name.empty() && std::all_of(e.name.begin(), e.name.end(), [](char ch) {
                return static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x7f;
            });
            // Only a non-empty ASCII name goes on to the title-case comparison, so an element gets
            // at most one B7.
            if (!ascii)
                ReportElement("B7", e, "the name is empty or not plain printable ASCII");
            else if (StringUtility::ToTitleCase(e.name) != e.name)
                ReportElement("B7", e,
                              fmt::format("the name is shown as \"{}\"", StringUtility::ToTitleCase(e.name)));
        }
    }

    void Descriptions() {
        for (const Element& e : c_.Elements()) {
            const std::string* text = c_.Asset().descriptionDict.Find(e.id);
            if (!text || text->empty()) {
                ReportElement("B8", e, "has no description");
                continue;
            }
            // The limit itself is allowed: with the default of 80, a size of 80 passes and 81 is
            // reported.
            if (text->size() > o_.maxDescription)
                ReportElement("B8", e,
                              fmt::format("the description has {} characters; at most {}", text->size(),
                                          o_.maxDescription));
            // Looks for an end mark followed by a space. The closing full stop has nothing after
            // it and "3.5" has no space, so neither counts. The break keeps it to one report per
            // description.
            for (size_t i = 0; i + 1 < text->size(); ++i) {
                char ch = (*text)[i];
                if ((ch == '.' || ch == '!' || ch == '?') && (*text)[i + 1] == ' ') {
                    ReportElement("B8", e, "the description is more than one sentence");
                    break;
                }
            }
        }
    }

    void Starters() {
        for (int id : kStarters)
            if (!Exists(id)) ReportCatalogue("C1", fmt::format("the starting element {} is missing", id));
        const std::pair<int, const char*> fixed[] = {{1, "Water"}, {2, "Fire"}};
        // The Exists test comes first because the optional is dereferenced next; a missing starter
        // has had its C1 already.
        for (auto [id, name] : fixed)
            if (Exists(id) && *c_.GetNameById(id) != name)
                Report("C2", id, fmt::format("must be named \"{}\" (the tutorial says so)", name));
        const IdSet* results = nullptr;
        // `results` is read only after CanMerge has returned true. A merge that yields nothing but
        // starters does not count, as the player already has those.
        bool made = c_.CanMerge(results, {1, 2}) &&
                    std::any_of(results->begin(), results->end(), [](int id) { return !IsStarter(id); });
        if (!made)
            ReportCatalogue("C3", "Water + Fire makes nothing new: the tutorial's merge cannot succeed");

        // The tutorial's hint step needs something makeable after the starters and after its merge.
        std::vector<int> discovered(kStarters);
        if (c_.GetHiddenElementsFor(discovered).empty())
            ReportCatalogue("C10", "nothing can be made from the starters");
        // `made` also guarantees that `results` points at a list. Without the merge there is no
        // later state to test, and C3 has covered that case.
        if (made) {
            for (int id : *results)
                if (!IsStarter(id)) discovered.push_back(id);
            if (c_.GetHiddenElementsFor(discovered).empty())
                ReportCatalogue("C10", "nothing is left to make after the tutorial's Water + Fire merge");
        }
    }

    void Categories() {
        // Gathers the known ids from all categories together, so an element needs to be in only
        // one of them to pass the C4 check below.
        std::set<int> categorised;
        for (const auto& [category, ids] : c_.Categories()) {
            if (category == "All")
                ReportCatalogue("C5", "a category is named \"All\"; the game adds its own");
            if (ids.empty()) ReportCatalogue("C4", fmt::format("category \"{}\" is empty", category));
            for (int id : ids) {
                if (Exists(id))
                    categorised.insert(id);
                else
                    ReportCatalogue("C7",
                                    fmt::format("category \"{}\" lists the unknown id {}", category, id));
            }
        }
        for (const Element& e : c_.Elements())
            if (!categorised.count(e.id)) ReportElement("C4", e, "belongs to no category");

        const auto& icons = c_.Asset().categoryIconsDict;
        // "All" may have an icon although the catalogue does not list it, because the game adds
        // that category itself. The same reason gives it a separate icon test at the end of this
        // method.
        for (const auto& [category, id] : icons) {
            if (category != "All" && !c_.Categories().Contains(category))
                ReportCatalogue("C11", fmt::format("the icon of \"{}\" is for no category", category));
            if (!Exists(id))
                ReportCatalogue("C11", fmt::format("the icon of \"{}\" is the unknown id {}", category, id));
        }
        for (const auto& [category, ids] : c_.Categories())
            if (!icons.Contains(category))
                ReportCatalogue("B10", fmt::format("category \"{}\" has no icon element", category));
        if (!icons.Contains(std::string("All"))) ReportCatalogue("B10", "\"All\" has no icon element");
    }

    void Identity() {
        // Counts the uses of each id up front, so the first element with a shared id can already
        // report the full number.
        std::map<int, int> ids;
        for (const Element& e : c_.Elements()) ++ids[e.id];
        // These sets keep a shared id or name to one report, made at the first element that has
        // it. Three elements with id 7 give one C6 that says 3, not three of them.
        std::set<int> reportedIds;
        std::set<std::string> reportedNames;
        for (const Element& e : c_.Elements()) {
            if (e.id == 0) ReportElement("C6", e, "has no id (or id 0)");
            if (ids[e.id] > 1 && reportedIds.insert(e.id).second)
                ReportElement("C6", e, fmt::format("the id is used by {} elements", ids[e.id]));
            // Always finds an entry, since the constructor indexed these same elements. If "Steam"
            // belongs to ids 15 and 90, the line appears once and lists both.
            auto& named = byName_[e.name];
            if (named.size() > 1 && reportedNames.insert(e.name).second)
                ReportElement("C6", e, fmt::format("the name is used by ids {}", fmt::join(named, ", ")));
        }
    }

    void Recipes() {
        for (const Element& e : c_.Elements()) {
            for (const auto& recipe : e.canBeMadeWith) {
                // Merging an element with itself is a valid recipe: [Water, Water] has two entries
                // and one distinct name. Going through the distinct names also reports an unknown
                // one once per recipe, not twice.
                std::set<std::string> distinct(recipe.begin(), recipe.end());
                if (recipe.empty() || recipe.size() > 2 || distinct.size() > 2)
                    ReportElement("C8", e,
                                  fmt::format("the recipe [{}] does not have one or two names",
                                              fmt::join(recipe, ", ")));
                for (const std::string& n : distinct)
                    if (!byName_.count(n))
                        ReportElement("C7", e, fmt::format("a recipe names the unknown \"{}\"", n));
            }
            for (const std::string& n : e.makes)
                if (!byName_.count(n)) ReportElement("C7", e, fmt::format("makes the unknown \"{}\"", n));
        }
    }

    void Inverse() {
        // Built from the recipes alone, as the truth that the authored "makes" lists are compared
        // with. The sets absorb an element that uses the same ingredient in several recipes.
        std::unordered_map<std::string, std::set<std::string>> madeFrom;  // ingredient -> what it makes
        for (const Element& e : c_.Elements())
            for (const auto& recipe : e.canBeMadeWith)
                for (const std::string& n : recipe) madeFrom[n].insert(e.name);
        for (const Element& e : c_.Elements()) {
            std::set<std::string> listed(e.makes.begin(), e.makes.end());
            // An element that no recipe uses gets an empty set here, so anything it claims to make
            // comes out as extra.
            const std::set<std::string>& actual = madeFrom[e.name];
            std::vector<std::string> missing, extra;
            // set_difference needs sorted ranges, which std::set provides. If recipes turn Water
            // into Mud and Steam while its "makes" lists Ice and Steam, then Mud is missing and
            // Ice is extra.
            std::set_difference(actual.begin(), actual.end(), listed.begin(), listed.end(),
                                std::back_inserter(missing));
            std::set_difference(listed.begin(), listed.end(), actual.begin(), actual.end(),
                                std::back_inserter(extra));
            if (!missing.empty())
                ReportElement(
                    "C9", e,
                    fmt::format("\"makes\" lacks {} (its recipes use it)", fmt::join(missing, ", ")));
            if (!extra.empty())
                ReportElement(
                    "C9", e,
                    fmt::format("\"makes\" lists {} (no recipe of theirs uses it)", fmt::join(extra, ", ")));
            // The set drops repeats, so a list of [Steam, Steam] has size 2 against 1 and is
            // caught here; the comparisons above cannot see it.
            if (listed.size() != e.makes.size()) ReportElement("C9", e, "\"makes\" lists a name twice");
        }
    }

    void Tables() {
        for (const auto& [id, name] : c_.Asset().elementBgDict)
            if (!Exists(id)) ReportCatalogue("C7", fmt::format("elementBgDict names the unknown id {}", id));
        for (const auto& [id, text] : c_.Asset().descriptionDict)
            if (!Exists(id))
                ReportCatalogue("C7", fmt::format("descriptionDict names the unknown id {}", id));
        // Covers every group, which is why Discovery can pass over unknown ids in groups 1 and 2
        // without a report.
        for (const auto& [group, ids] : c_.Asset().filiaDict)
            for (int id : ids)
                if (!Exists(id))
                    ReportCatalogue("C7", fmt::format("mission group {} lists the unknown id {}", group, id));
    }

    void Files() {
        // The list only switches the rule on. FindFile is given no roots here, so the caller must
        // set them through Resources::SetRoots before Check, as main does.
        if (o_.resourceRoots.empty()) return;
        auto found = [](const std::string& name) {
            return !engine::Resources::FindFile(name, {".png"}).empty();
        };
        for (const Element& e : c_.Elements())
            if (!found(fmt::format("Icons/{}", e.id)))
                ReportElement("C13", e, fmt::format("no icon \"Icons/{}\"", e.id));
        // A set, so a missing background used by many elements is reported once. The default one
        // is always included, even when no element names it.
        std::set<std::string> backgrounds{ElementsSO::BackGroundDefaultName};
        for (const auto& [id, name] : c_.Asset().elementBgDict) backgrounds.insert(name);
        for (const std::string& name : backgrounds)
            if (!found("ElementBackgrounds/" + name))
                ReportCatalogue("C13", fmt::format("no background \"ElementBackgrounds/{}\"", name));
    }

    void Icons() {
        if (o_.iconTable.is_null()) return;
        std::map<int, std::string> names;
        // emplace keeps the first name when an id is used twice; Identity reports the clash.
        for (const Element& e : c_.Elements()) names.emplace(e.id, e.name);
        std::vector<std::string> problems;
        const std::vector<icons::IconEntry> entries = icons::ReadIconTable(o_.iconTable, names, &problems);
        for (const std::string& p : problems) ReportCatalogue("B11", "icon table: " + p);

        // The font library has to be running before EmojiFont opens the font below. It is started
        // only if the process has not done so already.
        if (!TTF_WasInit() && TTF_Init() != 0) ReportCatalogue("B11", "cannot start the font library");
        const icons::EmojiFont font(o_.emojiFont);
        std::map<std::string, std::vector<int>> byArt;
        for (const icons::IconEntry& entry : entries) {
            if (!Exists(entry.id)) continue;
            // An entry without art carries the reason in `problem`. It must be skipped here
            // because the code below dereferences `art`.
            if (!entry.art) {
                Report("B11", entry.id, fmt::format("{}: it is drawn as a letter badge", entry.problem));
                continue;
            }
            // The main emoji and the corner one are judged separately, and an unused one is empty.
            // Lettering is tested first, so a picture gets at most one B11 even if the font cannot
            // draw it either.
            for (const std::u32string* picture : {&entry.art->emoji, &entry.art->corner}) {
                if (picture->empty()) continue;
                const std::string text = icons::SequenceText(*picture);
                if (IsLettering(*picture))
                    Report("B11", entry.id, fmt::format("{} is lettering, not a picture", text));
                else if (!font.Draws(*picture))
                    Report("B11", entry.id,
                           fmt::format(
                               "the emoji font has no single glyph for {}: it is drawn as a letter badge",
                               text));
            }
            // Grouped by the key of the whole art, including entries that were just reported, so a
            // duplicate shows up even while its picture is at fault.
            byArt[icons::ArtKey(*entry.art)].push_back(entry.id);
        }
        // One report per shared picture, placed on the first id. With ids 5, 9 and 12 on the same
        // art, element 5 is reported as sharing with 9, 12.
        for (const auto& [art, ids] : byArt)
            if (ids.size() > 1)
                Report("B12", ids[0],
                       fmt::format("shares its icon {} with ids {}", art,
                                   fmt::join(ids.begin() + 1, ids.end(), ", ")));
    }

  private:
    const ElementsSO& c_;
    const CheckOptions& o_;
    // Name to ids; more than one id means a duplicate name. Recipes tests names with count(),
    // which does not insert: an entry added by [] would make an unknown name look known.
    std::unordered_map<std::string, std::vector<int>> byName_;
    std::vector<Violation> out_;
};

}  // namespace

std::string Violation::ToString() const {
    // Both tests are needed: an element whose id is 0 but which has a name is still printed as an
    // element, as C6 requires.
    if (id == 0 && name.empty()) return fmt::format("{} [catalogue] {}", rule, text);
    return fmt::format("{} [{} \"{}\"] {}", rule, id, name, text);
}

std::vector<Violation> CatalogueChecker::Check(const ElementsSO& catalogue,
                                               const std::vector<std::string>& loadProblems,
                                               const CheckOptions& options) {
    // The calls below set the order of the printed report, starting with what the loader skipped.
    Run run(catalogue, options);
    run.Format(loadProblems);
    run.Size();
    run.Starters();
    run.Identity();
    run.Recipes();
    run.Inverse();
    run.Categories();
    run.Tables();
    run.Discovery();
    run.Finals();
    run.Names();
    run.Descriptions();
    run.Files();
    run.Icons();
    return run.Take();
}

}  // namespace catalogue_check
