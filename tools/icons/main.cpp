// icons: rasterises the element icons and the card backgrounds as PNG files.
//   icons --icons Icons.json [--elements ElementsSO.json] --out <resources folder>
//         [--emoji-font NotoColorEmoji.ttf] [--badge-font DejaVuSans-Bold.ttf]
//   icons --backgrounds Backgrounds.json --out <resources folder>
// Icons go to <out>/Icons/<id>.png (256 px, transparent around the art; icons of ids no longer listed
// are removed), backgrounds to <out>/ElementBackgrounds/<name>.png. Only SDL's surface, TTF and image
// calls are used: no window or video driver is needed.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/JsonFile.h"
#include "common/ParallelFor.h"
#include "common/StaleFiles.h"
#include "common/ToolArgs.h"
#include "common/ToolLog.h"
#include "icons/BackgroundPainter.h"
#include "icons/BadgePainter.h"
#include "icons/EmojiFont.h"
#include "icons/IconTable.h"
#include "icons/Resample.h"

namespace {

constexpr int kIconSize = 256;
constexpr int kEmojiBox = 220;
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kBadgeFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

namespace fs = std::filesystem;

bool Save(const icons::Image& image, const fs::path& path) {
    std::string error;
    if (image.SavePng(path.string(), &error)) return true;
    tools::Log("cannot write {}: {}", path.string(), error);
    return false;
}

int WriteIcons(const tools::ToolArgs& args, const std::string& tablePath, const fs::path& out) {
    auto table = tools::ReadJsonFile(tablePath);
    if (!table) return 1;
    std::map<int, std::string> names;
    if (auto elements = args.Get("elements")) {
        auto catalogue = tools::ReadJsonFile(*elements);
        if (!catalogue) return 1;
        names = icons::ReadElementNames(*catalogue);
    }
    const std::vector<icons::IconEntry> entries = icons::ReadIconTable(*table, names);

    icons::EmojiFont emoji(args.Get("emoji-font", kEmojiFont));
    icons::BadgePainter badges(args.Get("badge-font", kBadgeFont));
    const fs::path folder = out / "Icons";
    std::error_code ec;
    fs::create_directories(folder, ec);

    std::atomic<int> failures{0};
    tools::ParallelFor(entries.size(), std::max(1u, std::thread::hardware_concurrency()), [&](size_t i) {
        const icons::IconEntry& item = entries[i];
        std::optional<icons::Image> icon;
        if (item.emoji) {
            if (auto cell = emoji.Render(*item.emoji)) {
                icon = icons::FitCentered(*cell, kIconSize, kEmojiBox);
            } else {
                tools::Log("icon {}: the emoji font has no glyph for U+{:04X}; drawing a badge", item.id,
                           *item.emoji);
            }
        }
        if (!icon) {
            auto name = names.find(item.id);
            icons::Badge badge =
                item.badge.value_or(icons::DerivedBadge(item.id, name == names.end() ? "" : name->second));
            icon = badges.Paint(badge, kIconSize);
        }
        if (!Save(*icon, folder / (std::to_string(item.id) + ".png"))) ++failures;
    });
    std::set<std::string> keep;
    for (const icons::IconEntry& item : entries) keep.insert(std::to_string(item.id) + ".png");
    tools::RemoveStaleFiles(folder.string(), ".png", keep);
    return failures == 0 ? 0 : 1;
}

bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

int WriteBackgrounds(const std::string& tablePath, const fs::path& out) {
    auto table = tools::ReadJsonFile(tablePath);
    if (!table) return 1;
    if (!table->is_object() || !table->contains("backgrounds") || !(*table)["backgrounds"].is_array()) {
        tools::Log("{} has no \"backgrounds\" array", tablePath);
        return 1;
    }
    const int size = tools::IntField(*table, "size").value_or(kIconSize);
    if (size < 16 || size > 1024) {
        tools::Log("{}: \"size\" must be between 16 and 1024", tablePath);
        return 1;
    }
    const fs::path folder = out / "ElementBackgrounds";
    std::error_code ec;
    fs::create_directories(folder, ec);

    int failures = 0;
    for (const auto& entry : (*table)["backgrounds"]) {
        icons::BackgroundDef def;
        def.name = tools::StringField(entry, "name").value_or("");
        auto color = [&](const char* key) {
            auto text = tools::StringField(entry, key);
            return text ? icons::ParseHexColor(*text) : std::nullopt;
        };
        auto top = color("top"), bottom = color("bottom"), border = color("border");
        if (!IsPlainName(def.name) || !top || !bottom || !border) {
            tools::Log(
                "{}: background \"{}\" needs a plain name and \"#RRGGBB\" top, bottom and border colours",
                tablePath, def.name);
            ++failures;
            continue;
        }
        def.top = *top;
        def.bottom = *bottom;
        def.border = *border;
        def.cornerRadius = float(tools::NumberField(entry, "cornerRadius").value_or(def.cornerRadius));
        def.borderWidth = float(tools::NumberField(entry, "borderWidth").value_or(def.borderWidth));
        if (!Save(icons::PaintBackground(def, size), folder / (def.name + ".png"))) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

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
    if (TTF_Init() != 0) {
        tools::Log("cannot start SDL_ttf: {}", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    int rc = 0;
    if (iconTable) rc = std::max(rc, WriteIcons(args, *iconTable, *out));
    if (backgroundTable) rc = std::max(rc, WriteBackgrounds(*backgroundTable, *out));
    IMG_Quit();
    TTF_Quit();
    return rc;
}
