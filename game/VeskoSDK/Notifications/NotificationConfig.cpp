/*
 * Turns the reminder JSON into title and text pairs and keeps one parsed result per asset name in
 * an engine slot. Load looks in that slot first; on a miss it reads the resource, passes the text
 * to FromJsonText and stores the result. A missing asset is stored as an empty config, so it is
 * neither looked up nor warned about again.
 */
#include "game/VeskoSDK/Notifications/NotificationConfig.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

struct Loaded {
    std::map<std::string, NotificationConfig> assets;
};

// On false `out` is untouched. The limit counts bytes, not characters, and a text of exactly
// kMaxTextBytes passes.
bool ReadText(const nlohmann::json& entry, const char* key, std::string& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string() ||
        it->get_ref<const std::string&>().size() > NotificationConfig::kMaxTextBytes)
        return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

NotificationConfig NotificationConfig::FromJsonText(const std::string& text) {
    NotificationConfig config;
    const nlohmann::json root = engine::JsonText::Parse(text);
    auto list = root.is_object() ? root.find("_notiContents") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        engine::Log::Warning("NotificationConfig: no \"_notiContents\" list; there are no reminder texts");
        return config;
    }
    size_t bad = 0;
    for (const nlohmann::json& entry : *list) {
        NotiContent content;
        // The size test counts entries kept, not entries read, so once kMaxContents are in the
        // list even a well-formed entry is counted as bad.
        if (config._notiContents.size() >= kMaxContents || !entry.is_object() ||
            !ReadText(entry, "Tittle", content.Tittle) || !ReadText(entry, "Des", content.Des)) {
            ++bad;
            continue;
        }
        config._notiContents.push_back(std::move(content));
    }
    if (bad > 0)
        engine::Log::Warning(
            "NotificationConfig: {} entries left out (each needs \"Tittle\" and \"Des\" texts of at most {} "
            "bytes; at most {} entries)",
            bad, kMaxTextBytes, kMaxContents);
    return config;
}

const NotificationConfig& NotificationConfig::Load(const std::string& name) {
    auto& assets = engine::Engine::Current().slots().Get<Loaded>().assets;
    auto it = assets.find(name);
    if (it != assets.end()) return it->second;
    auto text = engine::Resources::LoadText(name);
    if (!text) engine::Log::Warning("NotificationConfig: no asset '{}'; there are no reminder texts", name);
    // Map nodes don't move when other names are added, so references handed out earlier stay
    // valid.
    return assets.emplace(name, text ? FromJsonText(*text) : NotificationConfig{}).first->second;
}
