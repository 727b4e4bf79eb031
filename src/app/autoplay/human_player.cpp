#include "app/autoplay/human_player.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/core/data_manager.h"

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
        Respond(run, view, top);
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

namespace {

struct Answering {
    const char* popup;
    HumanPlayer::Answer answer;
};

// What the player does in each popup; any other popup, and one it has done with, it leaves.
const Answering kAnswers[] = {
    {"Popup_OpenBox", &HumanPlayer::TakeReward},
    {"Popup_Offline", &HumanPlayer::TakeReward},
    {"Popup_NinjaNew", &HumanPlayer::TakeNotice},
    {"Popup_SkillNew", &HumanPlayer::TakeNotice},
    {"Popup_BossKill", &HumanPlayer::OpenBox},
    {"Popup_FreeBox", &HumanPlayer::OpenBox},
    {"Popup_NinjaTrash", &HumanPlayer::KeepNinja},
    {"Popup_AutoMerge", &HumanPlayer::StartAutoMerge},
    {"Popup_HireLevelUpgrade", &HumanPlayer::BuyHireLevel},
    {"Popup_NinjaMaxCountAdd", &HumanPlayer::BuyLimit},
    {"Popup_Upgrade", &HumanPlayer::BuyUpgrade},
    {"Popup_Relic", &HumanPlayer::LevelRelic},
    {"Popup_World", &HumanPlayer::UseMap},
    {"Popup_Shop", &HumanPlayer::TakeShopGift},
};

}  // namespace

void HumanPlayer::Respond(Run& run, const View& view, const std::string& popup) {
    for (const Answering& answering : kAnswers)
        if (popup == answering.popup && (this->*answering.answer)(run, view, popup))
            return;
    if (!AnswerWith(run, view, popup, {"/buttonClose"}))
        run.Back();
}

bool HumanPlayer::TakeReward(Run& run, const View& view, const std::string& popup) {
    return m_habits.videos ? AnswerWith(run, view, popup, {"/AdsGet", "/Get"})
                           : AnswerWith(run, view, popup, {"/Get"});
}

bool HumanPlayer::TakeNotice(Run& run, const View& view, const std::string& popup) {
    return AnswerWith(run, view, popup, {"/Reward"});
}

bool HumanPlayer::OpenBox(Run& run, const View& view, const std::string& popup) {
    return AnswerWith(run, view, popup, {"/Open"});
}

bool HumanPlayer::KeepNinja(Run& run, const View& view, const std::string& popup) {
    return AnswerWith(run, view, popup, {"/No"});
}

bool HumanPlayer::StartAutoMerge(Run& run, const View& view, const std::string& popup) {
    return m_habits.videos && m_bought == 0 && AnswerWith(run, view, popup, {"/Auto"}) && Bought();
}

bool HumanPlayer::BuyHireLevel(Run& run, const View& view, const std::string& popup) {
    return m_bought == 0 && view.Affords(popup + "/buy/text_Price", popup + "/buy/image_PriceType") &&
           AnswerWith(run, view, popup, {"/buy"}) && Bought();
}

bool HumanPlayer::BuyLimit(Run& run, const View& view, const std::string& popup) {
    return m_bought == 0 && view.Affords(popup + "/upgradeButton/cost", popup + "/upgradeButton/costType") &&
           AnswerWith(run, view, popup, {"/upgradeButton"}) && Bought();
}

// The cheapest next level the wallet pays now. Diamonds count for kGoldPerDiamond gold each and are
// spent only while three times the price is left; a video costs nothing to a player who watches them.
bool HumanPlayer::BuyUpgrade(Run& run, const View& view, const std::string& popup) {
    constexpr double kGoldPerDiamond = 100;
    const std::string list = popup + "/itemList";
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
    return best >= 0 && run.ScrollTo(list, best) && run.Tap(Item(list, best) + "/upgradeButton") && Bought();
}

