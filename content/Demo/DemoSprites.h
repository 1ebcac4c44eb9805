#pragma once
// The demo scenes' sprites, drawn in code and put into Resources under "Demo/...": a shaded disc
// ("Demo/Badge"), a rounded rectangle that slices ("Demo/Rounded"), a tick ("Demo/Check") and a ring
// ("Demo/Ring").

namespace content {

void RegisterDemoSprites();

}  // namespace content
