#include "engine/core/AssertHook.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {
std::mutex g_mutex;
AssertHook::Handler g_handler;
}  // namespace

void AssertHook::Fail(const std::string& message) {
    Handler handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    // Called outside the lock, so a handler may install another one.
    if (handler) handler(message);
    std::fprintf(stderr, "engine: %s\n", message.c_str());
    std::abort();
}

AssertHook::Handler AssertHook::SetHandler(Handler handler) {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_handler, std::move(handler));
}

}  // namespace engine
