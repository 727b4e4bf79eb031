#pragma once

#include "game/core/enums.h"
#include "game/units/weak_ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AI;

// What the rules tell the views, posted on the world's event queue and drained within the frame. The
// rules do not know who listens; each view reads what else it needs from the state when it hears.

// A unit's hit points moved (a hit, a stun, a heal): its bar shows the share left.
struct UnitHealthChanged {
    WeakRef<AI> unit;
    float ratio = 0;
};

// A hit took `damage` from a ninja (or an enemy) standing at `position` when it landed.
struct UnitDamaged {
    bool ninja = false;
    float damage = 0;
    Vector3 position;
};

// The unit of this scene object is out of the fight (an enemy fading after its fall, a ninja merged
// into another): what followed it goes.
struct UnitGone {
    ObjectId unit = 0;
};

// A ninja walks to its merge partner.
struct MergeWalkStarted {
    WeakRef<AI> unit;
};

// Every merge walk is over: a pair met, a partner was lost, the player discarded, or the stage changes.
struct MergeWalksEnded {};

struct NinjaCountChanged {};

// The wave's enemies still to beat, of its total.
struct WaveEnemyCountChanged {
    int current = 0;
    int total = 0;
};

// The hire cost or level changed.
struct HireInfoChanged {};

// Gold or diamonds were spent, and the counter shows it at once.
struct WalletChanged {
    ItemType currency = ItemType::Gold;
};

// The record was saved: what the wallet can buy may have changed.
struct UserDataSaved {};

// A merge made a ninja of a level never reached before.
struct NinjaLevelReached {
    int level = 0;
};

// The game has chosen its display language and begins to load the saved stage under the cover.
struct GameLoadStarted {
    int stage = 0;
};

// The saved game is back on the field: every counter and control is drawn anew from the state.
struct GameRestored {};

// The ad banner is hidden: the bottom controls take its room.
struct BannerHidden {};

}  // namespace kunai
