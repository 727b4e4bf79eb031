#pragma once

#include <string>

namespace kunai {

enum class PointerPhase { Down, Move, Up };

// Told of every input the game takes, in the order it takes them and after it has taken each one, so
// that a recorder sees the whole run from outside: the window, the console and the tests all pass here.
class InputObserver {
  public:
    virtual ~InputObserver() = default;

    // A frame that ran (a paused game's ticks do not run).
    virtual void Ticked(float scaledDelta, float realDelta) = 0;
    virtual void Pointer(PointerPhase phase, float x, float y) = 0;
    virtual void Key(char key) = 0;
    // The back key (Escape in the window).
    virtual void Back() = 0;
    virtual void Paused(bool paused) = 0;
    virtual void ClockShifted(double seconds) = 0;
    // A list scrolled to `offset` by the list under the canvas point (x, y).
    virtual void Scrolled(float x, float y, float offset) = 0;
    // The player closed the rewarded video that was showing.
    virtual void VideoClosed() = 0;
    // A tap by widget path is about to press and release the pointer on that widget.
    virtual void Tapping(const std::string& path) = 0;
    virtual void Quitting() = 0;
};

}  // namespace kunai
