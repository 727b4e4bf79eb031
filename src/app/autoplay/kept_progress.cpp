/*
 * Turns the player's progress and whole sets of save values into text and back, and describes the
 * first difference between two of them. A snapshot taken from the live game can be written as one
 * line of numbers, read again elsewhere and held against a later snapshot, group by group. Groups
 * whose save key was not flushed are left out of that comparison. The readers rely on the exact
 * order in which the writers put the fields, so each pair must be changed together.
 */
#include "app/autoplay/kept_progress.h"

#include <cstdio>
#include <sstream>

#include "game/save/user_data_manager.h"

namespace kunai {
namespace {

// The highest kind number that OfGame asks for; a kind numbered above it would be left out of the
// snapshot and so never compared.
constexpr int kUpgradeKinds = static_cast<int>(UpgradeDef::AddBossTime);

// A float as text that reads back bit for bit.
std::string Exact(float value) {
    char text[32];
    // Nine significant digits are enough to tell any two 32-bit floats apart: 0.1f is written as
    // 0.100000001 and reads back as the same float.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string ListText(const std::vector<int>& numbers) {
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text << (i ? "," : "") << numbers[i];
    text << ']';
    return text.str();
}

// A word of the value lists: no blank or line break inside.
bool PlainWord(const std::string& word) {
    return !word.empty() && word.find_first_of(" \n\t\r") == std::string::npos;
}

}  // namespace

std::string ShownValue(const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    const std::string& text = std::get<std::string>(value);
    // The length is counted in bytes: a text of 40 is shown whole, one of 41 as its first 40 and
    // an ellipsis.
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "…" : text) + "\"";
}

KeptProgress KeptProgress::OfGame() {
    const UserDataManager& user = *UserDataManager::instance();
    KeptProgress progress;
    progress.gold = user.CurrentGold();
    progress.diamonds = user.CurrentDiamond();
    progress.openStage = user.OpenStage();
    progress.playStage = user.PlayStage();
    progress.hireLevel = user.NinjaHireLevel();
    // This is the saved army list, the same one SavedReadback compares with the field, and not the
    // ninjas standing there.
    progress.army = user.GetNinja(0);
    // Kinds are numbered from 1, and every snapshot lists them in the same rising order, which
    // lets CompareProgress match them by position.
    for (int kind = 1; kind <= kUpgradeKinds; ++kind)
        progress.upgrades.emplace_back(kind, user.GetUpgradeItemLevel(static_cast<UpgradeDef>(kind)));
    for (const RelicInfo& relic : user.Relic())
        progress.relics.push_back({static_cast<int>(relic.Type), relic.level, relic.piece});
    return progress;
}

std::string KeptProgress::Write() const {
    std::ostringstream text;
    // Each list is preceded by its length, so that Read knows where it ends. Gold 1.5, no
    // diamonds, open stage 3, play stage 2, hire level 1, an army of levels 1 and 2, no upgrades
    // and no relics give "1.5 0 3 2 1 2 1 2 0 0".
    text << Exact(gold) << ' ' << Exact(diamonds) << ' ' << openStage << ' ' << playStage << ' ' << hireLevel
         << ' ' << army.size();
    for (const int level : army)
        text << ' ' << level;
    text << ' ' << upgrades.size();
    for (const auto& [kind, level] : upgrades)
        text << ' ' << kind << ' ' << level;
    text << ' ' << relics.size();
    for (const auto& relic : relics)
        text << ' ' << relic[0] << ' ' << relic[1] << ' ' << relic[2];
    return text.str();
}

// A number that is missing or malformed gives none, never a half-filled record. Text after the
// last relic is not looked at.
std::optional<KeptProgress> KeptProgress::Read(const std::string& text) {
    std::istringstream words(text);
    KeptProgress progress;
    std::size_t count = 0;
    if (!(words >> progress.gold >> progress.diamonds >> progress.openStage >> progress.playStage >>
          progress.hireLevel >> count))
        return std::nullopt;
    progress.army.resize(count);
    for (int& level : progress.army)
        if (!(words >> level))
            return std::nullopt;
    // The same variable now takes the length of the next list; the army's was used up by the
    // resize above.
    if (!(words >> count))
        return std::nullopt;
    progress.upgrades.resize(count);
    for (auto& [kind, level] : progress.upgrades)
        if (!(words >> kind >> level))
            return std::nullopt;
    if (!(words >> count))
        return std::nullopt;
    progress.relics.resize(count);
    for (auto& relic : progress.relics)
        if (!(words >> relic[0] >> relic[1] >> relic[2]))
            return std::nullopt;
    return progress;
}

