/*
 * Turns the report on the asset folder's tables into text and an exit code; the summary line
 * follows even when problems were printed.
 */
#include "app/headless/check_data.h"

#include "game/core/data_check.h"

namespace kunai {

int RunCheckData(const Options& options, std::ostream& out, std::ostream& err) {
    const DataReport report = LoadAndCheckData(options.assetDir);
    for (const std::string& problem : report.problems)
        err << problem << std::endl;
    out << "tables " << report.tables << ", rows " << report.rows << ", errors " << report.problems.size()
        << std::endl;
    return report.problems.empty() ? 0 : 1;
}

}  // namespace kunai
