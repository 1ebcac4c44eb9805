/*
 * Turns script text into a list of commands, guided by one table. Load reads the bytes, Parse cuts
 * them into lines, ParseLine finds the verb in the table, and ReadArgument takes one argument for
 * each letter of that row from a shared Words cursor. Values are appended to the PlayCommand in
 * the order read, which is the order PlayDriver indexes them. The first problem ends the parse
 * with a PlayScriptError, and no partial script is returned.
 */
#include "engine/play/PlayScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

namespace engine {
namespace {

// The words after a command, in order: P path, S seconds (0 or more), s optional seconds (more than
// 0, last), N whole count, X coordinate, R time scale (0 or more), K key name, T text (rest of the
// line, may be ""), F non-empty text (rest of the line).
struct CommandSpec {
    std::string_view verb;
    PlayOp op;
    // T and F use up the line, so they must be the last letter: one after them would find no words
    // left.
    std::string_view args;
    // Added in brackets to the reason when an argument is wrong, as in "too few words (hold PATH
    // SECONDS)".
    std::string_view usage;
};

// A new command needs a row here and a case in PlayDriver::Execute. The letters settle which
// indexes that case may read: "PXXs" fills paths[0] and numbers[0] to numbers[2].
constexpr CommandSpec kCommands[] = {
    {"wait", PlayOp::Wait, "S", "wait SECONDS"},
    {"frames", PlayOp::Frames, "N", "frames N"},
    {"press", PlayOp::Press, "P", "press PATH"},
    {"release", PlayOp::Release, "", "release"},
    {"tap", PlayOp::Tap, "P", "tap PATH"},
    {"drag", PlayOp::Drag, "PPs", "drag PATH PATH [SECONDS]"},
    {"drag-to", PlayOp::DragTo, "PXXs", "drag-to PATH X Y [SECONDS]"},
    {"hold", PlayOp::Hold, "PS", "hold PATH SECONDS"},
    {"pointer", PlayOp::Pointer, "XX", "pointer X Y"},
    {"down", PlayOp::Down, "", "down"},
    {"up", PlayOp::Up, "", "up"},
    {"expect-active", PlayOp::ExpectActive, "P", "expect-active PATH"},
    {"expect-inactive", PlayOp::ExpectInactive, "P", "expect-inactive PATH"},
    {"expect-text", PlayOp::ExpectText, "PT", "expect-text PATH TEXT"},
    {"expect-log", PlayOp::ExpectLog, "F", "expect-log TEXT"},
    {"screenshot", PlayOp::Screenshot, "F", "screenshot FILE"},
    {"quit", PlayOp::Quit, "", "quit"},
    {"pause", PlayOp::Pause, "", "pause"},
    {"resume", PlayOp::Resume, "", "resume"},
    {"time-scale", PlayOp::TimeScale, "R", "time-scale X"},
    {"type", PlayOp::Type, "F", "type TEXT"},
    {"key", PlayOp::Key, "K", "key NAME"},
    {"action", PlayOp::Action, "F", "action NAME [ARGUMENT]"},
};

// Stored when the seconds are left out, so `numbers` has the same length either way and the driver
// reads the duration without a check.
constexpr double kDefaultDragSeconds = 0.3;

struct KeyName {
    std::string_view name;
    KeyCode key;
};
// Names must be lower case here, because KeyFromName lowers only the name it is given.
constexpr KeyName kKeys[] = {
    {"escape", KeyCode::Escape},
    {"back", KeyCode::Escape},
    {"enter", KeyCode::Return},
    {"return", KeyCode::Return},
    {"backspace", KeyCode::Backspace},
    {"delete", KeyCode::Delete},
    {"tab", KeyCode::Tab},
    {"space", KeyCode::Space},
    {"left", KeyCode::Left},
    {"right", KeyCode::Right},
    {"up", KeyCode::Up},
    {"down", KeyCode::Down},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"f12", KeyCode::F12},
    {"f3", KeyCode::F3},
};

// '\r' counts as a blank so that scripts with CRLF line ends read the same as those with LF.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads the words of one line from the left.
class Words {
  public:
    explicit Words(std::string_view line) : rest_(Trim(line)) {}

