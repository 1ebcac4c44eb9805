/*
 * Hands the engine each scene's builder under a name, and turns a build-time list of folders into
 * resource roots. FirstScene returns one of the registered names as plain text, so the two strings
 * have to stay identical. AddResourceRoots is independent of the scenes and touches only the
 * resource path.
 */
#include "content/ContentRegistry.h"

#include "content/Demo/AdDemoScene.h"
#include "content/Demo/HelpersDemoScene.h"
#include "content/Demo/IconSheetScene.h"
#include "content/Demo/ListDemoScene.h"
#include "content/Demo/NativeAdDemoScene.h"
#include "content/Demo/UIDemoScene.h"
#include "content/Demo/WidgetDemoScene.h"
#include "content/Scenes/MainScene.h"
#include "content/Scenes/SplashScene.h"
#include "content/Services/GlobalServiceSetUp.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"

#ifndef ELEMENTS_CONTENT_ROOTS
#define ELEMENTS_CONTENT_ROOTS ""
#endif

namespace content {

void RegisterScenes(engine::Engine& engine) {
    // The game is portrait: from 9:21 to 3:4 its layouts adapt; beyond, the screen letterboxes.
    engine::Screen::SetAspectRange(9.0f / 21, 3.0f / 4);
    PutGlobalServiceSetUp();
    engine.RegisterScene("SplashScene", BuildSplashScene);
    engine.RegisterScene("MainScene", BuildMainScene);
    engine.RegisterScene("UIDemo", BuildUIDemoScene);
    engine.RegisterScene("WidgetDemo", BuildWidgetDemoScene);
    RegisterIconSheetScenes(engine);
    engine.RegisterScene("ListDemo", BuildListDemoScene);
    engine.RegisterScene("AdDemo", BuildAdDemoScene);
    engine.RegisterScene("NativeAdDemo", BuildNativeAdDemoScene);
    engine.RegisterScene("HelpersDemo", BuildHelpersDemoScene);
}

std::string FirstScene() {
    return "SplashScene";
}

// Splits the list at each '|' and skips empty pieces, so doubled or trailing bars add nothing. For
// "a|b" it adds "a" (0 to 1), then "b" (2 to 3); start becomes 4, past the size of 3, and the loop
// ends.
void AddResourceRoots() {
    std::string roots = ELEMENTS_CONTENT_ROOTS;
    size_t start = 0;
    while (start <= roots.size()) {
        size_t end = roots.find('|', start);
        if (end == std::string::npos) end = roots.size();
        if (end > start) engine::Resources::AddRoot(roots.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace content
