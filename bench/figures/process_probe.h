#pragma once

#include <string>
#include <vector>

namespace kunai::bench {

// What one run of a program cost, seen from outside: wall-clock time and the peak resident memory.
struct ProcessCost {
    double seconds = 0;
    double peakMiB = 0;
    // User and system CPU time of the program and all its threads.
    double cpuSeconds = 0;
    int exitCode = -1;
    // The shared libraries the dynamic loader initialised, and how many of them are the window's (SDL
    // and its companions); only when asked for.
    int libraries = 0;
    int windowLibraries = 0;
};

// Runs `argv` (argv[0] a path) with its output thrown away and waits for it.
ProcessCost RunProcess(const std::vector<std::string>& argv, bool countLibraries = false);

// The median of `runs` runs of the wall-clock time; the peak memory and libraries of the last.
ProcessCost MedianRun(const std::vector<std::string>& argv, int runs, bool countLibraries = false);

}  // namespace kunai::bench
