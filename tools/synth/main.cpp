// synth: writes every clip of the sound table as a 16-bit WAV file.
//   synth --table content/Resources/SoundDataSO.json --out <resources folder>
// Each entry {"key": "BGM", "clip": "Sounds/BGM"} becomes <out>/Sounds/BGM.wav. A key without a
// recipe here, or a clip path that leaves the output folder, fails the build step with a log line.

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/JsonFile.h"
#include "common/ToolArgs.h"
#include "common/ToolLog.h"
#include "synth/Bgm.h"
#include "synth/SoundEffects.h"

namespace {

using Maker = std::function<synth::Signal()>;

const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers = {
        {"BGM", synth::MakeBgm},
        {"CLICK_BUTTON", synth::MakeClick},
        {"sfx_reward_hint", synth::MakeRewardHint},
        {"sfx_new_sticker", synth::MakeNewSticker},
        {"sfx_add_sticker", synth::MakeAddSticker},
        {"sfx_confetti", synth::MakeConfetti},
        {"NewElementSFX", synth::MakeNewElementFanfare},
    };
    return makers;
}

// Clip names are resource names: relative, slash-separated, plain characters, never climbing out.
bool IsSafeClipName(const std::string& clip) {
    if (clip.empty() || clip.front() == '/' || clip.back() == '/') return false;
    for (char c : clip)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return false;
    return clip.find("//") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    tools::SetToolName("synth");
    tools::ToolArgs args;
    if (!args.Parse(argc, argv)) return 2;
    auto tablePath = args.Get("table");
    auto out = args.Get("out");
    if (!tablePath || !out) {
        tools::Log("usage: synth --table SoundDataSO.json --out FOLDER");
        return 2;
    }
    auto table = tools::ReadJsonFile(*tablePath);
    if (!table) return 1;
    const auto sounds =
        table->is_object() && table->contains("sounds") ? (*table)["sounds"] : nlohmann::json();
    if (!sounds.is_array()) {
        tools::Log("{} has no \"sounds\" array", *tablePath);
        return 1;
    }

    int failures = 0;
    for (const auto& entry : sounds) {
        std::string key = tools::StringField(entry, "key").value_or("");
        std::string clip = tools::StringField(entry, "clip").value_or("");
        auto maker = Makers().find(key);
        if (maker == Makers().end()) {
            tools::Log("no sound is made for key \"{}\"", key);
            ++failures;
            continue;
        }
        if (!IsSafeClipName(clip)) {
            tools::Log("key \"{}\": clip name \"{}\" is not a plain relative resource name", key, clip);
            ++failures;
            continue;
        }
        std::filesystem::path path = std::filesystem::path(*out) / (clip + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!synth::ToWav(maker->second()).Write(path.string())) {
            tools::Log("cannot write {}", path.string());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
