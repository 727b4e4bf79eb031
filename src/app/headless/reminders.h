#pragma once

#include <filesystem>
#include <ostream>

namespace kunai {

// Prints the reminders pending in the save folder, earliest first, one per line: id, due time (local),
// message. Returns the exit code (0).
int PrintReminders(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace kunai
