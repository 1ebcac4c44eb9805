#pragma once
// An immediate-mode overlay for developer read-outs (a frame-rate counter). While it is shown, every
// drawn frame asks the listeners of onGUI to draw; each Box and Label they call then is painted over
// every canvas, at a rectangle in pixels of the game's view (origin at its top-left corner, y down),
// in the window and in headless screenshots alike. Hidden by default; the window shows and hides it
// with F3 (through whoever reads the key) and a debug panel through SetShown. State per Engine world;
// main thread only.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class DebugOverlay {
  public:
    struct Command {
        Rect pixels;
        Color color;
        std::string text;  // empty: a filled box
        int pixelSize = 0;
    };

    static bool shown();
    static void SetShown(bool shown);
    static void Toggle();

    // Raised once per drawn frame while shown; listeners call Box and Label.
    static Event<>& onGUI();
    static void Box(Rect pixels, Color color);
    // One line of text in the UI font at `pixelSize`, left-aligned and centred vertically in `pixels`,
    // cut at the rectangle's edges.
    static void Label(Rect pixels, std::string text, Color color, int pixelSize = 24);

    // For renderers: runs onGUI (nothing while hidden) and hands out this frame's commands in order.
    static std::vector<Command> Collect();
};

}  // namespace engine