std::string CompareProgress(const KeptProgress& before, const KeptProgress& now,
                            const std::set<std::string>& unflushed) {
    // A group whose key was not flushed is excused, since the save could not have held its latest
    // value.
    const auto flushed = [&](const char* key) { return !unflushed.contains(key); };
    std::ostringstream text;
    if (flushed("GameData")) {
        // Exact comparison of floats works here because Write keeps every bit of them.
        if (now.gold != before.gold)
            text << "the gold reads " << Exact(now.gold) << " instead of " << Exact(before.gold);
        else if (now.diamonds != before.diamonds)
            text << "the diamonds read " << Exact(now.diamonds) << " instead of " << Exact(before.diamonds);
        else if (now.openStage != before.openStage || now.playStage != before.playStage)
            text << "the open and play stages read " << now.openStage << " and " << now.playStage
                 << " instead of " << before.openStage << " and " << before.playStage;
        // Text in the stream means one of the branches above found a difference; otherwise the
        // other groups are still to be compared.
        if (!text.str().empty())
            return text.str();
    }
    if (flushed("HireLevel") && now.hireLevel != before.hireLevel)
        return "the hire level reads " + std::to_string(now.hireLevel) + " instead of " +
               std::to_string(before.hireLevel);
    if (flushed("Ninja") && now.army != before.army)
        return "the army reads " + ListText(now.army) + " instead of " + ListText(before.army);
    // Entries are matched by index. When the later snapshot has fewer of them, the first one
    // lacking is reported with level "none".
    if (flushed("Upgrade"))
        for (std::size_t i = 0; i < before.upgrades.size(); ++i)
            if (i >= now.upgrades.size() || now.upgrades[i] != before.upgrades[i])
                return "the upgrade of kind " + std::to_string(before.upgrades[i].first) + " reads level " +
                       (i < now.upgrades.size() ? std::to_string(now.upgrades[i].second) : "none") +
                       " instead of " + std::to_string(before.upgrades[i].second);
    // Only the counts are shown, so the message can name the same number twice when just a level
    // or the pieces of a relic differ.
    if (flushed("Relic") && now.relics != before.relics)
        return "the relics read " + std::to_string(now.relics.size()) + " kinds that differ from the " +
               std::to_string(before.relics.size()) + " the killed game held";
    return {};
}

std::string CompareValues(const PreferenceStore::Values& expected, const PreferenceStore::Values& found) {
    for (const auto& [key, value] : expected) {
        const auto it = found.find(key);
        if (it == found.end())
            return key + " is missing";
        if (it->second != value)
            return key + " reads " + ShownValue(it->second) + " instead of " + ShownValue(value);
    }
    // Shared keys have been found equal above, which leaves the keys that only the found values
    // have.
    for (const auto& [key, value] : found)
        if (!expected.contains(key))
            return key + " is there, which was not saved";
    return {};
}

std::set<std::string> Unflushed(const PreferenceStore::Values& live, const PreferenceStore::Values& stored) {
    std::set<std::string> keys;
    // A key counts when the save lacks it or holds another value. Keys that only the save has are
    // not looked for.
    for (const auto& [key, value] : live)
        if (const auto it = stored.find(key); it == stored.end() || it->second != value)
            keys.insert(key);
    return keys;
}

std::string WriteValues(const PreferenceStore::Values& values) {
    std::ostringstream text;
    // The number of entries leads, then one entry per key. A number A of 5 and a text B of "x y"
    // give the lines "2", "i A 5", "s B 3" and "x y". The byte count before a text lets it hold
    // blanks and line breaks.
    text << values.size() << '\n';
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            text << "i " << key << ' ' << *number << '\n';
        else
            text << "s " << key << ' ' << std::get<std::string>(value).size() << '\n'
                 << std::get<std::string>(value) << '\n';
    }
    return text.str();
}

std::optional<PreferenceStore::Values> ReadValues(const std::string& text) {
    std::istringstream in(text);
    std::size_t count = 0;
    if (!(in >> count))
        return std::nullopt;
    PreferenceStore::Values values;
    for (std::size_t i = 0; i < count; ++i) {
        std::string kind, key;
        if (!(in >> kind >> key) || !PlainWord(key))
            return std::nullopt;
        if (kind == "i") {
            std::int32_t number = 0;
            if (!(in >> number))
                return std::nullopt;
            values[key] = number;
        } else if (kind == "s") {
            std::size_t size = 0;
            // Exactly one line break is taken after the size. Skipping all white space here would
            // eat the start of a text that begins with a blank or a line break.
            if (!(in >> size) || in.get() != '\n')
                return std::nullopt;
            std::string value(size, '\0');
            // Takes exactly the announced number of bytes and fails when fewer are left. The line
            // break behind the text is skipped by the next formatted read.
            if (!in.read(value.data(), static_cast<std::streamsize>(size)))
                return std::nullopt;
            values[key] = std::move(value);
        } else {
            // An unknown kind ends the reading, because nothing tells how long its value is.
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace kunai
