/*
 * Spreads numbered jobs over threads that draw the next number from a shared counter until none is
 * left. Each job has its own slot for an error, so the slots need no lock, and the report follows
 * the order of the jobs, whichever finished first.
 */
#include "support/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "support/BakeError.h"

namespace bake {

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        // `next++` hands out each number once, so a slow job holds up only its own thread.
        for (size_t job = next++; job < count; job = next++) {
            try {
                work(job);
            } catch (const std::exception& error) {
                errors[job] = error.what();
            }
        }
    };
    {
        // The threads join when this block ends, so `errors` is read only after the last job.
        std::vector<std::jthread> workers;
        // `hardware_concurrency` may give 0 when it cannot tell.
        const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        while (workers.size() < std::min(cores, count)) workers.emplace_back(takeJobs);
    }

    // Every frame of a faulty animation gives the same message.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    std::string report;
    for (const std::string& error : errors)
        if (!error.empty()) report += (report.empty() ? "" : "\n") + error;
    if (!report.empty()) throw BakeError(report);
}

}  // namespace bake
