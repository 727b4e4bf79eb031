/*
 * Finds the window program relative to the running binary and executes it in place of this
 * process. The binary's path is read from Linux's /proc/self/exe, not argv[0], so it does not
 * depend on the working directory or on how the command was typed.
 */
#include "app/window_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace kunai {

std::filesystem::path WindowProgram(const std::filesystem::path& gameBinary) {
    const std::filesystem::path folder = gameBinary.parent_path();
    const std::filesystem::path beside = folder / KUNAI_WINDOW_PROGRAM;
    std::error_code error;
    // With an error code a failed lookup does not throw; it counts as not found and the installed
    // path is returned.
    if (std::filesystem::exists(beside, error))
        return beside;
    return (folder / KUNAI_INSTALLED_WINDOW_PROGRAM).lexically_normal();
}

int ExecWindowProgram(char** argv, std::ostream& err) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        err << "kunai: cannot find the game binary to start the window: " << error.message() << std::endl;
        return 1;
    }
    const std::string program = WindowProgram(self).string();
    // argv[0] points into `program`, which therefore has to live until execv.
    argv[0] = const_cast<char*>(program.c_str());
    ::execv(program.c_str(), argv);
    err << "kunai: cannot start the window front end " << program << ": " << std::strerror(errno)
        << std::endl;
    return 1;
}

}  // namespace kunai
