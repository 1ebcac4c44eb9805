#pragma once
// The one door for programmer errors: a broken engine contract (a second Engine while one is current,
// a call that needs an Engine when none exists), never bad data from outside. The default handler
// prints the message to stderr and aborts; a test installs its own (one that throws) to catch them.
// The handler is process-wide, not part of an engine's world, since some checks fire with no engine.

#include <functional>
#include <string>

namespace engine {

class AssertHook {
  public:
    using Handler = std::function<void(const std::string& message)>;

    // Hands `message` to the handler; when the handler returns, or none is installed, prints it and
    // aborts. Safe from any thread.
    [[noreturn]] static void Fail(const std::string& message);
    // Installs `handler` (empty: the default) and returns the one it replaces.
    static Handler SetHandler(Handler handler);
};

// Installs a handler for its scope and puts the previous one back (tests).
class ScopedAssertHandler {
  public:
    explicit ScopedAssertHandler(AssertHook::Handler handler)
        : previous_(AssertHook::SetHandler(std::move(handler))) {}
    ~ScopedAssertHandler() { AssertHook::SetHandler(std::move(previous_)); }
    ScopedAssertHandler(const ScopedAssertHandler&) = delete;
    ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

  private:
    AssertHook::Handler previous_;
};

}  // namespace engine
