#pragma once
// The game's outside addresses: the feedback form's response endpoint, the store's host and the
// spreadsheet service's host (which the spreadsheet reader fetches from). The content's resource
// "LinkSettings" holds them; "link_settings.json" in the data folder may override either. Both files are
// outside text: at most 4 KB, an object of known keys, each an https address (http only to this machine:
// 127.0.0.1, localhost, [::1]) of at most 512 printable ASCII characters. A file that breaks a rule is
// ignored as a whole with one warning, and the addresses before it stay. Loaded once per Engine's world, on
// first use.

#include <optional>
#include <string>
#include <string_view>

namespace Tolvarin::Runtime::UI::Rate {

struct LinkSettings {
    static constexpr const char* kResourceName = "LinkSettings";
    static constexpr const char* kOverrideFile = "link_settings.json";
    static constexpr size_t kMaxFileBytes = 4096;
    static constexpr size_t kMaxAddressLength = 512;

    std::string formResponseURL;
    std::string storeHost;
    std::string spreadsheetHost;

    static const LinkSettings& Current();
    // `base` with the addresses of the JSON text `text` put over it; nullopt (and `fault` says why)
    // when the text breaks a rule.
    static std::optional<LinkSettings> Apply(const LinkSettings& base, std::string_view text,
                                             std::string& fault);
    static bool IsValidAddress(std::string_view address);
    // The store's page of the app `applicationId`.
    std::string StorePage(const std::string& applicationId) const;
};

}  // namespace Tolvarin::Runtime::UI::Rate
