#include "app/headless/check_data.h"

#include "game/core/data_check.h"
#include "game/core/data_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace kunai {

int RunCheckData(const Options& options, std::ostream& out, std::ostream& err) {
    WorldOptions worldOptions;
    worldOptions.assetDir = options.assetDir;
    World world(std::move(worldOptions));
    // Every problem is printed below; the console copy of the missing-file lines would repeat them.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    DataManager& data = world.scene().Create("DataManager").AddComponent<DataManager>();
    bool loaded = false;
    data.Load([&loaded] { loaded = true; });

    Log::SetSink(previous);
    std::vector<std::string> problems = data.Errors();
    if (loaded && problems.empty())
        problems = CheckData(data);
    for (const std::string& problem : problems)
        err << problem << std::endl;
    out << "tables " << data.TableCount() << ", rows " << data.RowCount() << ", errors " << problems.size()
        << std::endl;
    return loaded && problems.empty() ? 0 : 1;
}

}  // namespace kunai
