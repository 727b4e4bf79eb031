#pragma once

#include <functional>
#include <string_view>

#include "game/screens/popup_parameters.h"

namespace kunai {

class Widget;

// Replaces the listeners of the button at `path` under `panel`, when the layout has it.
void BindButton(Widget& panel, std::string_view path, std::function<void()> onClick);
void SetWidgetActive(Widget& panel, std::string_view path, bool active);
// Entry `index` of a popup's parameter list, or the type's zero when it is missing or of another type.
int IntParameter(const PopupParameters& parameters, std::size_t index);
bool BoolParameter(const PopupParameters& parameters, std::size_t index);
double DoubleParameter(const PopupParameters& parameters, std::size_t index);

}  // namespace kunai
