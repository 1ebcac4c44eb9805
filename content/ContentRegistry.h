#pragma once
// Everything the content layer adds to a fresh engine: its scenes and the resource roots.

#include <string>

namespace engine {
class Engine;
}

namespace content {

// Registers every scene of the game and the demo scenes, and the global services' set-up asset;
// sets the screen shapes the game allows (portrait, letterboxed beyond them).
void RegisterScenes(engine::Engine& engine);
// The scene a normal launch opens.
std::string FirstScene();
// Puts the content folders (authored and generated) on the resource path.
void AddResourceRoots();

}  // namespace content
