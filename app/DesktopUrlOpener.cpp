#include "app/DesktopUrlOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace app {

bool OpenWithDesktop(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        engine::Log::Warning("Open URL: only web addresses are opened");
        return false;
    }
    // The opener is not waited for: the child is left to the system so it never lingers as a zombie.
    static const bool ignoreChildren = [] {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        action.sa_flags = SA_NOCLDWAIT;
        return sigaction(SIGCHLD, &action, nullptr) == 0;
    }();
    (void)ignoreChildren;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::Log::Warning("Open URL: the desktop's opener could not be started ({})",
                             std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace app
