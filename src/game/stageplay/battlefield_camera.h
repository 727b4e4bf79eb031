#pragma once

namespace kunai {

// Makes sure the battlefield has its main camera, looking down on the field from the player's side,
// and a ground on layer "Stage" that drags follow; both are made once.
void EnsureBattlefieldCamera();

}  // namespace kunai
