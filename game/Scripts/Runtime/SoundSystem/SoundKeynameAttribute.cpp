/*
 * Holds the hand-kept table of marked sound keys and hands it out as a read-only view.
 */
#include "game/Scripts/Runtime/SoundSystem/SoundKeynameAttribute.h"

#include <array>

namespace Tolvarin::Runtime::SoundSystem {
namespace {

constexpr std::array<SoundKeyField, 7> kFields{{
    {"BGM", "MusicHandler"},
    {"CLICK_BUTTON", "GameConfig"},
    {"sfx_reward_hint", "ReceiveHintFX"},
    {"sfx_new_sticker", "CollectionUIHandler"},
    {"sfx_add_sticker", "CollectionUIHandler"},
    {"sfx_confetti", "OpenGiftboxUIHandler"},
    {"NewElementSFX", "UnlockedElementUIHandler"},
}};

}  // namespace

// The view points at a constant with static storage, so it stays valid for the whole run and
// callers need not copy it.
std::span<const SoundKeyField> SoundKeynameAttribute::Fields() {
    return kFields;
}

}  // namespace Tolvarin::Runtime::SoundSystem
