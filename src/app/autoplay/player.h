#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/run.h"

namespace kunai {

// Someone who plays a run through its inputs. Each step is one decision and the frames it takes
// (at least one), so that a run is a loop of steps until its time is up or it stops.
class Player {
  public:
    virtual ~Player() = default;
    virtual void Step(Run& run) = 0;
};

// One kind of player the autoplay knows, by the name `--autoplay` takes.
struct Profile {
    const char* name;
    const char* summary;
    std::unique_ptr<Player> (*make)(std::uint64_t seed);
};

const std::vector<Profile>& Profiles();
// None for a name no profile has.
const Profile* FindProfile(const std::string& name);

}  // namespace kunai