    bool AtEnd() const { return rest_.empty(); }
    // The next word, unquoted; false at the end of the line or on a broken quote (then `error`).
    bool Next(std::string& word, std::string& error) {
        if (rest_.empty()) return false;
        if (rest_.front() == '"') {
            if (!Quoted(word, error)) return false;
        } else {
            // A quote inside an unquoted word is an ordinary character: `a"b` is read as written.
            size_t end = 0;
            while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
            word = std::string(rest_.substr(0, end));
            rest_.remove_prefix(end);
        }
        rest_ = Trim(rest_);
        return true;
    }
    // The rest of the line: exactly the quoted text when it is one quoted string, else as written.
    bool Rest(std::string& text, bool& quoted, std::string& error) {
        // Only a leading quote makes the text quoted: `say "hi"` keeps its quotes, while `"a" b`
        // is refused. `quoted` lets the caller tell `""` from no text at all.
        quoted = !rest_.empty() && rest_.front() == '"';
        if (quoted) {
            if (!Quoted(text, error)) return false;
            if (!Trim(rest_).empty()) {
                error = "words after the closing quote";
                return false;
            }
        } else {
            text = std::string(rest_);
        }
        rest_ = {};
        return true;
    }

  private:
    // Expects `rest_` to start with the opening quote, so the scan begins at 1. On success `rest_`
    // starts just after the closing quote.
    bool Quoted(std::string& out, std::string& error) {
        out.clear();
        for (size_t i = 1; i < rest_.size(); ++i) {
            char c = rest_[i];
            if (c == '"') {
                rest_.remove_prefix(i + 1);
                // Refuses `"a"b`, which would otherwise split silently into two words.
                if (!rest_.empty() && !IsBlank(rest_.front())) {
                    error = "a closing quote must end its word";
                    return false;
                }
                return true;
            }
            // A backslash before any other character stays as it is, so `"C:\dir"` needs no
            // doubling.
            if (c == '\\' && i + 1 < rest_.size() && (rest_[i + 1] == '"' || rest_[i + 1] == '\\'))
                c = rest_[++i];
            out += c;
        }
        error = "a quote is not closed";
        return false;
    }

