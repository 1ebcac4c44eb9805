// player.json, the player record the game's utilities read back.

#include <cstdint>

#include "FuzzSupport.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Environment& folder = fuzz::Environment::Get();
    folder.Write("player.json", data, size);
    Brasko::GameUtilities::LoadPlayerData();
    folder.Clear();
    return 0;
}
