/*
 * Sends each line to stderr and to the registered listeners through one process-wide LogState,
 * guarded by its mutex except for the atomic error count. Write caps the text, prints under the
 * lock, then calls copies of the listeners with the lock released. LogCapture is itself such a
 * listener: it stores lines under its own mutex, and its queries read them under that same mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Ids grow with each registration, so walking the map calls listeners in the order they were
    // added.
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
    std::atomic<int> errors{0};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// The first kMaxLineBytes of `text`, not splitting a UTF-8 sequence, and its full length.
std::string Capped(std::string_view text) {
    // Needs text longer than the limit, since text[cut] is read. If a three-byte character fills
    // bytes 4095 to 4097, byte 4096 is a continuation byte, so cut steps back to 4095 and the
    // whole character is dropped.
    size_t cut = Log::kMaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... [cut: {} bytes in all]", text.substr(0, cut), text.size());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Declared out here because text becomes a view into it and is used until the end.
    std::string capped;
    if (text.size() > kMaxLineBytes) {
        capped = Capped(text);
        text = capped;
    }
    auto& s = State();
    if (level == LogLevel::Error) s.errors.fetch_add(1, std::memory_order_relaxed);
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.consoleLevel) {
            std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        }
        // Copied so that the calls below run unlocked: a listener that logs, or adds or removes a
        // listener, would otherwise lock a mutex its own thread holds.
        listeners.reserve(s.listeners.size());
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    LogLine line{level, std::string(text)};
    for (auto& l : listeners) l(line);
}

void Log::Exception(const std::exception& e, std::string_view where) {
    if (where.empty()) {
        Write(LogLevel::Error, fmt::format("Exception: {}", e.what()));
    } else {
        Write(LogLevel::Error, fmt::format("Exception in {}: {}", where, e.what()));
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

int Log::ErrorCount() {
    return State().errors.load(std::memory_order_relaxed);
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

LogCapture::LogCapture(bool silenceConsole) : silenced_(silenceConsole) {
    if (silenced_) {
        std::lock_guard lock(State().mutex);
        previousConsoleLevel_ = State().consoleLevel;
        // Higher than Error, so the console check in Write fails for every declared level while
        // listeners still get the lines. Silencing captures must end in reverse order of creation,
        // as each puts back the level it found.
        State().consoleLevel = static_cast<LogLevel>(99);
    }
    listener_ = Log::AddListener([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(listener_);
    if (silenced_) {
        std::lock_guard lock(State().mutex);
        State().consoleLevel = previousConsoleLevel_;
    }
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts(LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level >= atLeast) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    // Counts matching lines; a line holding the fragment twice adds one.
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountAt(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
