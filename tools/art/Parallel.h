// Runs independent jobs on a few threads. Each job draws its own surface,
// so the output does not depend on scheduling and builds stay reproducible.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace art {

// Calls job(i) for i in [0, count); rethrows the first failure.
inline void parallelFor(int count, const std::function<void(int)>& job) {
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(count, 8));
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&] {
        for (int i; (i = next.fetch_add(1)) < count;) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace art
