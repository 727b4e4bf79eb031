#pragma once

#include <ostream>

#include "app/autoplay/player.h"
#include "app/options.h"

namespace kunai {

// `--autoplay PROFILE --kills N`: the run is played by a chain of game processes on one save folder.
// Each but the last is killed with SIGKILL at a frame drawn from the seed, wherever its player is then
// (a finger down, a video, a popup, the load); after a wall-clock time away, also drawn from the seed,
// the next one first checks that the save holds every value the killed one had flushed and that the
// game reads back the wallet, stages, army, upgrades and relics kept under them, then plays on with
// every invariant checked. Each process plays what `--autoplay PROFILE --seed S --data-dir SAVE`
// would on that save until its kill, so a run is the same for the same seed. Exit codes as for
// --autoplay; 3 also when a reopened save lost what was flushed.
int RunWithKills(const Options& options, const Profile& profile, std::ostream& out, std::ostream& err);

}  // namespace kunai
