#include "app/headless/state_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace kunai {
namespace {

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

}  // namespace

std::string StateJson(const GameSnapshot& snapshot) {
    nlohmann::ordered_json state;
    // Millisecond precision keeps the line readable and identical across runs of one seed.
    state["gameTime"] = std::round(snapshot.gameTime * 1000.0) / 1000.0;
    state["languageType"] = snapshot.languageType == LanguageType::Ko ? "Ko" : "En";
    state["playStage"] = snapshot.playStage;
    state["loadPhase"] = LoadPhaseName(snapshot.loadPhase);
    state["popups"] = snapshot.popups;
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    for (const auto& [path, text] : snapshot.texts)
        texts[path] = text;
    state["texts"] = texts;
    state["hireGauge"] = std::round(snapshot.hireGauge * 1000.0) / 1000.0;
    state["unitMax"] = snapshot.unitMax;
    nlohmann::ordered_json ninjas = nlohmann::ordered_json::array();
    for (const GameSnapshot::Ninja& ninja : snapshot.ninjas)
        ninjas.push_back({{"id", ninja.id}, {"lv", ninja.level}});
    state["ninjas"] = ninjas;
    state["freeBoxRemainTime"] = snapshot.freeBoxRemainTime;
    state["freeShopDiaRemainTime"] = snapshot.freeShopDiaRemainTime;
    state["freeShopGoldRemainTime"] = snapshot.freeShopGoldRemainTime;
    state["autoMergeRemainTime"] = snapshot.autoMergeRemainTime;
    state["isAutoMerge"] = snapshot.isAutoMerge;
    return state.dump();
}

}  // namespace kunai
