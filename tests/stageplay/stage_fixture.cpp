/*
 * Runs the real Game on a copy of the assets and a separate save folder, so a test can edit tables
 * and restart freely. Launch() closes any running game and builds a new one from the fixture's
 * current settings; Start() then ticks it until loading ends. Quit() carries the wall clock over
 * to the next launch. ReplaceRows() changes only the files on disk, so it belongs before the
 * launch that should read them.
 */
#include "stageplay/stage_fixture.h"

#include <fstream>
#include <sstream>

namespace kunai::testing_support {

std::vector<std::string> TwoWaveStage(int max, int minions, int stage) {
    // TwoWaveStage(3, 10) begins its first row with 1,1,Stage_1,3,1 and puts the 10 after nine
    // zero columns. The label stays Stage_1 for other stages too.
    const std::string zeros = "0,0,0,0,0,0,0,0,0";
    const std::string no = std::to_string(stage);
    return {no + ",1,Stage_1," + std::to_string(max) + ",1," + zeros + "," + std::to_string(minions) + "," +
                zeros + ",0,2,1.5,0,0",
            no + ",2,Stage_1,1,0," + zeros + ",0," + zeros + ",1,3,1.5,2,190"};
}

StageFixture::StageFixture() {
    std::filesystem::copy(std::filesystem::path(KUNAI_SOURCE_DIR) / "assets", assets.path(),
                          std::filesystem::copy_options::recursive);
}

StageFixture::~StageFixture() {
    Quit();
}

void StageFixture::ReplaceRows(const std::string& table, const std::string& prefix,
                               const std::vector<std::string>& rows) {
    const std::filesystem::path file = assets.path() / "Table" / ("Table_" + table + ".csv");
    std::ifstream in(file, std::ios::binary);
    std::stringstream kept;
    // The new rows stand where the first replaced one stood, so that stages keep their order.
    bool placed = false;
    const auto place = [&] {
        for (const std::string& row : rows)
            kept << row << '\n';
        placed = true;
    };
    std::string line;
    for (bool header = true; std::getline(in, line); header = false) {
        // Matches only at the start of the line; the comma in a prefix such as "1," keeps the rows
        // of stage 10.
        if (header || line.rfind(prefix, 0) != 0)
            kept << line << '\n';
        else if (!placed)
            place();
    }
    if (!placed)
        place();
    // Closed first, because the write below truncates this same file.
    in.close();
    std::ofstream(file, std::ios::binary) << kept.str();
}

void StageFixture::Start() {
    Launch();
    ASSERT_TRUE(game && !game->DataBroken());
    ASSERT_TRUE(TickUntil([&] { return game->Snapshot().loadPhase == LoadPhase::Running; }, 10));
}

void StageFixture::Launch() {
    Quit();
    GameOptions options;
    options.assetDir = assets.path();
    options.dataDir = save.path();
    options.ads = ads;
    options.seed = seed;
    auto device = std::make_unique<ManualDevice>(m_clock, language);
    // Taken before the move gives the device away; Quit() clears it together with the game.
    m_device = device.get();
    options.device = std::move(device);
    if (audio)
        options.audio = audio();
    game = std::make_unique<Game>(std::move(options));
    ASSERT_TRUE(game->started()) << game->startError();
}

void StageFixture::Quit() {
    if (!game)
        return;
    // The clock must be read before the reset, while the device still exists.
    m_clock = m_device->Now();
    game->Quit();
    game.reset();
    m_device = nullptr;
}

void StageFixture::WipeSave() {
    Quit();
    std::filesystem::remove_all(save.path());
    std::filesystem::create_directories(save.path());
}

void StageFixture::Tick(double seconds) {
    // Rounds to whole frames: 0.5 seconds gives 30 ticks, less than half a frame gives none.
    for (long i = std::lround(seconds / kStep); i > 0; --i)
        game->Tick(kStep);
}

bool StageFixture::KillOneOnField() {
    AI* victim = nullptr;
    units().Enemies().ForEach([&](EnemyObject& enemy) {
        if (!victim && !enemy.Die())
            victim = &enemy;
    });
    if (!victim)
        return false;
    victim->TakeDamage(nullptr, victim->HP());
    return true;
}

}  // namespace kunai::testing_support
