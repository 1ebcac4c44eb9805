#pragma once
// The command line of `elements`.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // -1: run until the player quits
    std::string dataDir;  // empty: the platform default
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string scene;       // empty: the game's first scene
    std::string screenshot;  // empty: none; else the last frame is written there as PNG
    int windowWidth = 0;     // 0: the backend's default size
    int windowHeight = 0;
    std::string playScript;      // empty: none; else the script that drives the run
    int64_t monkeyActions = -1;  // -1: none; else the number of random pointer actions
    bool help = false;
};

struct OptionsError {
    std::string message;
};

std::variant<AppOptions, OptionsError> ParseOptions(int argc, const char* const* argv);
std::string UsageText();
// $XDG_DATA_HOME/elements, else ~/.local/share/elements.
std::string DefaultDataDir();

}  // namespace app
