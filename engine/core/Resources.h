#pragma once
// Authored assets by name, without extension ("Icons/15", "ElementsSO"), looked up under the content
// roots in order. Text and JSON are built in; images and audio clips plug in their own loaders. A
// missing asset is empty (null / nullopt), never an exception; a broken one is logged once.

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
  public:
    static void SetRoots(std::vector<std::string> roots);
    static void AddRoot(std::string root);
    static const std::vector<std::string>& roots();

    // The first existing file `name` + extension under a root, or an empty string.
    static std::string FindFile(std::string_view name, std::initializer_list<std::string_view> extensions);

    // Text of "name.json", "name.txt" or "name.csv"; an in-memory override wins (tests, tools).
    static std::optional<std::string> LoadText(std::string_view name);
    // LoadText parsed as JSON; a parse failure is logged and reads as missing.
    static std::optional<nlohmann::json> LoadJson(std::string_view name);
    static void SetText(std::string name, std::string text);
    static void ClearOverrides();

    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(std::type_index(typeid(T)), std::move(extensions),
                       [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
                           return loader(path);
                       });
    }
    // Loaded once and cached; null when no file or no loader exists.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), name));
    }
    // The cached (or put) asset when there is one, else a fresh load that is not kept: for assets used
    // once, like a clip played a single time, so they do not pile up over a long run. Any thread.
    template <typename T>
    static std::shared_ptr<T> LoadUncached(std::string_view name) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), name, /*keep=*/false));
    }
    template <typename T>
    static void Put(std::string name, std::shared_ptr<T> asset) {
        PutErased(std::type_index(typeid(T)), std::move(name), std::move(asset));
    }
    static void ClearCache();

  private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view name, bool keep = true);
    static void PutErased(std::type_index type, std::string name, std::shared_ptr<void> asset);
};

}  // namespace engine
