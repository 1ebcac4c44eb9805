/*
 * Finds a program on PATH and runs it as a child process that writes speech to a WAV file.
 * SpeakToFile expects a full path such as FindOnPath returns, since it does no search of its own.
 * It blocks until the child ends.
 */
#include "speak/SpeechProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

extern char** environ;

namespace speak {

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // A name containing a slash is already a path, so it is refused instead of being joined to
    // each folder.
    if (!path || program.empty() || program.find('/') != std::string::npos) return {};
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry traditionally means the current folder; it is skipped here.
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

bool SpeakToFile(const std::string& program, const std::string& text, const std::string& wavPath,
                 std::string* error) {
    // "--" ends the options, so a name that starts with a dash is still spoken, not parsed.
    std::vector<std::string> args = {program, "-v", "en-us", "-s", "150", "-w", wavPath, "--", text};
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which must stay unchanged until the spawn;
    // posix_spawn needs the closing null.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number and does not report through errno.
    if (rc != 0) {
        if (error) *error = std::string("cannot start: ") + std::strerror(rc);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait; retrying keeps the child from being left unreaped.
        if (errno != EINTR) {
            if (error) *error = std::string("wait failed: ") + std::strerror(errno);
            return false;
        }
    }
    // A child killed by a signal has no exit status and is reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error)
            *error = "exited with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

}  // namespace speak
