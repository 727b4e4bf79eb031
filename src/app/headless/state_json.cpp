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
    state["freeBoxRemainTime"] = snapshot.freeBoxRemainTime;
    state["freeShopDiaRemainTime"] = snapshot.freeShopDiaRemainTime;
    state["freeShopGoldRemainTime"] = snapshot.freeShopGoldRemainTime;
    state["autoMergeRemainTime"] = snapshot.autoMergeRemainTime;
    state["isAutoMerge"] = snapshot.isAutoMerge;
    return state.dump();
}

}  // namespace kunai
