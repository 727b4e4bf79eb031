#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace kunai {

struct BrokenInvariant {
    std::string name;
    std::string message;
};

// One rule the running game keeps in every frame, checked from outside through what a front end can
// read. Some remember what they saw in earlier frames.
class Invariant {
  public:
    virtual ~Invariant() = default;
    virtual const char* name() const = 0;
    // Empty while the rule holds; otherwise what breaks it.
    virtual std::string Check(Game& game) = 0;
    // The game was closed and a new one started on the same save; what a rule remembers of the old
    // game's frames no longer applies, what it remembers of the save still does.
    virtual void Restarted() {}
};

// Every invariant of the game, checked once after each frame; a player from outside (the autoplay, a
// replay, a test) stops at the first one that breaks. Checking changes nothing the game would notice,
// except that the save check flushes the save every `readbackFrames` frames.
class InvariantChecker {
  public:
    static constexpr int kReadbackFrames = 600;

    explicit InvariantChecker(int readbackFrames = kReadbackFrames);
    ~InvariantChecker();
    InvariantChecker(const InvariantChecker&) = delete;
    InvariantChecker& operator=(const InvariantChecker&) = delete;

    // The first broken invariant in checking order, or none. Before the game has loaded nothing is
    // checked.
    std::optional<BrokenInvariant> Check(Game& game);
    void Restarted();
    // The names in checking order.
    std::vector<std::string> Names() const;

  private:
    std::vector<std::unique_ptr<Invariant>> m_invariants;
};

}  // namespace kunai
