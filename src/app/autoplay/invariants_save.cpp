/*
 * Checks every so many frames that the save agrees with the running game. A due check flushes the
 * store, reads the stored values back and goes from coarse to fine: first every raw key and value,
 * then the decoded player record, then the numbered keys, then the army against the ninjas on the
 * field. The record and number steps ask the store object and not the copy read back, so the raw
 * comparison has to come before them. Each step answers with an empty string for agreement, and
 * the first text that is not empty ends the check and becomes its result.
 */
#include <functional>
#include <sstream>

#include "app/autoplay/invariant_set.h"
#include "app/autoplay/kept_progress.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_codec.h"
#include "game/save/user_data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/store/preference_store.h"

namespace kunai {
namespace {

// The first key whose value differs between what the game holds and what the save holds.
std::string FirstDifference(const PreferenceStore::Values& live, const PreferenceStore::Values& stored) {
    for (const auto& [key, value] : live) {
        const auto on = stored.find(key);
        // The lookup must be settled first, since the lines below dereference the iterator.
        if (on == stored.end())
            return key + " is missing from the save";
        // Values of different kinds are unequal too: the number 5 and the text "5" differ, and the
        // quotes ShownValue puts around texts tell them apart in the message.
        if (on->second != value)
            return key + " reads back " + ShownValue(on->second) + " instead of " + ShownValue(value);
    }
    // The keys both sides share are equal by now, so only extra keys are left to find.
    for (const auto& [key, value] : stored)
        if (!live.contains(key))
            return key + " is in the save but not in the game";
    return {};
}

template <class Number>
std::string Compare(const std::string& what, Number saved, Number live) {
    // There is no tolerance: a float has to come back exactly as the game holds it.
    if (saved == live)
        return {};
    std::ostringstream text;
    text << what << " reads back " << saved << " instead of " << live;
    return text.str();
}

std::string Levels(const std::vector<int>& levels) {
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < levels.size(); ++i)
        text << (i ? "," : "") << levels[i];
    text << ']';
    return text.str();
}

// What a restart would read is what the game plays with: after a flush, every value of the save reads
// back as the game holds it, the player record decodes to the live wallet and stages, the numbered
// keys to the live progress, and the saved army is the field's.
class SavedReadback : public Invariant {
  public:
    // The interval must be at least 1, because Check takes a remainder by it; the factory below
    // sees to that.
    explicit SavedReadback(int everyFrames) : m_every(everyFrames) {}

    const char* name() const override { return "saved-readback"; }
    std::string Check(Game& game) override {
        // The count goes up before the test, so an interval of 60 checks on calls 60, 120 and so
        // on, and not on the first.
        if (++m_frames % m_every != 0)
            return {};
        PreferenceStore& store = game.world().store();
        // Without the flush, changes still waiting to be written would be reported as differences.
        // It also means that a check changes what a kill right after it could lose.
        if (!store.Flush())
            return "the save did not flush";
        const std::optional<PreferenceStore::Values> stored = store.ReadStored();
        if (!stored)
            return "the save cannot be read back";
        if (std::string difference = FirstDifference(store.values(), *stored); !difference.empty())
            return difference;
        if (std::string record = CheckRecord(store); !record.empty())
            return record;
        if (std::string numbers = CheckNumbers(store); !numbers.empty())
            return numbers;
        return CheckArmy();
    }

  private:
    static std::string CheckRecord(const PreferenceStore& store) {
        const UserDataManager& user = *UserDataManager::instance();
        UserData saved;
        std::string reason;
        if (!DecodeUserData(store.GetString("GameData"), UserDataManager::key, saved, reason))
            return "GameData " + reason;
        // All four comparisons are made before the loop starts; the order of the list decides
        // which difference is reported.
        for (std::string problem :
             {Compare("the saved gold", saved.currentGold, user.CurrentGold()),
              Compare("the saved diamonds", saved.currentDiamond, user.CurrentDiamond()),
              Compare("the saved open stage", saved.openStage, user.OpenStage()),
              Compare("the saved play stage", saved.playStage, user.PlayStage())})
            if (!problem.empty())
                return problem;
        return {};
    }

    static std::string CheckNumbers(const PreferenceStore& store) {
        const UserDataManager& user = *UserDataManager::instance();
        struct Number {
            const char* key;
            int absent;  // what the load takes when the key is missing
            int live;
        };
        // A missing key passes only while the live value equals its fallback. Most fallbacks are
        // fixed, but the cleared stage follows the open one: with open stage 5 and no
        // ClearStageNo, the live value must be 4.
        const Number numbers[] = {
            {"HireLevel", 1, user.NinjaHireLevel()},
            {"NinjaNewLevel", 1, user.NinjaNewLevel()},
            {"SkillNewLevel", 0, user.SkillNewLevel()},
            {"NewStageNo", 1, user.NewStageNo()},
            {"ClearStageNo", user.OpenStage() - 1, user.ClearStageNo()},
            {"RelicSlot", 0, user.OpenRelicSlotLastIndex()},
            {"Tutorial", 0, static_cast<int>(user.Tutorial())},
        };
        for (const Number& number : numbers)
            if (std::string problem = Compare(std::string("the saved ") + number.key,
                                              store.GetInt(number.key, number.absent), number.live);
                !problem.empty())
                return problem;
        return {};
    }

    // The army is saved after every hire, merge and discard; while it comes back the two differ.
    static std::string CheckArmy() {
        if (GameManager::instance()->IsRestoringArmy())
            return {};
        std::vector<int> field;
        UnitManager::instance()->Ninjas().ForEach(
            [&](const NinjaObject& ninja) { field.push_back(ninja.LV()); });
        const std::vector<int> saved = UserDataManager::instance()->GetNinja(0);
        // The order counts as well as the levels: [1,2] in the save does not match [2,1] on the
        // field.
        if (saved != field)
            return "the saved army " + Levels(saved) + " is not the field's " + Levels(field);
        return {};
    }

    int m_every;
    long m_frames = 0;
};

}  // namespace

std::unique_ptr<Invariant> MakeSavedReadbackInvariant(int everyFrames) {
    // Zero or a negative interval becomes 1, which checks on every call.
    return std::make_unique<SavedReadback>(everyFrames < 1 ? 1 : everyFrames);
}

}  // namespace kunai
