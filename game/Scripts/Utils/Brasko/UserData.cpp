/*
 * Converts the player record to and from a JSON object; both directions must use the same key
 * strings, since a mismatch would silently load the default.
 */
#include "game/Scripts/Utils/Brasko/UserData.h"

namespace Brasko {

nlohmann::json UserData::ToJson(const UserData& data) {
    return {{"currentGameId", data.currentGameId},
            {"isSuccessTutorial", data.isSuccessTutorial},
            {"showedRate", data.showedRate},
            {"playTime", data.playTime}};
}

std::optional<UserData> UserData::FromJson(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    // Starts from the defaults, so an empty object gives a fresh record; only a non-object is
    // refused.
    UserData data;
    data.currentGameId = engine::ReadField<int>(object, "currentGameId").value_or(data.currentGameId);
    data.isSuccessTutorial =
        engine::ReadField<bool>(object, "isSuccessTutorial").value_or(data.isSuccessTutorial);
    data.showedRate = engine::ReadField<bool>(object, "showedRate").value_or(data.showedRate);
    data.playTime = engine::ReadField<int>(object, "playTime").value_or(data.playTime);
    return data;
}

}  // namespace Brasko
