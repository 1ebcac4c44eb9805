#pragma once
// Plugs the render module's asset types into Resources: Texture and Sprite from image files (.png,
// .jpg), FontFamily from .ttf/.otf files or .json descriptors. Safe to call any number of times; the
// loaders, the renderer and the UI call it before their first load.

namespace engine {

class RenderAssets {
  public:
    static void RegisterLoaders();
};

}  // namespace engine
