/*
 * Reads the command line into an AppOptions, or stops at the first bad option with an OptionsError
 * holding the message to print. One loop walks argv, and options with a value pull the next
 * argument through a lambda that also advances the loop's index. Limits on a single option are
 * checked where it is read; conflicts between options are checked after the loop, so their order
 * on the command line does not matter.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {

// Succeeds only if the whole text is one number that fits T: "12x", an empty text, a leading plus
// sign or a space all fail. For an unsigned T such as the seed, "-1" fails as well. After "12x"
// the value 12 is already in out, so callers must not use it on false.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The sizes quoted here are plain text. Run takes the real defaults from HeadlessDef and
// WindowDef, so a change there must be repeated here.
std::string UsageText() {
    return "usage: elements [options]\n"
           "  --headless         run without a window (stepped clock, no display needed)\n"
           "  --frames N         run N frames, then quit the way the player would\n"
           "  --data-dir DIR     where saves and logs go (default: $XDG_DATA_HOME/elements\n"
           "                     or ~/.local/share/elements)\n"
           "  --seed N           seed of the random generator\n"
           "  --scene NAME       open scene NAME instead of the game's first scene\n"
           "  --screenshot FILE  write the last frame as a PNG file when the run ends\n"
           "  --window WxH       screen size in pixels (headless; default 540x1170) or window size\n"
           "                     in logical pixels (default 450x975)\n"
           "  --play FILE        play the script FILE (pointer actions and checks), then quit\n"
           "  --monkey N         send N random pointer actions (with --seed S to replay), then quit\n"
           "  --help             show this text\n";
}

// An empty variable counts as unset. With XDG_DATA_HOME=/d the result is /d/elements; with neither
// variable set, the folder is relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/elements";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/elements";
    return "./elements-data";
}

std::variant<AppOptions, OptionsError> ParseOptions(int argc, const char* const* argv) {
    AppOptions o;
    // Starts after the program name. A repeated option overwrites its earlier value.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like: in "--data-dir --headless" the folder is
        // named "--headless" and headless stays off. At the end of argv it returns nullopt and
        // leaves i alone.
        auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            (void)flag;
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            auto v = value(arg);
            if (!v || !ParseNumber(*v, o.frames) || o.frames < 0)
                return OptionsError{"--frames needs a whole number of frames, 0 or more"};
        } else if (arg == "--data-dir") {
            auto v = value(arg);
            if (!v || v->empty()) return OptionsError{"--data-dir needs a folder"};
            o.dataDir = std::string(*v);
        } else if (arg == "--seed") {
            auto v = value(arg);
            if (!v || !ParseNumber(*v, o.seed)) return OptionsError{"--seed needs a whole number, 0 or more"};
            o.seedGiven = true;
        } else if (arg == "--scene") {
            auto v = value(arg);
            if (!v || v->empty()) return OptionsError{"--scene needs a scene name"};
            o.scene = std::string(*v);
        } else if (arg == "--screenshot") {
            auto v = value(arg);
            if (!v || v->empty()) return OptionsError{"--screenshot needs a file name"};
            o.screenshot = std::string(*v);
        } else if (arg == "--window") {
            auto v = value(arg);
            // For "540x1170" x is 3 and the parts are 540 and 1170. A missing value also gives
            // npos, so the test below stops before using v. "1x2x3" fails because "2x3" is no
            // number.
            size_t x = v ? v->find('x') : std::string_view::npos;
            if (x == std::string_view::npos || !ParseNumber(v->substr(0, x), o.windowWidth) ||
                !ParseNumber(v->substr(x + 1), o.windowHeight) || o.windowWidth <= 0 || o.windowHeight <= 0)
                return OptionsError{"--window needs a size in pixels, like 1080x1920"};
        } else if (arg == "--play") {
            auto v = value(arg);
            if (!v || v->empty()) return OptionsError{"--play needs a script file"};
            o.playScript = std::string(*v);
        } else if (arg == "--monkey") {
            auto v = value(arg);
            if (!v || !ParseNumber(*v, o.monkeyActions) || o.monkeyActions < 0)
                return OptionsError{"--monkey needs a whole number of actions, 0 or more"};
        } else {
            return OptionsError{"unknown option '" + std::string(arg) + "' (see --help)"};
        }
    }
    // A driven run ends when its driver is done; a frame limit on top would cut it short unseen.
    if (!o.playScript.empty() && o.monkeyActions >= 0)
        return OptionsError{"--play and --monkey do not go together"};
    // The default is -1, so even --frames 0 counts as given.
    if (o.frames >= 0 && (!o.playScript.empty() || o.monkeyActions >= 0))
        return OptionsError{"--frames does not go with --play or --monkey (they end the run themselves)"};
    return o;
}

}  // namespace app
