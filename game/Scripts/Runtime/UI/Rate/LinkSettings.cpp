/*
 * Loads the feedback and store addresses from a bundled resource, then lets an override file in
 * the data folder replace some of them. Both sources go through Apply, which accepts a text whole
 * or not at all. A refused source is logged and the settings gathered so far stay in use. Current
 * keeps the result in the engine's slots.
 */
#include "game/Scripts/Runtime/UI/Rate/LinkSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tolvarin::Runtime::UI::Rate {
namespace {

bool IsLoopbackHost(std::string_view rest) {
    for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (rest.substr(0, host.size()) != host) continue;
        if (rest.size() == host.size() || rest[host.size()] == ':' || rest[host.size()] == '/') return true;
    }
    return false;
}

// Reads the override file with its size bounded; nullopt when there is none.
std::optional<std::string> ReadOverride(std::string& fault) {
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::persistentDataPath()) / LinkSettings::kOverrideFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before reading, so an oversized file is never pulled into memory.
    if (ec || size > LinkSettings::kMaxFileBytes) {
        fault = "it is larger than 4 KB";
        // The empty text still counts as a file found, which makes Load report the fault; nullopt
        // would pass in silence.
        return std::string();
    }
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LinkSettings Load() {
    LinkSettings settings;
    std::string fault;
    if (auto text = engine::Resources::LoadText(LinkSettings::kResourceName)) {
        if (auto loaded = LinkSettings::Apply(settings, *text, fault))
            settings = *loaded;
        else
            engine::Log::Error("The resource '{}' is ignored: {}", LinkSettings::kResourceName, fault);
    } else {
        engine::Log::Error("No resource '{}': feedback is not sent and the store is not opened",
                           LinkSettings::kResourceName);
    }
    // A fault left over from the resource would make the override look unreadable and skip it.
    fault.clear();
    if (auto text = ReadOverride(fault)) {
        if (fault.empty()) {
            // The resource's result is the base, so a file with only "storeHost" changes that one
            // value and keeps the others.
            if (auto loaded = LinkSettings::Apply(settings, *text, fault)) settings = *loaded;
        }
        if (!fault.empty())
            engine::Log::Warning("'{}' in the data folder is ignored: {}", LinkSettings::kOverrideFile,
                                 fault);
    }
    return settings;
}

}  // namespace

const LinkSettings& LinkSettings::Current() {
    // Load runs only when the slot is filled, so an override file edited afterwards is not picked
    // up by the same engine.
    return engine::Engine::Current().slots().GetOrMake<LinkSettings>(
        [] { return std::make_unique<LinkSettings>(Load()); });
}

bool LinkSettings::IsValidAddress(std::string_view address) {
    if (address.size() > kMaxAddressLength) return false;
    // Only printable ASCII passes: spaces, control characters and bytes from 0x7f up are refused.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    constexpr std::string_view https = "https://", http = "http://";
    if (address.substr(0, https.size()) == https) {
        std::string_view rest = address.substr(https.size());
        return !rest.empty() && rest.front() != '/' && rest.front() != ':';
    }
    // Plain http is accepted only for loopback hosts. An empty address matches neither scheme and
    // fails too.
    return address.substr(0, http.size()) == http && IsLoopbackHost(address.substr(http.size()));
}

std::optional<LinkSettings> LinkSettings::Apply(const LinkSettings& base, std::string_view text,
                                                std::string& fault) {
    // The resource text has no size check before this one.
    if (text.size() > kMaxFileBytes) {
        fault = "it is larger than 4 KB";
        return std::nullopt;
    }
    engine::JsonText::Fault parseFault = engine::JsonText::Fault::None;
    auto json = engine::JsonText::Parse<nlohmann::json>(std::string(text), &parseFault);
    if (json.is_discarded() || !json.is_object()) {
        fault = "it is not a JSON object";
        return std::nullopt;
    }
    // Changes go into a copy, so a bad key halfway through leaves nothing half applied.
    LinkSettings result = base;
    for (const auto& [key, value] : json.items()) {
        std::string* field = key == "formResponseURL"   ? &result.formResponseURL
                             : key == "storeHost"       ? &result.storeHost
                             : key == "spreadsheetHost" ? &result.spreadsheetHost
                                                        : nullptr;
        if (!field) {
            // The key is cut to 40 characters to keep the log line short.
            fault = "unknown key \"" + key.substr(0, 40) + "\"";
            return std::nullopt;
        }
        if (!value.is_string() || !IsValidAddress(value.get_ref<const std::string&>())) {
            fault = "\"" + key + "\" is not an https address of at most 512 characters";
            return std::nullopt;
        }
        *field = value.get<std::string>();
    }
    // StorePage adds its own slash, so a host ending in "//" loses both here. The form address is
    // kept exactly as written.
    for (std::string* host : {&result.storeHost, &result.spreadsheetHost})
        while (!host->empty() && host->back() == '/') host->pop_back();
    return result;
}

std::string LinkSettings::StorePage(const std::string& applicationId) const {
    return storeHost + "/store/apps/details?id=" + applicationId;
}

}  // namespace Tolvarin::Runtime::UI::Rate
