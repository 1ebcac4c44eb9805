/*
 * Starts a tool with posix_spawn, waits for it and returns its exit code and stderr; TempFolder
 * supplies the scratch folders, also for RunTool itself. The tool's stderr goes to a file in such
 * a folder and is read after the exit, so the folder has to outlive the read.
 */
#include "tools/ToolRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tools_test {

ToolResult RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Whole names are compared, so an override "PATH=/x" drops the inherited PATH entry but
        // keeps one such as PATHEXT.
        for (const auto& o : environment) replaced |= o.substr(0, o.find('=')) == name;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());

    std::vector<std::string> args = argv;
    std::vector<char*> argp, envp;
    // The pointers refer into args and env, so neither vector may change from here until the
    // spawn.
    for (auto& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    TempFolder scratch;
    const std::string errorsPath = scratch.path() + "/stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ToolResult result;
    pid_t pid = 0;
    // If the spawn fails, exitCode keeps its default of -1, the same value as for a tool ended by
    // a signal.
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0) {
        int status = 0;
        // A signal can interrupt the wait, which is then simply repeated.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream errors(errorsPath);
    std::stringstream text;
    text << errors.rdbuf();
    result.errors = text.str();
    return result;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tools-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real name; on failure
    // path_ stays empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
    std::string file = path_ + "/" + name;
    // Lets a name contain folders, as in "Icons/999.png".
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

}  // namespace tools_test
