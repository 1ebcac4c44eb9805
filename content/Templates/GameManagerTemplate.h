#pragma once
// The game manager's template object: the manager, and as its child the full-screen cover that
// hides scene changes (SceneTransition on a canvas above every other one). The global registry's
// set-up copies it once for the run.

#include "engine/core/Template.h"

namespace content {

engine::Template GameManagerTemplate();

}  // namespace content
