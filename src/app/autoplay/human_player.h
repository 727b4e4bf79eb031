#pragma once

#include <set>
#include <string>

#include "app/autoplay/player.h"
#include "app/autoplay/view.h"
#include "platform/engine/random.h"

namespace kunai {

// How a kind of player plays: how quickly and how much.
struct Habits {
    // Seconds between two decisions.
    float thinkMin = 0.1f;
    float thinkMax = 0.3f;
    // Taps on the hire button in one go; 0 leaves hiring to the gauge.
    int hireTaps = 3;
    // Chance that a chance to merge is taken.
    float mergeChance = 1.0f;
    // Watches rewarded videos for the better rewards.
    bool videos = true;
    // Touches the game at all beyond answering what it asks.
    bool plays = true;
    // Game seconds between two looks at the upgrade, relic and other screens.
    double visitEvery = 20;
};

// A player with a purpose: keeps the hire gauge busy, merges equal ninjas, opens the boxes, catches
// the runner, uses the skills, buys upgrades and relic levels, raises the hire level and the field's
// limit, collects the map's rewards and moves on to the newest stage; answers every popup.
class HumanPlayer : public Player {
  public:
    HumanPlayer(Habits habits, std::uint64_t seed) : m_habits(habits), m_random(seed) {}

    void Step(Run& run) override;

    // What the player does in one popup: true when it did something, false to leave the popup.
    using Answer = bool (HumanPlayer::*)(Run& run, const View& view, const std::string& popup);
    bool TakeReward(Run& run, const View& view, const std::string& popup);
    bool TakeNotice(Run& run, const View& view, const std::string& popup);
    bool OpenBox(Run& run, const View& view, const std::string& popup);
    bool KeepNinja(Run& run, const View& view, const std::string& popup);
    bool StartAutoMerge(Run& run, const View& view, const std::string& popup);
    bool BuyHireLevel(Run& run, const View& view, const std::string& popup);
    bool BuyLimit(Run& run, const View& view, const std::string& popup);
    bool BuyUpgrade(Run& run, const View& view, const std::string& popup);
    bool LevelRelic(Run& run, const View& view, const std::string& popup);
    bool UseMap(Run& run, const View& view, const std::string& popup);
    bool TakeShopGift(Run& run, const View& view, const std::string& popup);

  private:
    void Respond(Run& run, const View& view, const std::string& popup);
    void Play(Run& run, const View& view);
    bool Visit(Run& run, const View& view);
    bool Merge(Run& run, const View& view);
    void Think(Run& run);
    // Taps the first of the popup's buttons with these endings that is listed; false when none is.
    bool AnswerWith(Run& run, const View& view, const std::string& popup,
                    std::initializer_list<const char*> ends);
    // Counts a purchase of this visit.
    bool Bought() {
        ++m_bought;
        return true;
    }

    Habits m_habits;
    Random m_random;
    // The screen the next look goes to.
    std::size_t m_errand = 0;
    double m_lastVisit = 0;
    // Purchases made in the screen that is open, so that a visit ends.
    int m_bought = 0;
    // What this visit of a screen has looked at already: the stages of the map, the relics.
    std::set<int> m_lookedAt;
};

}  // namespace kunai
