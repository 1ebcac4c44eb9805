#pragma once
// How a driven run ended: the process exit code (0 done, 1 a check failed or the run broke off) and,
// when it failed, the one line that says why.

#include <string>

namespace engine {

struct PlayOutcome {
    int exitCode = 0;
    std::string message;

    bool ok() const { return exitCode == 0; }
    static PlayOutcome Failed(std::string why) { return {1, std::move(why)}; }
};

}  // namespace engine
