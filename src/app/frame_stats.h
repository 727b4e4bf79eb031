#pragma once

#include <string>
#include <vector>

namespace kunai {

// The CPU time of each frame a window plays, summed up when it closes: the median, the 99th percentile
// and the longest, with the frame count and the cores used over the run's wall-clock time.
class FrameStats {
  public:
    void Add(double cpuSeconds) { m_frames.push_back(cpuSeconds); }
    std::size_t count() const { return m_frames.size(); }
    // The frame at fraction `q` (0 to 1) of the frames sorted by cost, the nearest rank; 0 without frames.
    double Percentile(double q) const;
    // One line: "frame stats: N frames, CPU per frame p50 A ms, p99 B ms, max C ms; D cores over E s".
    std::string Summary(double processCpuSeconds, double wallSeconds) const;

  private:
    std::vector<double> m_frames;
};

// CPU seconds this process has used so far, all its threads together (a GPU driver's helpers too).
double ProcessCpuSeconds();

}  // namespace kunai
