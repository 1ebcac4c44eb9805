#pragma once
// How the stores turn each supported type into JSON and back. Decoding checks the JSON type first and
// answers std::nullopt for a value of the wrong type, so a hand-edited or older file reads as missing
// (and its default applies) instead of throwing. Supported: bool, int, float, double, std::string,
// DateTime (ISO 8601 UTC text), enums (their integer value), std::vector of any supported type, and
// records: structs with named fields, whose game code specialises SaveRecord.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"

namespace engine {

// Specialise for a record type. FromJson gets a JSON object and answers std::nullopt when a field it
// needs is missing or has the wrong type (ReadField below does the checking):
//
//   template <> struct engine::SaveRecord<Player> {
//       static nlohmann::json ToJson(const Player& p) { return {{"name", p.name}, {"level", p.level}}; }
//       static std::optional<Player> FromJson(const nlohmann::json& object) {
//           auto name = ReadField<std::string>(object, "name");
//           auto level = ReadField<int>(object, "level");
//           if (!name || !level) return std::nullopt;
//           return Player{*name, *level};
//       }
//   };
template <typename T>
struct SaveRecord;

template <typename T>
concept SavedRecord = requires(const T& value, const nlohmann::json& object) {
    { SaveRecord<T>::ToJson(value) } -> std::convertible_to<nlohmann::json>;
    { SaveRecord<T>::FromJson(object) } -> std::same_as<std::optional<T>>;
};

// Left undefined: saving a type without a codec does not compile.
template <typename T>
struct SaveCodec;

namespace detail {
template <typename I>
std::optional<I> DecodeInteger(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
        return static_cast<I>(v);
    }
    if (!j.is_number_integer()) return std::nullopt;
    auto v = j.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
        return std::nullopt;
    }
    return static_cast<I>(v);
}
}  // namespace detail

template <>
struct SaveCodec<bool> {
    static nlohmann::json Encode(bool v) { return v; }
    static std::optional<bool> Decode(const nlohmann::json& j) {
        if (!j.is_boolean()) return std::nullopt;
        return j.get<bool>();
    }
};

template <>
struct SaveCodec<int> {
    static nlohmann::json Encode(int v) { return v; }
    static std::optional<int> Decode(const nlohmann::json& j) { return detail::DecodeInteger<int>(j); }
};

// Any JSON number reads as a floating-point value (a hand-written 1 is 1.0); one outside the type's
// range reads as missing.
template <std::floating_point F>
struct SaveCodec<F> {
    static nlohmann::json Encode(F v) { return static_cast<double>(v); }
    static std::optional<F> Decode(const nlohmann::json& j) {
        if (!j.is_number()) return std::nullopt;
        auto v = j.get<double>();
        if (v > std::numeric_limits<F>::max() || v < std::numeric_limits<F>::lowest()) return std::nullopt;
        return static_cast<F>(v);
    }
};

template <>
struct SaveCodec<std::string> {
    static nlohmann::json Encode(const std::string& v) { return v; }
    static std::optional<std::string> Decode(const nlohmann::json& j) {
        if (!j.is_string()) return std::nullopt;
        return j.get<std::string>();
    }
};

// Whole seconds, UTC: the precision the save file keeps.
template <>
struct SaveCodec<DateTime> {
    static nlohmann::json Encode(DateTime v) { return Clock::ToIso(v); }
    static std::optional<DateTime> Decode(const nlohmann::json& j) {
        if (!j.is_string()) return std::nullopt;
        return Clock::FromIso(j.get_ref<const std::string&>());
    }
};

template <typename E>
requires std::is_enum_v<E>
struct SaveCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static nlohmann::json Encode(E v) { return static_cast<std::int64_t>(static_cast<Underlying>(v)); }
    static std::optional<E> Decode(const nlohmann::json& j) {
        auto v = detail::DecodeInteger<Underlying>(j);
        if (!v) return std::nullopt;
        return static_cast<E>(*v);
    }
};

// A list reads as missing as a whole when any element has the wrong type.
template <typename T>
struct SaveCodec<std::vector<T>> {
    static nlohmann::json Encode(const std::vector<T>& v) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : v) array.push_back(SaveCodec<T>::Encode(item));
        return array;
    }
    static std::optional<std::vector<T>> Decode(const nlohmann::json& j) {
        if (!j.is_array()) return std::nullopt;
        std::vector<T> out;
        out.reserve(j.size());
        for (const auto& item : j) {
            auto v = SaveCodec<T>::Decode(item);
            if (!v) return std::nullopt;
            out.push_back(std::move(*v));
        }
        return out;
    }
};

template <SavedRecord R>
struct SaveCodec<R> {
    static nlohmann::json Encode(const R& v) { return SaveRecord<R>::ToJson(v); }
    static std::optional<R> Decode(const nlohmann::json& j) {
        if (!j.is_object()) return std::nullopt;
        return SaveRecord<R>::FromJson(j);
    }
};

// A record's field `name` of `object`, or std::nullopt when it is missing or has the wrong type.
template <typename T>
std::optional<T> ReadField(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(name);
    if (it == object.end()) return std::nullopt;
    return SaveCodec<T>::Decode(*it);
}

}  // namespace engine
