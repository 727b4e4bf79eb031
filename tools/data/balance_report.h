#pragma once

#include <string>

namespace kunai::content {

// A per-stage summary of the balance model for tuning: the expected army, what it faces, how long a
// stage takes and what it earns.
std::string BalanceReport();

}  // namespace kunai::content
