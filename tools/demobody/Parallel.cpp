/*
 * Shares the indices of a loop among threads through one atomic counter; the first failure stops
 * further handouts, and units already begun still finish.
 */
#include "demobody/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace demobody {

void parallelFor(int count, int threads, const std::function<void(int)>& work)
{
    if (count <= 0)
        return;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto run = [&] {
        for (;;) {
            const int index = next.fetch_add(1);
            if (index >= count || failed.load())
                return;
            try {
                work(index);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
                failed.store(true);
            }
        }
    };
    // The caller does a share too: 8 threads for 3 units give 2 helpers, and 0 or 1 threads give
    // none.
    const int helpers = std::clamp(threads, 1, count) - 1;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (int i = 0; i < helpers; ++i)
        pool.emplace_back(run);
    run();
    // The helpers use this function's locals by reference, so they must end before it returns or
    // throws.
    for (std::thread& t : pool)
        t.join();
    if (error)
        std::rethrow_exception(error);
}

int defaultThreads()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace demobody
