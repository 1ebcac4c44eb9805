#pragma once
// "UIDemo": the canvas toolkit on one screen (an image that can be dragged, a label, a button that
// counts clicks, a toggle and a fade group), for looking at in the window, for the headless pixel
// probes and for the scripted-play tests.

namespace content {

void BuildUIDemoScene();

}  // namespace content