    // Trimmed at both ends between successful calls, so it starts at a word and is empty exactly
    // when the line is used up. It views the caller's line, which must outlive this object.
    std::string_view rest_;
};

// The end check refuses trailing characters, as in `3s`, and isfinite refuses `inf` and `nan`,
// which from_chars accepts.
bool ParseDouble(const std::string& word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Reads one argument of the kind into the command; a message on failure.
std::optional<std::string> ReadArgument(char kind, Words& words, PlayCommand& command) {
    std::string word, error;
    // Handled before any word is read, because Next would cut the text at its first blank.
    if (kind == 'T' || kind == 'F') {
        bool quoted = false;
        if (!words.Rest(command.text, quoted, error)) return error;
        // After a path, T accepts `""` but not a line that just ends; F refuses both.
        if (command.text.empty() && (kind == 'F' || !quoted))
            return std::string(kind == 'F' ? "the text is missing" : "the text is missing (\"\" is no text)");
        return std::nullopt;
    }
    if (!words.Next(word, error)) {
        // An empty `error` means the line simply ended, and only then may the optional seconds
        // take their default. A broken quote is reported even there.
        if (!error.empty()) return error;
        if (kind == 's') {
            command.numbers.push_back(kDefaultDragSeconds);
            return std::nullopt;
        }
        return std::string("too few words");
    }
    double number = 0;
    switch (kind) {
        case 'P': {
            auto path = ObjectPath::Parse(word, &error);
            if (!path) return error;
            command.paths.push_back(std::move(*path));
            return std::nullopt;
        }
        case 'K': {
            auto key = PlayScript::KeyFromName(word);
            if (!key) return "unknown key '" + word + "'";
            command.key = *key;
            return std::nullopt;
        }
        case 'N':
            // Judged by value, so `3.0` passes and `2.5` does not. The upper bound keeps the
            // number well inside the int64_t that PlayDriver casts it to.
            if (!ParseDouble(word, number) || number < 0 || number != std::floor(number) || number > 1e9)
                return "'" + word + "' is not a whole number of 0 or more";
            break;
        case 'X':
            if (!ParseDouble(word, number)) return "'" + word + "' is not a number";
            break;
        case 's':
            if (!ParseDouble(word, number) || number <= 0)
                return "'" + word + "' is not a number of seconds above 0";
            break;
        // A new numeric letter without a case of its own would get this check.
        default:  // S, R
            if (!ParseDouble(word, number) || number < 0)
                return "'" + word + "' is not a number of 0 or more";
            break;
    }
    // Only the numeric kinds get here; paths, keys and text have returned above.
    command.numbers.push_back(number);
    return std::nullopt;
}

std::optional<std::string> ParseLine(std::string_view line, PlayCommand& command) {
    Words words(line);
    std::string verb, error;
    // Parse skips blank lines, so this fails only on a broken quote, and `error` is filled.
    if (!words.Next(verb, error)) return error;
    const CommandSpec* spec = nullptr;
    // Verbs must match exactly, so `Tap` is unknown, although key names ignore case.
    for (const CommandSpec& s : kCommands)
        if (s.verb == verb) spec = &s;
    if (!spec) return "unknown command '" + verb + "'";
    command.op = spec->op;
    command.verb = verb;
    auto usage = [&](const std::string& reason) { return reason + " (" + std::string(spec->usage) + ")"; };
    for (char kind : spec->args)
        if (auto problem = ReadArgument(kind, words, command)) return usage(*problem);
    if (!words.AtEnd()) return usage("too many words");
    return std::nullopt;
}

}  // namespace

std::variant<PlayScript, PlayScriptError> PlayScript::Parse(std::string_view source, std::string fileName) {
    if (source.size() > kMaxBytes)
        return PlayScriptError{0, fmt::format("the script is longer than {} bytes", kMaxBytes)};
    PlayScript script;
    script.fileName_ = std::move(fileName);
    int lineNumber = 0;
    while (!source.empty() || lineNumber == 0) {
        size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        ++lineNumber;
        // Measured before trimming, so blanks and comment lines count towards the limit too.
        if (line.size() > kMaxLineBytes)
            return PlayScriptError{lineNumber,
                                   fmt::format("the line is longer than {} bytes", kMaxLineBytes)};
        std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        PlayCommand command;
        command.line = lineNumber;
        if (auto problem = ParseLine(content, command)) return PlayScriptError{lineNumber, *problem};
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::variant<PlayScript, PlayScriptError> PlayScript::Load(const std::string& path) {
    std::error_code ec;
    // Asked first because on some platforms a folder opens like a file and fails only when read.
    // An error in `ec` is ignored: a missing path gives false and is caught by the open below.
    if (std::filesystem::is_directory(path, ec))
        return PlayScriptError{0, "cannot read the script: it is a folder"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return PlayScriptError{0, "cannot read the script"};
    // One byte past the limit is enough to refuse the script; an endless device is never read further.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A script shorter than the buffer ends the read with eof and fail set, which is normal; `bad`
    // singles out real read errors. gcount then gives the true length, and Parse refuses a text
    // that filled the extra byte.
    if (in.bad()) return PlayScriptError{0, "cannot read the script"};
    text.resize(static_cast<size_t>(in.gcount()));
    return Parse(text, path);
}

std::string PlayScript::Where(const PlayCommand& command, std::string_view message) const {
    return fileName_ + ":" + std::to_string(command.line) + ": " + std::string(message);
}

std::string PlayScript::Describe(const PlayScriptError& error, std::string_view fileName) {
    std::string where(fileName);
    if (error.line > 0) where += ":" + std::to_string(error.line);
    return where + ": " + error.message;
}

std::optional<KeyCode> PlayScript::KeyFromName(std::string_view name) {
    std::string lower(name);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KeyName& k : kKeys)
        if (k.name == lower) return k.key;
    return std::nullopt;
}

}  // namespace engine
