#pragma once
// A fresh data folder and engine for one stand-in test. The data folder is set before the engine
// exists (whose preference store opens there on first use); the engine goes first at the end, which
// joins the stand-ins' worker threads. Simulation files a test writes are read when a client is first used.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

class StandInDataFolder {
  public:
    StandInDataFolder() : previous_(engine::Application::persistentDataPath()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "stand-in-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        engine::Application::SetPersistentDataPath(path_.string());
    }
    ~StandInDataFolder() {
        engine::Application::SetPersistentDataPath(previous_);
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    StandInDataFolder(const StandInDataFolder&) = delete;
    StandInDataFolder& operator=(const StandInDataFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::trunc) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The JSON Lines file `name`, one object per line.
    std::vector<nlohmann::json> ReadLines(const std::string& name) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(File(name));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

  private:
    std::string previous_;
    std::filesystem::path path_;
};

inline constexpr float kFrameDelta = 1.0f / 60;

class StandInTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrameDelta);
    }

    StandInDataFolder data;  // first: the engine and the clients read the folder
    engine::Engine engine;
};
