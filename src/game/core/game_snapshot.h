#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/enums.h"
#include "game/core/game_manager.h"
#include "platform/engine/vector2.h"

namespace kunai {

struct NinjaSnapshot {
    int id = 0;
    int lv = 0;
    CharacterState state = CharacterState::Idle;
    float hp = 0;
    float maxHp = 0;
    float x = 0;
    float z = 0;
    // Where the body is drawn on the canvas: the point a finger presses.
    Vector2 drawn;
};

struct EnemySnapshot {
    int id = 0;
    int lv = 0;
    bool boss = false;
    CharacterState state = CharacterState::Idle;
    float hp = 0;
    bool waiting = false;
    Vector2 drawn;
};

struct BoxSnapshot {
    int key = 0;
    int id = 0;
    Vector2 drawn;
};

// The bonus runner while it is on the field.
struct RunnerSnapshot {
    CharacterState state = CharacterState::Idle;
    float x = 0;
    float z = 0;
    Vector2 drawn;
};

struct RelicSnapshot {
    RelicDef type = RelicDef::None;
    int level = 0;
    int piece = 0;
};

// What a front end reads of the running game.
struct GameSnapshot {
    double gameTime = 0;
    kunai::LanguageType languageType = LanguageType::En;
    int playStage = 1;
    LoadPhase loadPhase = LoadPhase::Loading;
    int stage = 0;
    int openStage = 0;
    int wave = 0;
    bool bossStage = false;
    int waveMax = 0;
    std::optional<float> timeLimit;
    double gold = 0;
    double diamond = 0;
    int hireLevel = 0;
    std::vector<NinjaSnapshot> ninjas;
    std::vector<EnemySnapshot> enemies;
    int enemyCount = 0;
    int enemyLoadCount = 0;
    std::vector<BoxSnapshot> boxes;
    std::optional<RunnerSnapshot> runner;
    std::vector<int> bossBoxes;
    std::vector<RelicSnapshot> relics;
    std::map<std::string, int> upgrades;
    // The names of the open popups, in id order.
    std::vector<std::string> popups;
    // Every named HUD text by its widget path.
    std::vector<std::pair<std::string, std::string>> texts;
    // The buttons a finger could press now (shown, taking taps, not wholly covered), by the widget path
    // a tap takes, in drawing order.
    std::vector<std::string> buttons;
    double hireGauge = 0;
    int unitMax = 0;
    // The wall-clock cool-downs, in whole seconds (0: available), and the automatic merge.
    int freeBoxRemainTime = 0;
    int freeShopDiaRemainTime = 0;
    int freeShopGoldRemainTime = 0;
    int autoMergeRemainTime = 0;
    bool isAutoMerge = false;
};

// The costly parts of a snapshot, which a reader that looks often and needs neither leaves out: every
// HUD text, and the buttons a finger could press.
struct SnapshotScope {
    bool texts = true;
    bool buttons = true;
};

}  // namespace kunai
