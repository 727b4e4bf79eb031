#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace kunai::testing_support {

struct CommandResult {
    int exitCode;
    std::string output;
};

// Runs the game binary with `arguments` and collects what it prints to either stream; `prefix` goes
// before the binary (an `env ...` for its environment).
inline CommandResult RunKunai(const std::string& arguments, const std::string& prefix = "") {
    const std::string command = prefix + std::string(KUNAI_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

}  // namespace kunai::testing_support