// Every relic with the pieces for its next level is levelled, up to a few in one visit.
bool HumanPlayer::LevelRelic(Run& run, const View& view, const std::string& popup) {
    const std::string list = popup + "/tr_Have";
    for (int i = 0; m_bought < kBuysPerVisit && view.Shown(Item(list, i)); ++i) {
        if (!view.Shown(Item(list, i) + "/pieceFull") || m_lookedAt.contains(i))
            continue;
        m_lookedAt.insert(i);
        if (!run.ScrollTo(list, i) || !run.Tap(Item(list, i)))
            return false;
        run.Frames(3);
        if (View(run.game()).Listed(popup + "/upgrade") && run.Tap(popup + "/upgrade")) {
            ++m_bought;
            run.Frames(FramesOf(kRelicLevelSeconds));
        }
        return true;
    }
    return false;
}

// The rewards of the cleared stages, then the newest stage.
bool HumanPlayer::UseMap(Run& run, const View& view, const std::string& popup) {
    const std::string list = popup + "/stage";
    const GameSnapshot& state = view.state();
    for (int stage = 1; stage < state.openStage; ++stage) {
        if (m_lookedAt.contains(stage))
            continue;
        m_lookedAt.insert(stage);
        if (!view.Shown(Item(list, stage - 1) + "/RewardGet/rewardType_02"))
            continue;
        if (run.ScrollTo(list, stage - 1) && run.Tap(Item(list, stage - 1) + "/RewardGet"))
            return true;
    }
    return state.playStage < state.openStage && run.ScrollTo(list, state.openStage - 1) &&
           run.Tap(Item(list, state.openStage - 1) + "/Stage");
}

bool HumanPlayer::TakeShopGift(Run& run, const View& view, const std::string& popup) {
    const int remaining[] = {view.state().freeShopDiaRemainTime, view.state().freeShopGoldRemainTime};
    for (int i = 0; m_habits.videos && m_bought == 0 && i < 2; ++i)
        if (remaining[i] == 0 && run.Tap(Item(popup + "/itemList", i) + "/Buy"))
            return Bought();
    return false;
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

// Drags the lowest ninja that has an equal one onto it. Two ninjas of the highest level, which the
// ninja list shows has no next one, do not merge.
bool HumanPlayer::Merge(Run& run, const View& view) {
    std::map<int, const NinjaSnapshot*> byLevel;
    for (const NinjaSnapshot& ninja : view.state().ninjas) {
        if (!Movable(ninja) || !DataManager::instance()->GetNinjaData(ninja.lv + 1))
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

namespace {

bool Always(const View&, const Habits&) {
    return true;
}

// The screens the player looks at in turn, each when it may hold something to do.
struct Errand {
    const char* button;
    bool (*worth)(const View& view, const Habits& habits);
};

const Errand kErrands[] = {
    {"enhanceButton", Always},
    {"relicButton", Always},
    {"hireLevelUpButton",
     [](const View& view, const Habits&) { return !view.Shown("hireLevelUpButton/bgUnavailableNext"); }},
    {"ninjaAddBtn/ninjaMaxCountAddButton", Always},
    {"World", [](const View& view, const Habits&) { return view.state().openStage > 1; }},
    {"FreeBox", [](const View& view, const Habits&) { return view.state().freeBoxRemainTime == 0; }},
    {"Shop",
     [](const View& view, const Habits& habits) {
         return habits.videos &&
                (view.state().freeShopDiaRemainTime == 0 || view.state().freeShopGoldRemainTime == 0);
     }},
    {"autoMergeBtn/AutoMerge",
     [](const View& view, const Habits& habits) { return habits.videos && !view.state().isAutoMerge; }},
};

}  // namespace

// Opens the next screen worth a look, now and then or when its alert says there is something to do.
bool HumanPlayer::Visit(Run& run, const View& view) {
    // An alert on a button brings the next look forward.
    const bool alert =
        view.Shown("enhanceButton/upgradeAlert") || view.Shown("relicButton/relicUpgradeAlert");
    const double since = run.playedSeconds() - m_lastVisit;
    if (since < m_habits.visitEvery && !(alert && since >= m_habits.visitEvery / 4))
        return false;
    m_lastVisit = run.playedSeconds();
    const std::size_t errands = std::size(kErrands);
    for (std::size_t tried = 0; tried < errands; ++tried) {
        const Errand& errand = kErrands[m_errand];
        m_errand = (m_errand + 1) % errands;
        if (errand.worth(view, m_habits) && view.Listed(errand.button)) {
            m_bought = 0;
            m_lookedAt.clear();
            return run.Tap(errand.button);
        }
    }
    return false;
}

}  // namespace kunai
