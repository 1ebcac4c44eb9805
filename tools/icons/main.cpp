// icons: rasterises the element icons and the card backgrounds as PNG files.
//   icons --icons Icons.json [--elements ElementsSO.json [--plates Backgrounds.json]] --out <resources
//   folder>
//         [--emoji-font NotoColorEmoji.ttf] [--badge-font DejaVuSans-Bold.ttf]
//   icons --backgrounds Backgrounds.json --out <resources folder>
// Icons go to <out>/Icons/<id>.png (256 px, transparent around the art; icons of ids no longer listed
// are removed), backgrounds to <out>/ElementBackgrounds/<name>.png. With --plates, an icon that would
// melt into its element's card background gets an outline. Only SDL's surface, TTF and image calls are
// used: no window or video driver is needed.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/ranges.h>

#include "common/JsonFile.h"
#include "common/ParallelFor.h"
#include "common/StaleFiles.h"
#include "common/ToolArgs.h"
#include "common/ToolLog.h"
#include "icons/BackgroundPainter.h"
#include "icons/BadgePainter.h"
#include "icons/EmojiFont.h"
#include "icons/IconPainter.h"
#include "icons/IconTable.h"
#include "icons/PlateContrast.h"

namespace {

constexpr int kIconSize = 256;
// Below this rim contrast (see PlateContrast.h) an icon is outlined; a white cloud on the pale blue
// plate scores about 0.1, most emoji 0.3 and more.
constexpr float kMinRimContrast = 0.2f;
// Wider than the 4-pixel rim that RimContrast samples, so measuring an outlined icon again mostly
// reads the outline's colour and not the art's.
constexpr float kOutlineWidth = 6.0f;
// The plate of an element that \"elementBgDict\" does not mention; it must exist in the
// backgrounds table, or such elements get no contrast check.
constexpr const char* kDefaultPlate = "icon_bg_1";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kBadgeFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

namespace fs = std::filesystem;

// Logs the reason itself, so callers only need to count the failure.
bool Save(const icons::Image& image, const fs::path& path) {
    std::string error;
    if (image.SavePng(path.string(), &error)) return true;
    tools::Log("cannot write {}: {}", path.string(), error);
    return false;
}

// Background names become file names. Allowing only letters, digits, '_' and '-' rules out path
// separators and dots, so a name cannot lead out of the output folder.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The table's well-formed backgrounds, or nullopt when it cannot be read at all. Each faulty entry is
// logged and sets `broken`.
std::optional<std::vector<icons::BackgroundDef>> ReadBackgrounds(const std::string& tablePath, int& size,
                                                                 bool& broken) {
    auto table = tools::ReadJsonFile(tablePath);
    if (!table) return std::nullopt;
    if (!table->is_object() || !table->contains("backgrounds") || !(*table)["backgrounds"].is_array()) {
        tools::Log("{} has no \"backgrounds\" array", tablePath);
        return std::nullopt;
    }
    const int pixels = tools::IntField(*table, "size").value_or(kIconSize);
    // `size` is assigned only after this check, so on failure the caller's value is unchanged.
    if (pixels < 16 || pixels > 1024) {
        tools::Log("{}: \"size\" must be between 16 and 1024", tablePath);
        return std::nullopt;
    }
    size = pixels;
    std::vector<icons::BackgroundDef> defs;
    for (const auto& entry : (*table)["backgrounds"]) {
        icons::BackgroundDef def;
        def.name = tools::StringField(entry, "name").value_or("");
        // A missing key and a malformed colour both end as nullopt, so the one test below covers
        // both.
        auto color = [&](const char* key) {
            auto text = tools::StringField(entry, key);
            return text ? icons::ParseHexColor(*text) : std::nullopt;
        };
        auto top = color("top"), bottom = color("bottom"), border = color("border");
        if (!IsPlainName(def.name) || !top || !bottom || !border) {
            tools::Log(
                "{}: background \"{}\" needs a plain name and \"#RRGGBB\" top, bottom and border colours",
                tablePath, def.name);
            // Faulty entries are dropped and the rest still returned; the caller decides whether
            // that fails the run. Duplicate names are kept: the later one wins in ElementPlates
            // and is written last in WriteBackgrounds.
            broken = true;
            continue;
        }
        def.top = *top;
        def.bottom = *bottom;
        def.border = *border;
        // Corner radius and border width are optional and fall back to BackgroundDef's own
        // defaults.
        def.cornerRadius = float(tools::NumberField(entry, "cornerRadius").value_or(def.cornerRadius));
        def.borderWidth = float(tools::NumberField(entry, "borderWidth").value_or(def.borderWidth));
        defs.push_back(def);
    }
    return defs;
}

// The card background of every element: its entry in the catalogue's "elementBgDict", else the default.
std::map<int, icons::Plate> ElementPlates(const nlohmann::json& catalogue,
                                          const std::vector<icons::BackgroundDef>& backgrounds,
                                          const std::map<int, std::string>& names) {
    std::map<std::string, icons::Plate> byName;
    for (const auto& def : backgrounds) byName[def.name] = {def.top, def.bottom};
    // Each usable entry is a pair such as [12, \"icon_bg_3\"]. Entries of another form are
    // ignored, and a later pair for the same id replaces the earlier one.
    std::map<int, std::string> chosen;
    if (catalogue.is_object() && catalogue.contains("elementBgDict") && catalogue["elementBgDict"].is_array())
        for (const auto& pair : catalogue["elementBgDict"])
            if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_string())
                chosen[pair[0].get<int>()] = pair[1].get<std::string>();
    std::map<int, icons::Plate> plates;
    for (const auto& [id, name] : names) {
        auto it = chosen.find(id);
        // The default applies only when the element has no pair. A pair naming an unknown
        // background leaves the element out of the result, and WriteIcons then skips its contrast
        // check.
        auto plate = byName.find(it == chosen.end() ? kDefaultPlate : it->second);
        if (plate != byName.end()) plates[id] = plate->second;
    }
    return plates;
}

