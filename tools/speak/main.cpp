// speak: a spoken clip for every element of the catalogue, made with espeak-ng.
//   speak --elements content/Resources/ElementsSO.json --out <folder> [--jobs N]
// Writes <out>/<id>-gen.wav for each element and removes clips of ids no longer in the catalogue.
// Without espeak-ng on PATH it logs one line and writes nothing: the game plays nothing for a missing
// clip.

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/JsonFile.h"
#include "common/ParallelFor.h"
#include "common/StaleFiles.h"
#include "common/ToolArgs.h"
#include "common/ToolLog.h"
#include "common/WavFile.h"
#include "speak/SpeechProcess.h"
#include "speak/SpokenClip.h"

namespace {

struct Element {
    int id = 0;
    std::string name;
};

// Keeps the catalogue's order and logs each entry it skips; a bad entry does not fail the run.
std::vector<Element> ReadElements(const nlohmann::json& catalogue) {
    std::vector<Element> elements;
    std::set<int> seen;
    // The test comes first because reading a missing key from a const JSON object is undefined;
    // null then fails the array check.
    const auto& data = catalogue.contains("elementData") ? catalogue["elementData"] : nlohmann::json();
    if (!data.is_array()) {
        tools::Log("the catalogue has no \"elementData\" array");
        return elements;
    }
    for (const auto& entry : data) {
        auto id = tools::IntField(entry, "id");
        auto name = tools::StringField(entry, "name");
        if (!id || !name) {
            tools::Log("skipping an element without an integer \"id\" and a string \"name\"");
            continue;
        }
        Element e{*id, *name};
        // The id is recorded only if the earlier tests pass, so an entry with an empty name does
        // not block a later valid one with the same id. Ids must be unique because they name the
        // files that parallel workers write.
        if (e.id <= 0 || e.name.empty() || !seen.insert(e.id).second) {
            tools::Log("skipping element {} \"{}\": the id must be positive and unique, the name not empty",
                       e.id, e.name);
            continue;
        }
        elements.push_back(std::move(e));
    }
    return elements;
}

}  // namespace

int main(int argc, char** argv) {
    tools::SetToolName("speak");
    tools::ToolArgs args;
    if (!args.Parse(argc, argv)) return 2;
    auto cataloguePath = args.Get("elements");
    auto out = args.Get("out");
    if (!cataloguePath || !out) {
        tools::Log("usage: speak --elements ElementsSO.json --out FOLDER [--jobs N]");
        return 2;
    }
    const std::string espeak = speak::FindOnPath("espeak-ng");
    if (espeak.empty()) {
        // A missing synthesizer counts as success, and clips from earlier runs stay untouched.
        tools::Log("espeak-ng is not installed; no spoken element names are generated");
        return 0;
    }
    auto catalogue = tools::ReadJsonFile(*cataloguePath);
    if (!catalogue) return 1;
    const std::vector<Element> elements = ReadElements(*catalogue);

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(*out, ec);
    std::string scratch = (fs::temp_directory_path(ec) / "elements-speak-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `scratch` holds the real folder name afterwards, and
    // runs at the same time get separate folders.
    if (!mkdtemp(scratch.data())) {
        tools::Log("cannot create a scratch folder under {}", fs::temp_directory_path(ec).string());
        return 1;
    }

    unsigned jobs = std::min(16u, std::max(1u, std::thread::hardware_concurrency()));
    // An explicit count is not held to the limit of 16; text that is not a number reads as 0 and
    // becomes 1.
    if (auto j = args.Get("jobs")) jobs = unsigned(std::max(1, std::atoi(j->c_str())));

    std::atomic<int> failures{0};
    tools::ParallelFor(elements.size(), jobs, [&](size_t i) {
        const Element& e = elements[i];
        const std::string raw = scratch + "/" + std::to_string(e.id) + ".wav";
        std::string error;
        std::optional<tools::WavFile> wav;
        if (speak::SpeakToFile(espeak, e.name, raw, &error)) wav = tools::WavFile::Read(raw, &error);
        fs::remove(raw, ec);
        // From here each step runs only if the previous one succeeded, so `error` describes the
        // first failure, which is logged once below.
        bool ok = wav.has_value();
        // Works on the samples in memory; the result goes to the output folder only once it is
        // ready.
        if (ok && !speak::PrepareSpokenClip(*wav)) {
            error = "the recording is silent";
            ok = false;
        }
        const std::string target = (fs::path(*out) / (std::to_string(e.id) + "-gen.wav")).string();
        if (ok && !wav->Write(target)) {
            error = "cannot write " + target;
            ok = false;
        }
        if (!ok) {
            tools::Log("element {} \"{}\": {}", e.id, e.name, error);
            ++failures;
        }
    });
    fs::remove_all(scratch, ec);

    // Lists every accepted element, even those that failed, so an earlier clip of a failed element
    // is not removed as stale.
    std::set<std::string> keep;
    for (const Element& e : elements) keep.insert(std::to_string(e.id) + "-gen.wav");
    tools::RemoveStaleFiles(*out, "-gen.wav", keep);
    return failures == 0 ? 0 : 1;
}
