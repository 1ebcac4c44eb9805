#pragma once
// Runs `job(i)` for every i in [0, count) on a small pool of threads. Jobs must be independent; the
// order they run in is not fixed, so each job writes only its own output.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace tools {

template <typename Job>
void ParallelFor(size_t count, unsigned threads, Job job) {
    threads = std::max(1u, std::min<unsigned>(threads, unsigned(std::max<size_t>(count, 1))));
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

}  // namespace tools
