#pragma once

#include <memory>
#include <vector>

#include "game/core/tables/unit_data.h"
#include "game/game.h"
#include "game/units/weak_ref.h"

namespace kunai {

class EnemyObject;

namespace bench {

inline constexpr float kStep = 1.0f / 60;

// The game as the headless runner plays it (shipped content, an in-memory save, the stage's own waves,
// the HUD and the battlefield camera), with `ninjas` ninjas of the first six levels and `enemies`
// enemies that never fall and never strike back, so the field stays in combat. A coin spray every
// half second stands for the kills a real battle pays; an enemy that leaves (a boss run) is replaced.
class Field {
  public:
    Field(int ninjas, int enemies);
    ~Field();

    void Run(int frames);
    Game& game() { return *m_game; }

  private:
    void TopUp();
    void Spray();

    std::unique_ptr<Game> m_game;
    EnemyData m_enemyRow;
    std::vector<WeakRef<EnemyObject>> m_enemies;
    int m_frame = 0;
};

// The fresh game of `kunai --headless` left alone until its army stands idle: the first stage's boss is
// down and its popup waits for a tap that never comes.
std::unique_ptr<Game> IdleGame();

}  // namespace bench
}  // namespace kunai
