#include "app/autoplay/invariants.h"

#include "app/autoplay/invariant_set.h"
#include "game/core/game_manager.h"

namespace kunai {

InvariantChecker::InvariantChecker(Game& game, int readbackFrames) : m_game(game) {
    m_invariants.push_back(MakeEnemyCountInvariant());
    m_invariants.push_back(MakeFieldLimitInvariant());
    m_invariants.push_back(MakeWalletInvariant());
    m_invariants.push_back(MakeInputAliveInvariant());
    m_invariants.push_back(MakeStaleSequencesInvariant());
    m_invariants.push_back(MakeSavedReadbackInvariant(readbackFrames));
    m_invariants.push_back(MakeFlowStallInvariant());
    m_invariants.push_back(MakePopupAnswerableInvariant());
}

InvariantChecker::~InvariantChecker() = default;

std::optional<BrokenInvariant> InvariantChecker::Check() {
    if (!m_game.started() || m_game.DataBroken() || !GameManager::IsInstance() ||
        GameManager::instance()->loadPhase() == LoadPhase::Loading)
        return std::nullopt;
    // Every invariant looks at every frame, so that those that remember earlier frames miss none.
    std::optional<BrokenInvariant> first;
    for (const std::unique_ptr<Invariant>& invariant : m_invariants)
        if (std::string message = invariant->Check(m_game); !message.empty() && !first)
            first = BrokenInvariant{invariant->name(), std::move(message)};
    return first;
}

std::vector<std::string> InvariantChecker::Names() const {
    std::vector<std::string> names;
    for (const std::unique_ptr<Invariant>& invariant : m_invariants)
        names.emplace_back(invariant->name());
    return names;
}

}  // namespace kunai
