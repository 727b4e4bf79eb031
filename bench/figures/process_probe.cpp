/*
 * Runs a program as a traced child and reports its wall time, CPU time, exit code, peak memory
 * and, on request, the libraries it loaded. RunProcess forks, ExecChild turns the child into the
 * program, and the parent then answers each stop until the child ends. Memory is read at the stop
 * just before the exit, CPU time comes with the final wait, and libraries are counted from the
 * loader's report afterwards.
 */
#include "process_probe.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kunai::bench {
namespace {

// The dynamic loader's report names every library it initialises on a line of its own.
void CountInitialisedLibraries(const std::string& report, ProcessCost& cost) {
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.find("calling init:") != std::string::npos) {
            // An SDL library counts in both totals. If the report cannot be opened, both stay as
            // they were.
            ++cost.libraries;
            if (line.find("libSDL") != std::string::npos)
                ++cost.windowLibraries;
        }
}

// The high-water mark of the resident memory of the program now running in `pid`. The rusage of a
// child would not do: it keeps the peak of the process before its exec, which is this one.
double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Runs in the forked child and never returns. execv searches no PATH, so the first argument must
// be a path; if it fails, the child ends with code 127, and _exit skips the exit handlers and
// stream buffers inherited from the parent.
[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const std::string& report) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    if (!report.empty()) {
        ::setenv("LD_DEBUG", "libs", 1);
        ::setenv("LD_DEBUG_OUTPUT", report.c_str(), 1);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    // Stopped at its exit, the program shows its memory's high-water mark to the tracer.
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

}  // namespace

ProcessCost RunProcess(const std::vector<std::string>& argv, bool countLibraries) {
    const std::string report = countLibraries ? "/tmp/kunai_bench_ld_" + std::to_string(::getpid()) : "";
    ProcessCost cost;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0)
        ExecChild(argv, report);
    if (pid < 0)
        return cost;
    for (;;) {
        int status = 0;
        rusage usage{};
        // A wait interrupted by a signal is simply repeated; any other failure ends the loop.
        if (::wait4(pid, &status, 0, &usage) != pid) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            cost.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            const auto seconds = [](const timeval& t) {
                return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
            };
            cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
            break;
        }
        // A successful exec stops the child with SIGTRAP, and that stop is used to ask for another
        // one at exit. Both are the tracer's own, so the child resumes with signal 0, while other
        // signals are passed on to it. Without the PTRACE_CONT below, the child would stay stopped
        // and the next wait would block.
        int signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            cost.peakMiB = PeakMiB(pid);
        else if (WSTOPSIG(status) == SIGTRAP && cost.peakMiB == 0)
            ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
        else
            signal = WSTOPSIG(status);
        ::ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
    // Taken before the report is parsed, so counting libraries adds only the loader's own logging
    // to the time.
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (countLibraries) {
        // The loader appends the process id to the name it was given, here the child's.
        const std::string file = report + "." + std::to_string(pid);
        CountInitialisedLibraries(file, cost);
        std::remove(file.c_str());
    }
    return cost;
}

// Only the seconds are a median; the other fields are those of the last run. Five runs take the
// third smallest time, an even number the upper of the two middle ones, and runs must be at least
// 1.
ProcessCost MedianRun(const std::vector<std::string>& argv, int runs, bool countLibraries) {
    std::vector<double> seconds;
    ProcessCost last;
    for (int i = 0; i < runs; ++i) {
        last = RunProcess(argv, countLibraries);
        seconds.push_back(last.seconds);
    }
    std::sort(seconds.begin(), seconds.end());
    last.seconds = seconds[seconds.size() / 2];
    return last;
}

}  // namespace kunai::bench
