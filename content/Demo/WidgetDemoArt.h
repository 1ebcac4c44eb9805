#pragma once
// The widget demo's picture, drawn in code and put into Resources as "Demo/Sunburst": wedges in two
// warm colours around a pale disc, so a turning mask over it shows plainly what it clips.

namespace content {

void RegisterWidgetDemoArt();

}  // namespace content
