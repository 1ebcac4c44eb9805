#pragma once
// "HelpersDemo": the small scene helpers at work on one screen: a line of text bent along a curve
// (WarpText), a strip of cards that snaps its nearest card to the middle when a drag ends
// (ScrollViewSwipeHandler), and the icon animations (ShakeIcon, IconScale, IconSwipe).

namespace content {

void BuildHelpersDemoScene();

}  // namespace content
