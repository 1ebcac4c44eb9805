#pragma once
// A play script: the text of `--play FILE`, one command per line. Blank lines and lines whose first
// non-blank character is `#` are skipped. Words are separated by blanks; a PATH (ObjectPath.h) or a
// file name with blanks is written in double quotes (`\"` and `\\` inside). TEXT is the rest of the
// line, trimmed; quoted, it is taken exactly (so `""` is the empty text). Coordinates are screen
// pixels, origin bottom-left, y up (as Input reports the pointer); seconds are real seconds.
//
//   wait S | frames N                       let time or frames pass
//   press PATH | release | tap PATH         the pointer on an object's centre
//   drag PATH PATH [S] | drag-to PATH X Y [S]  press, move over S seconds (0.3), release at the end
//   hold PATH S                             press, keep it down S seconds, release
//   pointer X Y | down | up                 raw pointer input at screen points
//   expect-active PATH | expect-inactive PATH | expect-text PATH TEXT | expect-log TEXT
//   screenshot FILE | quit | pause | resume | time-scale X | type TEXT | key NAME
//   action NAME [ARGUMENT]                  a named action the layers above registered (PlayHooks)
//
// Every line is checked before anything runs, so a script with a malformed line never starts. A script
// is at most kMaxBytes long and its lines at most kMaxLineBytes; Load stops reading at the size limit,
// so a script read from an endless device ends with that error instead of filling memory.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/play/PlayCommand.h"

namespace engine {

struct PlayScriptError {
    int line = 0;  // 0: the file itself (unreadable)
    std::string message;
};

class PlayScript {
  public:
    static constexpr size_t kMaxBytes = size_t{1} << 20;
    static constexpr size_t kMaxLineBytes = 4096;

    // `fileName` names the script in messages ("file:line: ...").
    static std::variant<PlayScript, PlayScriptError> Parse(std::string_view source, std::string fileName);
    static std::variant<PlayScript, PlayScriptError> Load(const std::string& path);

    const std::string& fileName() const { return fileName_; }
    const std::vector<PlayCommand>& commands() const { return commands_; }
    // "file:line: message", the one line every report of a script line uses.
    std::string Where(const PlayCommand& command, std::string_view message) const;
    static std::string Describe(const PlayScriptError& error, std::string_view fileName);

    // The key names `key` accepts (case does not matter; Enter is Return).
    static std::optional<KeyCode> KeyFromName(std::string_view name);

  private:
    std::string fileName_;
    std::vector<PlayCommand> commands_;
};

}  // namespace engine
