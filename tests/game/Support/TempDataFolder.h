#pragma once
// A fresh data folder for one test, put back afterwards. Make it before the engine: the stores of the
// engine's world open in the data folder of their first use.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"

class TempDataFolder {
  public:
    TempDataFolder() : previous_(engine::Application::persistentDataPath()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        engine::Application::SetPersistentDataPath(path_.string());
    }
    ~TempDataFolder() {
        engine::Application::SetPersistentDataPath(previous_);
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::string previous_;
    std::filesystem::path path_;
};
