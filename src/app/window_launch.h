#pragma once

#include <filesystem>
#include <ostream>

namespace kunai {

// The window front end is a program of its own, so that the runs without a window never load the
// window's libraries. It sits beside the game binary in a build tree, and under
// libexec/kunai/ of an installed tree.
std::filesystem::path WindowProgram(const std::filesystem::path& gameBinary);

// Replaces this process with the window front end, handing it the same command line. Returns only
// when that fails, with the exit code after naming the problem on `err`.
int ExecWindowProgram(char** argv, std::ostream& err);

}  // namespace kunai
