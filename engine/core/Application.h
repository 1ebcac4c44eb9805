#pragma once
// Facts about the running application that the platform provides and tests set: its identifier, the
// data folder, the frame-rate target, network reachability, and opening a URL.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
  public:
    static const std::string& identifier();
    static void SetIdentifier(std::string id);

    // The folder for save files and logs (set from --data-dir).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);

    // Opens a URL with the platform handler. The URL is handed over as one argument, never through a
    // shell. Without a handler (headless) it is only logged and recorded.
    static void OpenURL(const std::string& url);
    using UrlHandler = std::function<void(const std::string&)>;
    static void SetUrlHandler(UrlHandler handler);
    static const std::vector<std::string>& openedUrls();

    // Asks the backend to end the run (it then sends OnApplicationQuit).
    static void Quit();
};

}  // namespace engine
