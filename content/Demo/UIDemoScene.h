#pragma once
// "UIDemo": the canvas toolkit on one screen (an image, a label, a button that counts clicks, a toggle
// and a fade group), for looking at in the window and for the headless pixel probes.

namespace content {

void BuildUIDemoScene();

}  // namespace content
