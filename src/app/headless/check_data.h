#pragma once

#include <ostream>

#include "app/options.h"

namespace kunai {

// Loads every game data table from the asset folder and checks them: prints each problem on `err` and
// one summary line (tables, rows, errors) on `out`. Returns 0 when the data is clean, else 1.
int RunCheckData(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kunai
