#pragma once

#include <string>
#include <vector>

#include "platform/engine/vector2.h"

namespace kunai {

class Hud;

// A finger's drag on a list that brings one of its items wholly into view: the point of the list it
// drags at and the scroll offset after each frame of the drag (none when the item shows already).
// `error` says why there is no such drag: no shown list by that path, no such item, or the list lies
// under something else there.
struct ListDrag {
    Vector2 at;
    std::vector<float> offsets;
    std::string error;
};

ListDrag PlanListDrag(Hud& hud, const std::string& path, int index);

}  // namespace kunai
