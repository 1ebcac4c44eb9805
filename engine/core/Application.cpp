/*
 * Keeps the application's settings in one process-wide object that the static accessors read and
 * write. The frame rate and reachability are atomics, while the strings, the URL handler and the
 * opened URLs are plain members without a lock. Quitting is passed on to the current Engine as a
 * request.
 */
#include "engine/core/Application.h"

#include <mutex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct AppState {
    std::string identifier = "com.tolvarin.elements";
    std::string dataPath = ".";
    std::atomic<int> targetFrameRate{-1};
    std::atomic<int> reachability{static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork)};
    Application::UrlHandler urlHandler;
    std::vector<std::string> opened;
};
// Built on the first call, so it can be used during static initialisation whatever order the
// source files are initialised in.
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

const std::string& Application::identifier() {
    return S().identifier;
}
void Application::SetIdentifier(std::string id) {
    S().identifier = std::move(id);
}
const std::string& Application::persistentDataPath() {
    return S().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    S().dataPath = std::move(path);
}
int Application::targetFrameRate() {
    return S().targetFrameRate.load();
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate.store(fps);
}
NetworkReachability Application::internetReachability() {
    return static_cast<NetworkReachability>(S().reachability.load());
}
void Application::SetInternetReachability(NetworkReachability r) {
    S().reachability.store(static_cast<int>(r));
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the handler runs, so the URL stays in the list even if the handler throws.
    S().opened.push_back(url);
    Log::Info("Open URL: {}", url);
    if (S().urlHandler) S().urlHandler(url);
}
void Application::SetUrlHandler(UrlHandler handler) {
    S().urlHandler = std::move(handler);
}
const std::vector<std::string>& Application::openedUrls() {
    return S().opened;
}

// Only sets a flag on the engine; without a current one it does nothing.
void Application::Quit() {
    if (auto* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace engine
