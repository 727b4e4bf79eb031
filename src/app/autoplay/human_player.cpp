#include "app/autoplay/human_player.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kunai {
namespace {

// Purchases in one visit of a screen before the player leaves it.
constexpr int kBuysPerVisit = 3;
// Frames a finger takes to drag one ninja onto another.
constexpr int kDragFrames = 6;
// A relic level is paid a second after its button is pressed.
constexpr double kRelicLevelSeconds = 1.2;

bool Movable(const NinjaSnapshot& ninja) {
    return ninja.state != CharacterState::Fly && ninja.state != CharacterState::Die &&
           ninja.state != CharacterState::Merge;
}

std::string Item(const std::string& list, int index) {
    return list + "/" + std::to_string(index);
}

long FramesOf(double seconds) {
    return std::max(1L, std::lround(seconds / Run::kStep));
}

}  // namespace

void HumanPlayer::Step(Run& run) {
    if (!run.game().started()) {
        run.Frame();
        return;
    }
    const View view(run.game());
    if (view.state().loadPhase == LoadPhase::Loading || view.CoverUp() || view.VideoShowing()) {
        run.Frames(15);
        return;
    }
    if (const std::string top = view.TopPopup(); !top.empty()) {
        Answer(run, view, top);
        Think(run);
        return;
    }
    if (!view.state().popups.empty() || !m_habits.plays) {
        // The boss alert closes by itself; an idle player waits for what the game asks next.
        run.Frames(FramesOf(m_random.Range(m_habits.thinkMin, m_habits.thinkMax)));
        return;
    }
    m_bought = 0;
    Play(run, view);
    Think(run);
}

void HumanPlayer::Think(Run& run) {
    run.Frames(FramesOf(m_random.Range(m_habits.thinkMin, m_habits.thinkMax)));
}

bool HumanPlayer::AnswerWith(Run& run, const View& view, const std::string& popup,
                             std::initializer_list<const char*> ends) {
    for (const char* end : ends)
        if (const std::vector<std::string> listed = view.ListedUnder(popup + "/", end); !listed.empty())
            return run.Tap(listed.front());
    return false;
}

void HumanPlayer::Close(Run& run, const View& view, const std::string& popup) {
    if (!AnswerWith(run, view, popup, {"/buttonClose"}))
        run.Back();
}

void HumanPlayer::Answer(Run& run, const View& view, const std::string& popup) {
    const bool videos = m_habits.videos;
    if (popup == "Popup_OpenBox" || popup == "Popup_Offline") {
        if (videos ? AnswerWith(run, view, popup, {"/AdsGet", "/Get"})
                   : AnswerWith(run, view, popup, {"/Get"}))
            return;
    } else if (popup == "Popup_NinjaNew" || popup == "Popup_SkillNew") {
        if (AnswerWith(run, view, popup, {"/Reward"}))
            return;
    } else if (popup == "Popup_BossKill" || popup == "Popup_FreeBox") {
        if (AnswerWith(run, view, popup, {"/Open"}))
            return;
    } else if (popup == "Popup_NinjaTrash") {
        if (AnswerWith(run, view, popup, {"/No"}))
            return;
    } else if (popup == "Popup_AutoMerge") {
        if (videos && m_bought == 0 && AnswerWith(run, view, popup, {"/Auto"})) {
            ++m_bought;
            return;
        }
    } else if (popup == "Popup_HireLevelUpgrade") {
        if (m_bought == 0 &&
            view.Affords("Popup_HireLevelUpgrade/buy/text_Price",
                         "Popup_HireLevelUpgrade/buy/image_PriceType") &&
            AnswerWith(run, view, popup, {"/buy"})) {
            ++m_bought;
            return;
        }
    } else if (popup == "Popup_NinjaMaxCountAdd") {
        if (m_bought == 0 &&
            view.Affords("Popup_NinjaMaxCountAdd/upgradeButton/cost",
                         "Popup_NinjaMaxCountAdd/upgradeButton/costType") &&
            AnswerWith(run, view, popup, {"/upgradeButton"})) {
            ++m_bought;
            return;
        }
    } else if (popup == "Popup_Upgrade") {
        return InUpgrades(run, view);
    } else if (popup == "Popup_Relic") {
        return InRelics(run, view);
    } else if (popup == "Popup_World") {
        return InMap(run, view);
    } else if (popup == "Popup_Shop") {
        return InShop(run, view);
    }
    Close(run, view, popup);
}

