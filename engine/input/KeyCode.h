#pragma once
// The keys the game and its widgets react to (the Android back button arrives as Escape; F12 is the
// desktop's developer key).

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
    F12,
    Count
};

}  // namespace engine
