#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace kunai {

// What a player sees of the game at one moment: the state the console's `state` prints, and the
// screen itself (whether a widget shows, what a text reads). The state leaves out the texts and the
// list of buttons, which cost the most; the buttons a finger can press are found where they are
// looked for, by the same rule the list follows.
class View {
  public:
    explicit View(Game& game);

    const GameSnapshot& state() const { return m_state; }
    // Every button a finger can press, as `buttons` of the state.
    const std::vector<std::string>& buttons() const;
    // Whether the button at `path` is in the list of buttons a finger can press.
    bool Listed(const std::string& path) const;
    // The listed buttons under `prefix` whose path ends with `suffix`, in drawing order.
    std::vector<std::string> ListedUnder(const std::string& prefix, const std::string& suffix = {}) const;
    // The panel of the topmost popup a finger reaches ("Popup_Upgrade"), or empty.
    std::string TopPopup() const;
    bool PopupOpen(const std::string& name) const;
    bool Shown(const std::string& path) const;
    std::string Text(const std::string& path) const;
    // The picture of the image at `path`.
    std::string Sprite(const std::string& path) const;
    // Whether the wallet holds the price a text shows, in the currency its icon shows.
    bool Affords(const std::string& priceText, const std::string& currencyIcon) const;
    // The middle of the widget at `path` on the canvas; none when it does not show.
    std::optional<Vector2> Centre(const std::string& path) const;
    // The items of the list at `path`; 0 when it does not show.
    int ItemCount(const std::string& path) const;
    // The stage is being laid out under the loading cover.
    bool CoverUp() const { return Shown("stageLoading"); }
    // A rewarded video fills the screen.
    bool VideoShowing() const;

  private:
    Game& m_game;
    GameSnapshot m_state;
    mutable std::optional<std::vector<std::string>> m_buttons;
};

// An amount as the HUD shows it ("950", "1.15a", "12,345"); none for anything else ("Max", "").
std::optional<double> ShownAmount(const std::string& text);

}  // namespace kunai
