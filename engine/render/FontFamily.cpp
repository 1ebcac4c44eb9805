/*
 * Resolves a font name to a regular and an optional bold file, and opens faces from them by size
 * and weight. Load asks Resources, whose registered loader calls FromFile, and turns to
 * SystemDefault when nothing comes back. FromFile and SystemDefault leave the choice among listed
 * candidates to FirstExisting. Files are checked only for extension and existence until Get opens
 * them.
 */
#include "engine/render/FontFamily.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsFontFile(const fs::path& p) {
    std::error_code ec;
    auto ext = p.extension().string();
    // The comparison is case-sensitive, so ".TTF" is not accepted. Passing ec makes a failed file
    // query count as no file instead of throwing.
    return (ext == ".ttf" || ext == ".otf" || ext == ".ttc") && fs::is_regular_file(p, ec);
}

std::string FirstExisting(const nlohmann::json& list, const fs::path& base) {
    if (!list.is_array()) return {};
    for (auto& entry : list) {
        // Skips entries of another type, for which get<std::string> would throw.
        if (!entry.is_string()) continue;
        fs::path p = entry.get<std::string>();
        if (p.is_relative()) p = base / p;
        if (IsFontFile(p)) return p.string();
    }
    return {};
}

}  // namespace

FontFamily::FontFamily(std::string regularFile, std::string boldFile)
    : regular_(std::move(regularFile)), bold_(std::move(boldFile)) {}

FontFamily::~FontFamily() = default;

std::shared_ptr<FontFamily> FontFamily::FromFile(const std::string& path) {
    fs::path p = path;
    if (p.extension() != ".json") return IsFontFile(p) ? std::make_shared<FontFamily>(path, "") : nullptr;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off parse exceptions. Malformed text, and the empty text left by a file that
    // could not be opened, give a discarded value that the next check reports.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Font: '{}' is not a font descriptor", path);
        return nullptr;
    }
    // A missing key becomes an empty list, which ends in the same warning as a list whose files do
    // not exist.
    std::string regular = FirstExisting(json.value("regular", nlohmann::json::array()), p.parent_path());
    if (regular.empty()) {
        Log::Warning("Font: none of the files listed in '{}' exists", path);
        return nullptr;
    }
    // May be empty without failing the family; Get then makes bold from the regular file.
    std::string bold = FirstExisting(json.value("bold", nlohmann::json::array()), p.parent_path());
    return std::make_shared<FontFamily>(regular, bold);
}

std::shared_ptr<FontFamily> FontFamily::SystemDefault() {
    // Searched once per process. A null result is kept as well, so the error is logged once and a
    // font installed later is not noticed.
    static const std::shared_ptr<FontFamily> family = [] {
        nlohmann::json regular = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"};
        nlohmann::json bold = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"};
        std::string r = FirstExisting(regular, "/");
        if (r.empty()) {
            Log::Error("Font: neither DejaVu Sans nor Noto Sans is installed; text will not be drawn");
            return std::shared_ptr<FontFamily>();
        }
        return std::make_shared<FontFamily>(r, FirstExisting(bold, "/"));
    }();
    return family;
}

std::shared_ptr<FontFamily> FontFamily::Load(std::string_view name) {
    RenderAssets::RegisterLoaders();
    if (auto family = Resources::Load<FontFamily>(name)) return family;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> warned;
    {
        // Guards the set shared by all callers, through which each name is warned about once. The
        // scope ends the lock before the fallback search.
        std::lock_guard lock(mutex);
        if (warned.insert(std::string(name)).second)
            Log::Warning("Font: '{}' not found; using the system sans-serif font", name);
    }
    return SystemDefault();
}

Font* FontFamily::Get(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        // The bold style is applied only to the regular file; a real bold file is opened as it is,
        // so it is not thickened twice.
        bool synthetic = bold && bold_.empty();
        auto font = std::make_unique<Font>(bold && !bold_.empty() ? bold_ : regular_, pixelSize, synthetic);
        it = faces_.emplace(key, std::move(font)).first;
    }
    // A face that failed to open stays in the map, so asking again returns null without another
    // attempt or log line.
    return it->second->valid() ? it->second.get() : nullptr;
}

}  // namespace engine
