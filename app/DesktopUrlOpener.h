#pragma once
// Opens a URL the way the desktop does: xdg-open started directly (posix_spawnp) with the URL as its
// one argument, never through a shell, and not waited for. Only http and https addresses are
// handed over; anything else is refused with one log line. The window installs it as the
// application's URL handler for a player's run; headless runs and scripted runs only record URLs.

#include <string>

namespace app {

// True when the opener was started.
bool OpenWithDesktop(const std::string& url);

}  // namespace app
