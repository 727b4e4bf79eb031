/*
 * Plays by sending console commands and reading the state back from the output stream shared with
 * the console. A caller takes one snapshot with State and hands it to the notice, merge and box
 * calls. Results of commands are dropped, so a refused one does not stop the play.
 */
#include "app/console_player.h"

#include <map>

#include "platform/engine/hud/hud.h"

namespace kunai::testing_support {

nlohmann::json ConsolePlayer::State() {
    // Emptied first because the parser takes exactly one JSON document; output left by earlier
    // commands would make it throw.
    m_out.str("");
    m_console.Execute("state");
    return nlohmann::json::parse(m_out.str());
}

bool ConsolePlayer::CoverUp() {
    const Widget* cover = m_game.world().hud().Find("stageLoading");
    return cover && cover->activeInHierarchy();
}

void ConsolePlayer::AnswerNotices(const nlohmann::json& state) {
    static const std::map<std::string, std::string> kAnswer = {
        {"NinjaNew", "Popup_NinjaNew/Reward"},
        {"SkillNew", "Popup_SkillNew/Reward"},
        {"OpenBox", "Popup_OpenBox/Get"},
        {"BossKill", "Popup_BossKill/Open"},
    };
    for (const auto& name : state["popups"])
        if (const auto answer = kAnswer.find(name.get<std::string>()); answer != kAnswer.end())
            m_console.Execute("tap " + answer->second);
}

void ConsolePlayer::Hire(int taps) {
    for (int tap = 0; tap < taps; ++tap)
        m_console.Execute("tap hireButton");
}

// Stops at the first level met twice in list order: with levels 3, 1, 3, 1 the second 3 is merged
// into the first, whose id is the target. Without a pair nothing is sent.
void ConsolePlayer::MergeLowestPair(const nlohmann::json& ninjas) {
    std::map<int, int> byLevel;
    for (const auto& ninja : ninjas) {
        const int lv = ninja["lv"], id = ninja["id"];
        if (const auto other = byLevel.find(lv); other != byLevel.end()) {
            m_console.Execute("merge " + std::to_string(id) + " " + std::to_string(other->second));
            return;
        }
        byLevel[lv] = id;
    }
}

void ConsolePlayer::TapBox(const nlohmann::json& box) {
    m_console.Execute("box " + std::to_string(box["key"].get<int>()));
}

}  // namespace kunai::testing_support
