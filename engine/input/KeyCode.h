#pragma once
// The keys the game and its widgets react to (the Android back button arrives as Escape; F12 and F3
// are the desktop's developer keys: the developer panel and the frame-rate counter).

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
    F3,
    Count
};

}  // namespace engine
