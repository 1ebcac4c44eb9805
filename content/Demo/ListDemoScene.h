#pragma once
// "ListDemo": the board's side list of discovered elements with its search bar, a few pieces on the
// board above it, in the theme colours. It plays on a save of its own (the "ListDemo" folder inside
// the data folder) where 64 elements are discovered, so it never touches the player's progress.

namespace content {

void BuildListDemoScene();

}  // namespace content