// Loads the tables, draws the icons in parallel, then reports and cleans up on this thread.
// Returns 1 when an input cannot be read or an icon cannot be saved. The painters are locals, so
// they are destroyed before main shuts SDL_ttf down.
int WriteIcons(const tools::ToolArgs& args, const std::string& tablePath, const fs::path& out) {
    auto table = tools::ReadJsonFile(tablePath);
    if (!table) return 1;
    // Both maps stay empty without --elements: badges are then derived with an empty name and no
    // icon is measured. --plates has an effect only together with --elements.
    std::map<int, std::string> names;
    std::map<int, icons::Plate> plates;
    if (auto elements = args.Get("elements")) {
        auto catalogue = tools::ReadJsonFile(*elements);
        if (!catalogue) return 1;
        names = icons::ReadElementNames(*catalogue);
        if (auto platesPath = args.Get("plates")) {
            // Only the colours matter here, so `size` is discarded, and faulty backgrounds are
            // logged without failing the icon run.
            int size = 0;
            bool broken = false;
            auto backgrounds = ReadBackgrounds(*platesPath, size, broken);
            if (!backgrounds) return 1;
            plates = ElementPlates(*catalogue, *backgrounds, names);
        }
    }
    const std::vector<icons::IconEntry> entries = icons::ReadIconTable(*table, names);

    icons::EmojiFont emoji(args.Get("emoji-font", kEmojiFont));
    icons::IconPainter painter(emoji, kIconSize);
    icons::BadgePainter badges(args.Get("badge-font", kBadgeFont));
    const fs::path folder = out / "Icons";
    std::error_code ec;
    // The error code form does not throw; if the folder is missing afterwards, the saves fail and
    // are counted.
    fs::create_directories(folder, ec);

    // What the workers change together: the counter is atomic, while the list and the two minima
    // are guarded by contrastLock. The maps and entries are only read during the loop.
    std::atomic<int> failures{0};
    std::mutex contrastLock;
    std::vector<int> outlined;
    float lowestDrawn = 1.0f, lowestShown = 1.0f;  // rim contrast before and after outlining
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
    // requested.
    tools::ParallelFor(entries.size(), std::max(1u, std::thread::hardware_concurrency()), [&](size_t i) {
        const icons::IconEntry& item = entries[i];
        std::optional<icons::Image> icon;
        if (item.art) {
            icon = painter.Paint(*item.art);
            if (!icon)
                tools::Log("icon {}: the emoji font has no single glyph for {}; drawing a badge", item.id,
                           icons::ArtKey(*item.art));
        }
        // Reached both when the table gives no art and when the emoji font could not draw it.
        // Badges are not measured against the plate, because the contrast check is the other
        // branch.
        if (!icon) {
            auto name = names.find(item.id);
            icon = badges.Paint(icons::DerivedBadge(item.id, name == names.end() ? "" : name->second),
                                kIconSize);
        } else if (auto plate = plates.find(item.id); plate != plates.end()) {
            // An icon scoring 0.1 is below 0.2, so it is replaced by its outlined version and
            // measured again; one scoring 0.3 is left alone and counts the same in both minima.
            const float drawn = icons::RimContrast(*icon, plate->second);
            float shown = drawn;
            if (drawn < kMinRimContrast) {
                icon = icons::Outlined(*icon, plate->second, kOutlineWidth);
                shown = icons::RimContrast(*icon, plate->second);
            }
            // Taken only after the drawing and measuring, so the workers wait for each other just
            // for these short updates.
            std::lock_guard lock(contrastLock);
            if (drawn < kMinRimContrast) outlined.push_back(item.id);
            lowestDrawn = std::min(lowestDrawn, drawn);
            lowestShown = std::min(lowestShown, shown);
        }
        if (!Save(*icon, folder / (std::to_string(item.id) + ".png"))) ++failures;
    });
    if (!outlined.empty()) {
        // Workers finish in no fixed order; sorting keeps the log the same from run to run.
        std::sort(outlined.begin(), outlined.end());
        tools::Log(
            "outlined {} icon(s) that would melt into their card background (rim contrast below {}; lowest "
            "{:.2f} as drawn, {:.2f} shown): {}",
            outlined.size(), kMinRimContrast, lowestDrawn, lowestShown, fmt::join(outlined, " "));
    }
    // Built from the table and not from the successful saves, so an icon that failed this time is
    // not removed as stale.
    std::set<std::string> keep;
    for (const icons::IconEntry& item : entries) keep.insert(std::to_string(item.id) + ".png");
    tools::RemoveStaleFiles(folder.string(), ".png", keep);
    return failures == 0 ? 0 : 1;
}

