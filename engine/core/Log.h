#pragma once
// The debug log. Every line goes to the console (at or above the console level) and to every
// attached listener, such as a LogCapture in a test. A line longer than kMaxLineBytes is cut there
// (at a character boundary) and ends with its full length, so a huge value from a damaged file costs
// one short line. Safe to call from any thread.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static constexpr size_t kMaxLineBytes = 4096;

    static void Write(LogLevel level, std::string_view text);

    template <typename... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    // An exception caught at a boundary (a callback, a routine): logged as an error with its text.
    static void Exception(const std::exception& e, std::string_view where = {});

    // Lines below this level are not printed (listeners still get them). Default: Info.
    static void SetConsoleLevel(LogLevel level);
    // Error lines written since start-up (the random-input driver checks that none appear).
    static int ErrorCount();

    using Listener = std::function<void(const LogLine&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Records every line written while it lives. Tests use it to assert exact log texts.
class LogCapture {
  public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel atLeast = LogLevel::Debug) const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountAt(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int listener_ = 0;
    bool silenced_ = false;
    LogLevel previousConsoleLevel_ = LogLevel::Info;
};

}  // namespace engine
