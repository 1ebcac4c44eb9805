#pragma once
// The game's run: parse the command line, make the engine, register the content, pick a backend and
// run frames until the end. Returns the process exit code (0 ok, 1 runtime failure, 2 usage error).

namespace app {

int Run(int argc, const char* const* argv);

}  // namespace app
