#pragma once
// The reminder texts: the data asset "NotificationConfig" (content/Resources/NotificationConfig.json),
// one object with `_notiContents`, a list of {"Tittle": title, "Des": text}. Read once per world; a
// missing or broken asset, or a bad entry, is one warning and leaves out what it could not read.

#include <string>
#include <vector>

struct NotiContent {
    std::string Tittle;
    std::string Des;
};

class NotificationConfig {
  public:
    const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

    // The asset `name`, as read the first time it was asked for in this world.
    static const NotificationConfig& Load(const std::string& name = kAssetName);
    static NotificationConfig FromJsonText(const std::string& text);

    static constexpr const char* kAssetName = "NotificationConfig";
    static constexpr size_t kMaxContents = 256;
    static constexpr size_t kMaxTextBytes = 512;

    std::vector<NotiContent> _notiContents;
};
