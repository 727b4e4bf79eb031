/*
 * Flattens a game snapshot into a JSON object and prints it as a single line. StateJson copies the
 * plain fields over, builds an array for each list of units, boxes and relics, and uses the
 * helpers for phase names and for rounding positions. Keys are present whether or not their value
 * is, with null standing for a missing one, so a reader can count on the same set of top-level
 * keys.
 */
#include "app/headless/state_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace kunai {
namespace {

// The switch has no default, so a compiler can warn when a new phase lacks a name; a value outside
// the enum gives an empty string.
const char* LoadPhaseName(LoadPhase phase) {
    switch (phase) {
        case LoadPhase::Loading:
            return "Loading";
        case LoadPhase::Initialised:
            return "Initialised";
        case LoadPhase::Restored:
            return "Restored";
        case LoadPhase::Running:
            return "Running";
    }
    return "";
}

// The value is widened before rounding, so the printed number has no float noise: 0.1f widens to
// about 0.10000000149, scales to about 100.0000015, rounds to 100 and comes out as 0.1.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

}  // namespace

std::string StateJson(const GameSnapshot& snapshot) {
    // The ordered variant prints keys in the order they are assigned here, where the plain json
    // type would sort them by name. Moving an assignment therefore changes the output line.
    nlohmann::ordered_json state;
    // Millisecond precision keeps the line readable and identical across runs of one seed.
    state["gameTime"] = std::round(snapshot.gameTime * 1000.0) / 1000.0;
    // Any language other than Ko is printed as "En".
    state["languageType"] = snapshot.languageType == LanguageType::Ko ? "Ko" : "En";
    state["playStage"] = snapshot.playStage;
    state["loadPhase"] = LoadPhaseName(snapshot.loadPhase);
    state["stage"] = snapshot.stage;
    state["openStage"] = snapshot.openStage;
    state["wave"] = snapshot.wave;
    state["bossStage"] = snapshot.bossStage;
    state["waveMax"] = snapshot.waveMax;
    // Without a time limit the key stays and holds null.
    state["timeLimit"] = snapshot.timeLimit ? nlohmann::ordered_json(*snapshot.timeLimit) : nullptr;
    state["gold"] = snapshot.gold;
    state["diamond"] = snapshot.diamond;
    state["hireLevel"] = snapshot.hireLevel;
    // Starting from an explicit array makes an empty list print as [] and not null.
    nlohmann::ordered_json ninjas = nlohmann::ordered_json::array();
    // In each braced list every inner pair begins with a string, which is how the library knows to
    // build an object and not nested arrays.
    for (const NinjaSnapshot& ninja : snapshot.ninjas)
        ninjas.push_back({{"id", ninja.id},
                          {"lv", ninja.lv},
                          {"state", CharacterStateName(ninja.state)},
                          {"hp", ninja.hp},
                          {"maxHp", ninja.maxHp},
                          {"x", Rounded(ninja.x)},
                          {"z", Rounded(ninja.z)},
                          {"cx", Rounded(ninja.drawn.x)},
                          {"cy", Rounded(ninja.drawn.y)}});
    state["ninjas"] = ninjas;
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (const EnemySnapshot& enemy : snapshot.enemies)
        enemies.push_back({{"id", enemy.id},
                           {"lv", enemy.lv},
                           {"boss", enemy.boss},
                           {"state", CharacterStateName(enemy.state)},
                           {"hp", enemy.hp},
                           {"waiting", enemy.waiting},
                           {"cx", Rounded(enemy.drawn.x)},
                           {"cy", Rounded(enemy.drawn.y)}});
    state["enemies"] = enemies;
    state["enemyCount"] = snapshot.enemyCount;
    state["enemyLoadCount"] = snapshot.enemyLoadCount;
    nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
    for (const BoxSnapshot& box : snapshot.boxes)
        boxes.push_back(
            {{"key", box.key}, {"id", box.id}, {"cx", Rounded(box.drawn.x)}, {"cy", Rounded(box.drawn.y)}});
    state["boxes"] = boxes;
    // The condition tests whether the optional holds a runner, not anything about the runner
    // itself.
    if (const std::optional<RunnerSnapshot>& runner = snapshot.runner)
        state["runner"] = {{"state", CharacterStateName(runner->state)},
                           {"x", Rounded(runner->x)},
                           {"z", Rounded(runner->z)},
                           {"cx", Rounded(runner->drawn.x)},
                           {"cy", Rounded(runner->drawn.y)}};
    else
        state["runner"] = nullptr;
    state["bossBoxes"] = snapshot.bossBoxes;
    nlohmann::ordered_json relics = nlohmann::ordered_json::array();
    for (const RelicSnapshot& relic : snapshot.relics)
        relics.push_back(
            {{"type", RelicDefName(relic.type)}, {"level", relic.level}, {"piece", relic.piece}});
    state["relics"] = relics;
    state["upgrades"] = snapshot.upgrades;
    state["popups"] = snapshot.popups;
    // An explicit object prints as {} when there are no texts.
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    for (const auto& [path, text] : snapshot.texts)
        texts[path] = text;
    state["texts"] = texts;
    state["buttons"] = snapshot.buttons;
    state["hireGauge"] = std::round(snapshot.hireGauge * 1000.0) / 1000.0;
    state["unitMax"] = snapshot.unitMax;
    state["freeBoxRemainTime"] = snapshot.freeBoxRemainTime;
    state["freeShopDiaRemainTime"] = snapshot.freeShopDiaRemainTime;
    state["freeShopGoldRemainTime"] = snapshot.freeShopGoldRemainTime;
    state["autoMergeRemainTime"] = snapshot.autoMergeRemainTime;
    state["isAutoMerge"] = snapshot.isAutoMerge;
    // Called without an indent, dump puts everything on one line, and line breaks inside texts are
    // escaped, so they can't split it.
    return state.dump();
}

}  // namespace kunai
