#pragma once

#include <vector>

#include "platform/engine/vector2.h"

namespace kunai {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The fingers on the screen as the game reads them once a frame, in canvas units. A front end
// reports downs, moves and ups as they come; a mouse is finger 0, so a press, drag and release of
// its button is one touch. A finger that goes down and up before the game reads it still shows
// one frame as began and the next as ended.
class TouchInput {
  public:
    struct Touch {
        int finger = 0;
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
    };

    void Down(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Up(int finger, Vector2 position);
    void Cancel(int finger);

    const std::vector<Touch>& touches() const { return m_touches; }
    // After the game has read the frame: ended fingers leave, the others stand still.
    void EndFrame();

    // Keys pressed since the last frame. Only a development run reads them.
    bool debugKeys = false;
    void PressKey(char key) { m_keys.push_back(key); }
    std::vector<char> TakeKeys();

  private:
    struct Pending {
        int finger;
        Vector2 position;
        TouchPhase phase;
    };
    Touch* Find(int finger);

    std::vector<Touch> m_touches;
    // An up or cancel that came while its finger still had to be read as began.
    std::vector<Pending> m_pending;
    std::vector<char> m_keys;
};

}  // namespace kunai
