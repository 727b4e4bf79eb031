#pragma once

#include <memory>

#include "app/autoplay/invariants.h"

namespace kunai {

// The invariants, one maker each, grouped in files by what they watch.
std::unique_ptr<Invariant> MakeEnemyCountInvariant();
std::unique_ptr<Invariant> MakeFieldLimitInvariant();
std::unique_ptr<Invariant> MakeWalletInvariant();
std::unique_ptr<Invariant> MakeHudCountersInvariant();
std::unique_ptr<Invariant> MakeInputAliveInvariant();
std::unique_ptr<Invariant> MakePopupAnswerableInvariant();
std::unique_ptr<Invariant> MakeStaleSequencesInvariant();
std::unique_ptr<Invariant> MakeSavedReadbackInvariant(int everyFrames);
std::unique_ptr<Invariant> MakeFlowStallInvariant();
std::unique_ptr<Invariant> MakeMapRewardInvariant();

}  // namespace kunai
