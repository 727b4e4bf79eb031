/*
 * Helpers that let popups bind buttons, switch widgets and read parameters without checking first,
 * because a missing widget is ignored and a missing parameter reads as zero or false.
 */
#include "game/screens/popup_wiring.h"

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/widget.h"

namespace kunai {
namespace {

template <class T>
T Parameter(const PopupParameters& parameters, std::size_t index) {
    if (index >= parameters.size())
        return T{};
    // The stored type must match exactly, as nothing is converted: an int32 entry holding 5 reads
    // as 0 through DoubleParameter.
    const T* value = std::get_if<T>(&parameters[index]);
    return value ? *value : T{};
}

}  // namespace

void BindButton(Widget& panel, std::string_view path, std::function<void()> onClick) {
    Button* button = panel.Find<Button>(path);
    if (!button)
        return;
    // Earlier listeners are dropped, so the button runs only the latest action.
    button->RemoveAllListeners();
    button->AddListener(std::move(onClick));
}

void SetWidgetActive(Widget& panel, std::string_view path, bool active) {
    if (Widget* widget = panel.Find(path))
        widget->SetActive(active);
}

int IntParameter(const PopupParameters& parameters, std::size_t index) {
    return Parameter<std::int32_t>(parameters, index);
}

bool BoolParameter(const PopupParameters& parameters, std::size_t index) {
    return Parameter<bool>(parameters, index);
}

double DoubleParameter(const PopupParameters& parameters, std::size_t index) {
    return Parameter<double>(parameters, index);
}

}  // namespace kunai
