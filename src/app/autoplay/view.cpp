/*
 * Answers questions about the screen from two sources: a snapshot taken when the View is built,
 * and the live HUD, looked up by widget path. Before the game has started, the widget queries give
 * an empty or false answer instead of touching the world. A View kept across a tick therefore
 * mixes the old snapshot with new widgets, so build a fresh one for each moment.
 */
#include "app/autoplay/view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/hud/tap_point.h"
#include "platform/services/local_ad_network.h"

namespace kunai {

View::View(Game& game) : m_game(game), m_state(game.Snapshot({.texts = false, .buttons = false})) {}

const std::vector<std::string>& View::buttons() const {
    // Filled on the first call and kept for the life of the View, even when the list is empty.
    if (!m_buttons)
        m_buttons = m_game.started() ? TappableButtons(m_game.world().hud()) : std::vector<std::string>{};
    return *m_buttons;
}

bool View::Listed(const std::string& path) const {
    // A list already built answers by itself; otherwise one button is tested alone, which avoids
    // walking the whole HUD.
    if (m_buttons)
        return std::find(m_buttons->begin(), m_buttons->end(), path) != m_buttons->end();
    if (!m_game.started())
        return false;
    Hud& hud = m_game.world().hud();
    Button* button = hud.Find<Button>(path);
    return button && button->activeInHierarchy() && button->interactable && TapPoint(hud, *button);
}

std::vector<std::string> View::ListedUnder(const std::string& prefix, const std::string& suffix) const {
    std::vector<std::string> found;
    if (!m_game.started())
        return found;
    // The widget the prefix names, without the slash that ends it.
    const std::string under = prefix.ends_with('/') ? prefix.substr(0, prefix.size() - 1) : prefix;
    Hud& hud = m_game.world().hud();
    // The paths are still matched against the full prefix: "A/" looks up the widget "A" but keeps
    // only paths that go on below it.
    if (Widget* widget = hud.Find(under))
        for (std::string& path : TappableButtons(hud, *widget))
            if (path.starts_with(prefix) && path.ends_with(suffix))
                found.push_back(std::move(path));
    return found;
}

std::string View::TopPopup() const {
    if (!m_game.started())
        return {};
    // Popups draw over the HUD and the newest over the rest: the last shown panel, when a finger
    // reaches any of its buttons.
    Hud& hud = m_game.world().hud();
    Canvas& canvas = hud.canvas();
    // Counts down from the last child; the test comes before the decrement, so the unsigned index
    // ends cleanly at 0.
    for (std::size_t i = canvas.childCount(); i-- > 0;) {
        Widget& panel = canvas.child(i);
        if (panel.activeSelf() && panel.name().starts_with("Popup_"))
            return TappableButtons(hud, panel).empty() ? std::string() : panel.name();
    }
    return {};
}

bool View::PopupOpen(const std::string& name) const {
    return std::find(m_state.popups.begin(), m_state.popups.end(), name) != m_state.popups.end();
}

bool View::Shown(const std::string& path) const {
    if (!m_game.started())
        return false;
    const Widget* widget = m_game.world().hud().Find(path);
    return widget && widget->activeInHierarchy();
}

std::string View::Text(const std::string& path) const {
    if (!m_game.started())
        return {};
    // The type needs its namespace because inside the class the name Text means this method.
    const kunai::Text* text = m_game.world().hud().Find<kunai::Text>(path);
    return text ? text->text : std::string();
}

std::string View::Sprite(const std::string& path) const {
    if (!m_game.started())
        return {};
    const Image* image = m_game.world().hud().Find<Image>(path);
    return image ? image->sprite : std::string();
}

bool View::Affords(const std::string& priceText, const std::string& currencyIcon) const {
    const std::optional<double> price = ShownAmount(Text(priceText));
    // An icon that names neither currency, or a missing image, counts as not affordable.
    const std::string icon = Sprite(currencyIcon);
    if (!price)
        return false;
    // The screens draw diamonds as a diamond or as a gem.
    if (icon.find("diamond") != std::string::npos || icon.find("gem") != std::string::npos)
        return *price <= m_state.diamond;
    return icon.find("gold") != std::string::npos && *price <= m_state.gold;
}

std::optional<Vector2> View::Centre(const std::string& path) const {
    if (!Shown(path))
        return std::nullopt;
    // Shown has just found this widget, so the second Find needs no null check.
    const HudRect rect = m_game.world().hud().Find(path)->canvasRect();
    return rect.min + rect.size * 0.5f;
}

int View::ItemCount(const std::string& path) const {
    if (!Shown(path))
        return 0;
    const ListContainer* list = m_game.world().hud().Find<ListContainer>(path);
    return list ? static_cast<int>(list->itemCount()) : 0;
}

bool View::VideoShowing() const {
    if (!m_game.started())
        return false;
    const LocalAdNetwork* ads = m_game.world().scene().FindComponent<LocalAdNetwork>();
    return ads && ads->IsVideoShowing();
}

std::optional<double> ShownAmount(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c != ',')
            digits += c;
    double scale = 1;
    if (!digits.empty() && digits.back() >= 'a' && digits.back() <= 'z') {
        // One closing letter stands for a power of a thousand: "a" is 10^3 and "b" 10^6, so
        // "1.15a" gives 1150.
        scale = std::pow(10.0, 3.0 * (digits.back() - 'a' + 1));
        digits.pop_back();
    }
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The whole text must be used up: "12,345" gives 12345, while "Max" loses its "x" as a suffix
    // and fails on "Ma".
    if (digits.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value * scale;
}

}  // namespace kunai