// A faulty table entry counts as a failure, yet the well-formed backgrounds are still written.
// Unlike WriteIcons, this removes no old files.
int WriteBackgrounds(const std::string& tablePath, const fs::path& out) {
    int size = kIconSize;
    bool broken = false;
    auto defs = ReadBackgrounds(tablePath, size, broken);
    if (!defs) return 1;
    const fs::path folder = out / "ElementBackgrounds";
    std::error_code ec;
    fs::create_directories(folder, ec);
    int failures = broken ? 1 : 0;
    for (const auto& def : *defs)
        if (!Save(icons::PaintBackground(def, size), folder / (def.name + ".png"))) ++failures;
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Exit codes: 2 for wrong arguments, 1 when reading, drawing or saving failed, 0 otherwise.
int main(int argc, char** argv) {
    tools::SetToolName("icons");
    tools::ToolArgs args;
    if (!args.Parse(argc, argv)) return 2;
    auto out = args.Get("out");
    auto iconTable = args.Get("icons");
    auto backgroundTable = args.Get("backgrounds");
    if (!out || (!iconTable && !backgroundTable)) {
        tools::Log(
            "usage: icons (--icons Icons.json [--elements ElementsSO.json] | --backgrounds "
            "Backgrounds.json) --out FOLDER");
        return 2;
    }
    // Must come before WriteIcons, whose painters work with fonts.
    if (TTF_Init() != 0) {
        tools::Log("cannot start SDL_ttf: {}", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    // Both jobs may be requested in one run. The second runs even if the first failed, and max
    // keeps the failure in the exit code.
    int rc = 0;
    if (iconTable) rc = std::max(rc, WriteIcons(args, *iconTable, *out));
    if (backgroundTable) rc = std::max(rc, WriteBackgrounds(*backgroundTable, *out));
    IMG_Quit();
    TTF_Quit();
    return rc;
}
