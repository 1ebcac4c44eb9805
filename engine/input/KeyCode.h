#pragma once
// The keys the game and its widgets react to (the Android back button arrives as Escape).

namespace engine {

enum class KeyCode {
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F3,
    Count
};

}  // namespace engine
