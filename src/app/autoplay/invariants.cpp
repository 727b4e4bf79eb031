/*
 * Holds the rules in one list, filled once by the constructor, and runs them over the game. List
 * order decides which break is reported when several come in one frame.
 */
#include "app/autoplay/invariants.h"

#include "app/autoplay/invariant_set.h"
#include "game/core/game_manager.h"

namespace kunai {

InvariantChecker::InvariantChecker(int readbackFrames) {
    m_invariants.push_back(MakeEnemyCountInvariant());
    m_invariants.push_back(MakeFieldLimitInvariant());
    m_invariants.push_back(MakeWalletInvariant());
    m_invariants.push_back(MakeHudCountersInvariant());
    m_invariants.push_back(MakeInputAliveInvariant());
    m_invariants.push_back(MakePopupAnswerableInvariant());
    m_invariants.push_back(MakeStaleSequencesInvariant());
    m_invariants.push_back(MakeSavedReadbackInvariant(readbackFrames));
    m_invariants.push_back(MakeFlowStallInvariant());
    m_invariants.push_back(MakeMapRewardInvariant());
}

InvariantChecker::~InvariantChecker() = default;

std::optional<BrokenInvariant> InvariantChecker::Check(Game& game) {
    // The order matters: the instance must exist before its load phase is read, and the rules then
    // use the manager without a null test.
    if (!game.started() || !GameManager::IsInstance() ||
        GameManager::instance()->loadPhase() == LoadPhase::Loading)
        return std::nullopt;
    // Every invariant looks at every frame, so that those that remember earlier frames miss none.
    std::optional<BrokenInvariant> first;
    // The call sits in the initializer, so it runs even when a break is already held: if the third
    // and fifth rules fail, both run and the third is returned.
    for (const std::unique_ptr<Invariant>& invariant : m_invariants)
        if (std::string message = invariant->Check(game); !message.empty() && !first)
            first = BrokenInvariant{invariant->name(), std::move(message)};
    return first;
}

// Keeps the same rule objects, so taken map rewards stay remembered.
void InvariantChecker::Restarted() {
    for (const std::unique_ptr<Invariant>& invariant : m_invariants)
        invariant->Restarted();
}

std::vector<std::string> InvariantChecker::Names() const {
    std::vector<std::string> names;
    for (const std::unique_ptr<Invariant>& invariant : m_invariants)
        names.emplace_back(invariant->name());
    return names;
}

}  // namespace kunai
