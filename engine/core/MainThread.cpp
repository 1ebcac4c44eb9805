/*
 * Keeps a mutex-guarded queue of actions that any thread may fill and that Drain runs in posting
 * order.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
// Starts as the thread that runs static initialisation; BindToCurrentThread replaces it.
std::thread::id g_mainThread = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(action));
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}

void MainThread::BindToCurrentThread() {
    g_mainThread = std::this_thread::get_id();
}

size_t MainThread::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThread::Drain() {
    {
        // Most frames have nothing queued; an empty deque would still allocate its map.
        std::lock_guard lock(g_mutex);
        if (g_queue.empty()) return;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Taking the whole queue at once lets the actions run unlocked, so one may call Post
        // without deadlock; the new action lands in the emptied g_queue and waits for a later
        // Drain.
        batch.swap(g_queue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "main-thread action");
        } catch (...) {
            Log::Error("Exception in main-thread action: unknown exception");
        }
    }
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace engine