// The cheapest next level the wallet pays now. Diamonds count for kGoldPerDiamond gold each and are
// spent only while three times the price is left; a video costs nothing to a player who watches them.
void HumanPlayer::InUpgrades(Run& run, const View& view) {
    constexpr double kGoldPerDiamond = 100;
    const std::string list = "Popup_Upgrade/itemList";
    const GameSnapshot& state = view.state();
    int best = -1;
    double bestCost = 0;
    for (int i = 0; m_bought < kBuysPerVisit && view.Shown(Item(list, i)); ++i) {
        const std::string button = Item(list, i) + "/upgradeButton";
        std::optional<double> cost;
        if (view.Shown(button + "/upgradeGold")) {
            cost = ShownAmount(view.Text(button + "/upgradeGold/cost_Gold"));
            if (cost && *cost > state.gold)
                cost.reset();
        } else if (view.Shown(button + "/upgradeDia")) {
            cost = ShownAmount(view.Text(button + "/upgradeDia/cost_Dia"));
            if (cost && *cost * 3 > state.diamond)
                cost.reset();
            else if (cost)
                *cost *= kGoldPerDiamond;
        } else if (view.Shown(button + "/upgradeAds") && m_habits.videos) {
            cost = 0.0;
        }
        if (cost && (best < 0 || *cost < bestCost)) {
            best = i;
            bestCost = *cost;
        }
    }
    if (best >= 0 && run.ScrollTo(list, best) && run.Tap(Item(list, best) + "/upgradeButton")) {
        ++m_bought;
        return;
    }
    Close(run, view, "Popup_Upgrade");
}

// Every relic with the pieces for its next level is levelled, up to a few in one visit.
void HumanPlayer::InRelics(Run& run, const View& view) {
    const std::string list = "Popup_Relic/tr_Have";
    for (int i = 0; m_bought < kBuysPerVisit && view.Shown(Item(list, i)); ++i) {
        if (!view.Shown(Item(list, i) + "/pieceFull") || m_lookedAt.contains(i))
            continue;
        m_lookedAt.insert(i);
        if (!run.ScrollTo(list, i) || !run.Tap(Item(list, i)))
            break;
        run.Frames(3);
        if (View(run.game()).Listed("Popup_Relic/upgrade") && run.Tap("Popup_Relic/upgrade")) {
            ++m_bought;
            run.Frames(FramesOf(kRelicLevelSeconds));
        }
        return;
    }
    Close(run, view, "Popup_Relic");
}

// The rewards of the cleared stages, then the newest stage.
void HumanPlayer::InMap(Run& run, const View& view) {
    const std::string list = "Popup_World/stage";
    const GameSnapshot& state = view.state();
    for (int stage = 1; stage < state.openStage; ++stage) {
        if (m_lookedAt.contains(stage))
            continue;
        m_lookedAt.insert(stage);
        if (!view.Shown(Item(list, stage - 1) + "/RewardGet/rewardType_02"))
            continue;
        if (run.ScrollTo(list, stage - 1) && run.Tap(Item(list, stage - 1) + "/RewardGet"))
            return;
    }
    if (state.playStage < state.openStage && run.ScrollTo(list, state.openStage - 1) &&
        run.Tap(Item(list, state.openStage - 1) + "/Stage"))
        return;
    Close(run, view, "Popup_World");
}

