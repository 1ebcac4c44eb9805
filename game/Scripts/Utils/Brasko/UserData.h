#pragma once
// The player record: one value in the save file (its four fields under their names) and the form
// GameUtilities writes to "player.json". Reading is lenient: a field that is missing or of the wrong
// type keeps its default, so an older or hand-edited record still loads.

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/store/SaveCodec.h"

namespace Brasko {

struct UserData {
    int currentGameId = 1;
    bool isSuccessTutorial = false;
    bool showedRate = false;
    int playTime = 0;  // seconds, over all launches

    bool operator==(const UserData&) const = default;

    static nlohmann::json ToJson(const UserData& data);
    // Null when `object` is not a JSON object.
    static std::optional<UserData> FromJson(const nlohmann::json& object);
};

}  // namespace Brasko

template <>
struct engine::SaveRecord<Brasko::UserData> {
    static nlohmann::json ToJson(const Brasko::UserData& data) { return Brasko::UserData::ToJson(data); }
    static std::optional<Brasko::UserData> FromJson(const nlohmann::json& object) {
        return Brasko::UserData::FromJson(object);
    }
};
