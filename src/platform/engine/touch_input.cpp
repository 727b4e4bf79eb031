/*
 * Turns finger events into one phase per finger for each frame. Down, Move, Up and Cancel edit a
 * list with one entry per finger, and EndFrame steps it on once the frame has been read. An ending
 * that would overwrite Began waits in m_pending until then.
 */
#include "platform/engine/touch_input.h"

#include <algorithm>
#include <utility>

namespace kunai {

TouchInput::Touch* TouchInput::Find(int finger) {
    for (Touch& touch : m_touches)
        if (touch.finger == finger)
            return &touch;
    return nullptr;
}

void TouchInput::Down(int finger, Vector2 position) {
    // A repeated down restarts the entry already there, so a finger never has two.
    if (Touch* touch = Find(finger)) {
        touch->position = position;
        touch->phase = TouchPhase::Began;
        return;
    }
    m_touches.push_back({finger, position, TouchPhase::Began});
}

void TouchInput::Move(int finger, Vector2 position) {
    Touch* touch = Find(finger);
    if (!touch)
        return;
    touch->position = position;
    // Began outlasts a move, so a press dragged in its first frame still reads as Began, at the
    // new position.
    if (touch->phase == TouchPhase::Stationary)
        touch->phase = TouchPhase::Moved;
}

void TouchInput::Up(int finger, Vector2 position) {
    Touch* touch = Find(finger);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        m_pending.push_back({finger, position, TouchPhase::Ended});
        return;
    }
    touch->position = position;
    touch->phase = TouchPhase::Ended;
}

void TouchInput::Cancel(int finger) {
    Touch* touch = Find(finger);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        m_pending.push_back({finger, touch->position, TouchPhase::Canceled});
        return;
    }
    touch->phase = TouchPhase::Canceled;
}

void TouchInput::EndFrame() {
    std::erase_if(m_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : m_touches)
        touch.phase = TouchPhase::Stationary;
    // Must follow the reset to Stationary, which would wipe out the ending; the next EndFrame
    // erases the touch.
    for (const Pending& pending : std::exchange(m_pending, {}))
        if (Touch* touch = Find(pending.finger)) {
            touch->position = pending.position;
            touch->phase = pending.phase;
        }
}

std::vector<char> TouchInput::TakeKeys() {
    return std::exchange(m_keys, {});
}

}  // namespace kunai
