#pragma once
// The on-screen keyboard as game code sees it. On a desktop there is none: the physical keyboard
// types, and "visible" stands for a text field having the focus, so code that waits for the keyboard
// to go away (a tap that only closes it) behaves as on a phone. Text fields open and hide it; the
// window backend may read it to start and stop the platform's text input. Per engine.

#include <string>

namespace engine {

class TouchScreenKeyboard {
  public:
    static bool visible();
    // The text the keyboard edits (the focused field's text when it opened).
    static const std::string& text();
    static void Open(const std::string& text);
    static void Hide();
};

}  // namespace engine
