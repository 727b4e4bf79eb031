/*
 * Keeps the CPU cost of each frame in seconds and turns it into percentiles, printed in
 * milliseconds, beside the process's CPU use.
 */
#include "app/frame_stats.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kunai {

double FrameStats::Percentile(double q) const {
    if (m_frames.empty())
        return 0;
    // A copy, since nth_element reorders its range and the method is const.
    std::vector<double> sorted = m_frames;
    // Ten frames at q 0.99 give 9.9, so rank 10, index 9; the clamp makes q 0 the cheapest frame.
    const auto rank = static_cast<std::size_t>(std::clamp(std::ceil(q * static_cast<double>(sorted.size())),
                                                          1.0, static_cast<double>(sorted.size())));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1), sorted.end());
    return sorted[rank - 1];
}

std::string FrameStats::Summary(double processCpuSeconds, double wallSeconds) const {
    char line[200];
    // Without wall time the cores read 0 instead of dividing by zero.
    std::snprintf(line, sizeof line,
                  "frame stats: %zu frames, CPU per frame p50 %.2f ms, p99 %.2f ms, max %.2f ms; %.2f cores "
                  "over %.1f s",
                  m_frames.size(), Percentile(0.5) * 1e3, Percentile(0.99) * 1e3, Percentile(1) * 1e3,
                  wallSeconds > 0 ? processCpuSeconds / wallSeconds : 0.0, wallSeconds);
    return line;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace kunai
