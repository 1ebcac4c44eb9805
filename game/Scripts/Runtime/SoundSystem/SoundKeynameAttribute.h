#pragma once
// The sound keys of the game. A sound key is the name of a field marked as one: SOUND_KEYNAME(BGM)
// declares the constant `BGM` whose value is its own name, so a caller that passes the field, or the
// literal "BGM", passes the key the sound table is filled under. Without reflection the marked fields
// are also listed here by hand, in declaration order, for the sound table's editor tools; a test
// keeps the list and the fields in step.

#include <span>
#include <string_view>

#define SOUND_KEYNAME(name) static constexpr std::string_view name = #name

namespace Tolvarin::Runtime::SoundSystem {

struct SoundKeyField {
    std::string_view key;            // the field's name, which is the key
    std::string_view declaringType;  // the short name of the class that declares the field
};

class SoundKeynameAttribute {
  public:
    // Every marked field of the game, in the order the editor scan walks them.
    static std::span<const SoundKeyField> Fields();
};

}  // namespace Tolvarin::Runtime::SoundSystem
