#pragma once
// The global registry's set-up asset: a ServiceGlobalSettingSO pointing at the game manager's
// template, put into Resources under "ServiceGlobalSettingSO", where the registry looks for it when
// it is first read.

namespace content {

// Puts the asset (again, if a cache clear dropped it).
void PutGlobalServiceSetUp();

}  // namespace content
