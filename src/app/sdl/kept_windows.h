#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/hud/widget.h"

namespace kunai {

// Appends to `key` everything the HUD renderer reads to draw `widget` and its shown subtree: kinds,
// styles, shown flags, alphas, canvas rectangles, texts with their fonts and colours, pictures, tints,
// fills, the pressed and interactable states of buttons and the values of sliders.
void AppendDrawnState(const Widget& widget, std::string& key);

// The faces of opaque popup windows as their last turn left them, each with everything its pixels were
// drawn from. Within a window's opaque face what its turn draws depends on the window's subtree alone,
// so a frame whose window has the same key draws the subtree with the face left out and copies the kept
// face back. Only the windows drawn in the last frame are kept.
class KeptWindows {
  public:
    using Key = std::string;

    // Whether this window's face, at these pixels, was kept from the same key. A window asked about is
    // one drawn in this frame.
    bool Holds(const Widget* window, const Key& key, const SDL_Rect& face);
    // Copies the face's pixels from the frame, drawn from `key`.
    void Keep(const Widget* window, Key key, const SDL_Surface& frame, const SDL_Rect& face);
    // Copies a held window's face back into the frame.
    void CopyTo(const Widget* window, SDL_Surface& frame) const;
    // Ends a frame: windows whose turn did not come in it are let go.
    void EndFrame();
    std::size_t size() const { return m_windows.size(); }

  private:
    struct Kept {
        Key key;
        SDL_Rect face{};
        std::vector<Uint32> pixels;
        bool drawn = true;
    };
    std::unordered_map<const Widget*, Kept> m_windows;
};

}  // namespace kunai