void HumanPlayer::InShop(Run& run, const View& view) {
    const int remaining[] = {view.state().freeShopDiaRemainTime, view.state().freeShopGoldRemainTime};
    for (int i = 0; m_habits.videos && m_bought == 0 && i < 2; ++i)
        if (remaining[i] == 0 && run.Tap(Item("Popup_Shop/itemList", i) + "/Buy")) {
            ++m_bought;
            return;
        }
    Close(run, view, "Popup_Shop");
}

void HumanPlayer::Play(Run& run, const View& view) {
    const GameSnapshot& state = view.state();
    if (!state.boxes.empty()) {
        run.TapAt(state.boxes.front().drawn);
        return;
    }
    if (state.runner) {
        run.TapAt(state.runner->drawn);
        return;
    }
    for (const std::string& skill : view.ListedUnder("itemSkill/", "/statusReady/Ready"))
        if (run.Tap(skill))
            return;
    if (Merge(run, view) || Visit(run, view))
        return;
    if (static_cast<int>(state.ninjas.size()) < state.unitMax && view.Listed("hireButton"))
        for (int tap = 0; tap < m_habits.hireTaps; ++tap)
            run.Tap("hireButton");
}

// Drags the lowest ninja that has an equal one onto it.
bool HumanPlayer::Merge(Run& run, const View& view) {
    std::map<int, const NinjaSnapshot*> byLevel;
    for (const NinjaSnapshot& ninja : view.state().ninjas) {
        if (!Movable(ninja))
            continue;
        if (const auto other = byLevel.find(ninja.lv); other != byLevel.end()) {
            if (m_random.Value() > m_habits.mergeChance)
                return false;
            run.Drag(ninja.drawn, other->second->drawn, kDragFrames);
            return true;
        }
        byLevel[ninja.lv] = &ninja;
    }
    return false;
}

// Opens the next screen worth a look, now and then or when its alert says there is something to do.
bool HumanPlayer::Visit(Run& run, const View& view) {
    const GameSnapshot& state = view.state();
    // An alert on a button brings the next look forward.
    const bool alert =
        view.Shown("enhanceButton/upgradeAlert") || view.Shown("relicButton/relicUpgradeAlert");
    const double since = run.playedSeconds() - m_lastVisit;
    if (since < m_habits.visitEvery && !(alert && since >= m_habits.visitEvery / 4))
        return false;
    m_lastVisit = run.playedSeconds();
    const int errands = static_cast<int>(Errand::Count);
    for (int tried = 0; tried < errands; ++tried) {
        const auto errand = static_cast<Errand>(m_errand);
        m_errand = (m_errand + 1) % errands;
        std::string button;
        switch (errand) {
            case Errand::Upgrades:
                button = "enhanceButton";
                break;
            case Errand::Relics:
                button = "relicButton";
                break;
            case Errand::HireLevel:
                if (!view.Shown("hireLevelUpButton/bgUnavailableNext"))
                    button = "hireLevelUpButton";
                break;
            case Errand::Limit:
                button = "ninjaAddBtn/ninjaMaxCountAddButton";
                break;
            case Errand::Map:
                if (state.openStage > 1)
                    button = "World";
                break;
            case Errand::FreeBox:
                if (state.freeBoxRemainTime == 0)
                    button = "FreeBox";
                break;
            case Errand::Shop:
                if (m_habits.videos &&
                    (state.freeShopDiaRemainTime == 0 || state.freeShopGoldRemainTime == 0))
                    button = "Shop";
                break;
            case Errand::AutoMerge:
                if (m_habits.videos && !state.isAutoMerge)
                    button = "autoMergeBtn/AutoMerge";
                break;
            case Errand::Count:
                break;
        }
        if (!button.empty() && view.Listed(button)) {
            m_bought = 0;
            m_lookedAt.clear();
            return run.Tap(button);
        }
    }
    return false;
}

}  // namespace kunai
