#pragma once
// "WidgetDemo": the larger widgets on one screen: a recycling list of 1,000 elements filtered by a
// text field and ordered by a drop-down, and a picture clipped by a turning mask with a shine on it
// (tap it for particles), for looking at in the window and for the headless pixel probes.

namespace content {

void BuildWidgetDemoScene();

}  // namespace content
