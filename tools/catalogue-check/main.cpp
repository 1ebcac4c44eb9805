// catalogue-check --catalogue FILE [--icons Icons.json [--emoji-font FONT]] [--resources "ROOT;ROOT"]
//
// Loads an element catalogue through the game's loader and prints every authoring-rule violation,
// one per line, with the element's id and name. Exit status: 0 clean, 1 violations, 2 the catalogue
// (or the icon table) could not be read. Without --catalogue, "ElementsSO" is looked up under the
// resource roots, as the game does.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueChecker.h"
#include "common/JsonFile.h"
#include "common/ToolArgs.h"
#include "common/ToolLog.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ';');)
        if (!item.empty()) out.push_back(item);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    using Tolvarin::Runtime::DataAssets::ElementsSO;
    tools::SetToolName("catalogue-check");
    tools::ToolArgs args;
    if (!args.Parse(argc, argv)) return 2;
    // The loader's own lines (the element count, the skipped entries) are reported as violations.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);

    catalogue_check::CheckOptions options;
    options.resourceRoots = SplitList(args.Get("resources", ""));
    options.emojiFont = args.Get("emoji-font", options.emojiFont);
    if (auto icons = args.Get("icons")) {
        auto table = tools::ReadJsonFile(*icons);
        if (!table) return 2;
        options.iconTable = std::move(*table);
    }
    engine::Resources::SetRoots(options.resourceRoots);
    if (auto path = args.Get("catalogue")) {
        std::ifstream file(*path, std::ios::binary);
        if (!file) {
            tools::Log("cannot read {}", *path);
            return 2;
        }
        std::ostringstream text;
        text << file.rdbuf();
        engine::Resources::SetText(ElementsSO::kResourceName, text.str());
    } else if (options.resourceRoots.empty()) {
        tools::Log(
            "usage: catalogue-check --catalogue FILE [--icons Icons.json [--emoji-font FONT]] "
            "[--resources \"ROOT;ROOT\"]");
        return 2;
    }
    if (!engine::Resources::LoadJson(ElementsSO::kResourceName)) {
        tools::Log("no readable catalogue");
        return 2;
    }

    std::vector<std::string> problems;
    auto catalogue = ElementsSO::LoadAsset(ElementsSO::kResourceName, &problems);
    if (options.resourceRoots.empty())
        tools::Log("no --resources given: icon and background files not checked");
    if (options.iconTable.is_null()) tools::Log("no --icons given: the icon table is not checked");
    auto violations = catalogue_check::CatalogueChecker::Check(*catalogue, problems, options);
    for (const auto& v : violations) std::printf("%s\n", v.ToString().c_str());
    std::fprintf(stderr, "catalogue-check: %zu elements, %zu violations\n", catalogue->Elements().size(),
                 violations.size());
    return violations.empty() ? 0 : 1;
}
