/*
 * Queues the path with RenderSystem, whose render phase writes the picture.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderSystem::Get().RequestCapture(path);
}

}  // namespace engine
