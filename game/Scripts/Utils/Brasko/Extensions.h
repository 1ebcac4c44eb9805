#pragma once
// Small conversions, hierarchy helpers and array helpers. The array helpers return new vectors and
// leave their input alone; a random pick from nothing answers "none" (an empty optional) instead of
// reading past the end. Random draws use the engine-wide stream. Main thread only.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/Scripts/Utils/Brasko/EnumNames.h"
#include "game/Scripts/Utils/Brasko/Vector3Int.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class Extensions {
  public:
    // Destroys every child's object (at the end of the frame).
    static void DeleteChildren(engine::Transform* t);
    static void SetLayersRecursively(engine::SceneObject* target, int layer, bool isSetChild);
    // Starts every particle effect on the object and on its active descendants, each from its start.
    static void PlayAll(engine::SceneObject* parentPar);

    static engine::Vec2 ToV2(engine::Vec3 input) { return {input.x, input.y}; }
    static engine::Vec3 ToFlat(engine::Vec3 input) { return {input.x, 0, input.z}; }
    // Each component truncated towards zero; beyond the int range it saturates, and NaN gives 0.
    static Brasko::Vector3Int ToVector3Int(engine::Vec3 input);

    // A random index below `arrayLength`: 0 by far the likeliest (about 3 in 4 for a long array),
    // each later one half as likely as the one before (the last two alike). None for a length below 1.
    static std::optional<int> GetIndexOfArrayRandom(int arrayLength);

    template <typename T>
    static std::vector<T> AddItemToArray(const std::vector<T>& original, T itemToAdd) {
        std::vector<T> out(original);
        out.push_back(std::move(itemToAdd));
        return out;
    }
    // An element at a uniform random index; none for an empty array.
    template <typename T>
    static std::optional<T> GetRandomInArray(const std::vector<T>& arr) {
        if (arr.empty()) return std::nullopt;
        return arr[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
    }
    // The element at GetIndexOfArrayRandom(arr.size()): early elements are much likelier.
    template <typename T>
    static std::optional<T> GetRandomInArrayImprove(const std::vector<T>& arr) {
        std::optional<int> index = GetIndexOfArrayRandom(static_cast<int>(arr.size()));
        if (!index) return std::nullopt;
        return arr[static_cast<size_t>(*index)];
    }
    template <typename T>
    static std::vector<T> Reverse(const std::vector<T>& array) {
        return std::vector<T>(array.rbegin(), array.rend());
    }
    // Without the first element; an empty array gives an empty array.
    template <typename T>
    static std::vector<T> SubtractFirstItemToArray(const std::vector<T>& original) {
        if (original.empty()) return {};
        return std::vector<T>(original.begin() + 1, original.end());
    }
    // The value of E named `value`, ignoring ASCII case; none for a name E does not have. E lists its
    // names by specialising EnumNames.
    template <typename E>
    static std::optional<E> ToEnum(std::string_view value) {
        for (const auto& [name, e] : EnumNames<E>::values)
            if (EqualsIgnoreCase(name, value)) return e;
        return std::nullopt;
    }

  private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    }
};
