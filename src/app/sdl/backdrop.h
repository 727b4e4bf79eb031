#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/sdl/painter.h"

namespace kunai {

// One pass over the steps that draw the battlefield's backdrop (sky, scenery, ground, props). Each step
// is still (the same at every moment for one stage, camera and canvas) or moving; the pass draws,
// skips or measures it by its mode. Every pass makes the same steps in the same order.
class BackdropPass {
  public:
    enum class Mode {
        All,            // every step in order: the backdrop as it is
        Still,          // the still steps, the pixels of each noted
        MeasureMoving,  // the moving steps measured, nothing drawn
        Moving,         // the moving steps
    };
    struct Noted {
        int step;
        SDL_Rect pixels;
    };

    BackdropPass(Painter& painter, Mode mode) : m_painter(painter), m_mode(mode) {}

    template <class Draw>
    void Still(Draw draw) {
        Step(false, draw);
    }
    template <class Draw>
    void Moving(Draw draw) {
        Step(true, draw);
    }
    // The steps whose pixels this pass noted, by their number in the pass.
    const std::vector<Noted>& noted() const { return m_noted; }

  private:
    template <class Draw>
    void Step(bool moving, Draw& draw) {
        const int step = m_steps++;
        const bool runs = m_mode == Mode::All || (m_mode == Mode::Still ? !moving : moving);
        if (!runs)
            return;
        if (m_mode == Mode::All || m_mode == Mode::Moving) {
            draw();
            return;
        }
        m_painter.StartBounds(m_mode == Mode::MeasureMoving);
        draw();
        m_noted.push_back({step, m_painter.TakeBounds()});
    }

    Painter& m_painter;
    Mode m_mode;
    int m_steps = 0;
    std::vector<Noted> m_noted;
};

// The still steps of the backdrop drawn once over a cleared frame and kept with the pixels of each
// step, for every frame of the same stage, camera, field and canvas. A frame copies them and draws the
// moving steps over them, which gives the pixels of drawing every step in order as long as no moving
// step touches the pixels of a still step after it.
class KeptBackdrop {
  public:
    // Everything the still steps read, as bytes: the stage's look, the field, the camera, the canvas fit,
    // the clip and the frame's size.
    using Key = std::string;

    bool Holds(const Key& key) const { return m_kept && key == m_key; }
    // Keeps the frame as drawn so far, with the still steps' pixels.
    void Keep(Key key, const SDL_Surface& frame, std::vector<BackdropPass::Noted> still);
    // Copies the kept frame, less the pixels of `leftOut` (which something opaque will cover).
    void CopyTo(SDL_Surface& frame, const std::vector<SDL_Rect>& leftOut) const;
    // Whether the moving steps at these pixels leave every later still step's pixels alone.
    bool ClearOfLaterStill(const std::vector<BackdropPass::Noted>& moving) const;

  private:
    bool m_kept = false;
    Key m_key;
    int m_width = 0;
    int m_height = 0;
    std::vector<Uint32> m_pixels;
    std::vector<BackdropPass::Noted> m_still;
};

}  // namespace kunai
