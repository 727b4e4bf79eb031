/*
 * Reduces mouse and touch events to a single stream of pointer steps in canvas units. A press
 * claims the pointer for the mouse button or for one finger, and until its release presses from
 * the other source are refused. Moves and releases count only for the holder, so each Up follows a
 * Down that was reported. Wheel steps stand apart and neither need nor change that state.
 */
#include "app/sdl/pointer_input.h"

namespace kunai {

std::optional<PointerEvent> PointerInput::Translate(const SDL_Event& event, const CanvasFit& fit,
                                                    int windowWidth, int windowHeight) {
    auto mouseAt = [&](int x, int y) { return fit.ToCanvas({static_cast<float>(x), static_cast<float>(y)}); };
    // SDL gives touch positions as fractions of the window, so they are scaled to window size
    // first: 0.5 across an 800 wide window is 400. Mouse positions already come in window
    // coordinates.
    auto fingerAt = [&](float x, float y) {
        return fit.ToCanvas({x * static_cast<float>(windowWidth), y * static_cast<float>(windowHeight)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                m_mouseDown || m_finger)
                return std::nullopt;
            m_mouseDown = true;
            m_last = mouseAt(event.button.x, event.button.y);
            return PointerEvent{PointerEvent::Kind::Down, m_last};
        case SDL_MOUSEMOTION:
            // Hovering without the button held gives no Move.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown)
                return std::nullopt;
            m_last = mouseAt(event.motion.x, event.motion.y);
            return PointerEvent{PointerEvent::Kind::Move, m_last};
        case SDL_MOUSEBUTTONUP:
            // A release whose press was refused, for instance because a finger was down, is
            // dropped as well.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !m_mouseDown)
                return std::nullopt;
            m_mouseDown = false;
            m_last = mouseAt(event.button.x, event.button.y);
            return PointerEvent{PointerEvent::Kind::Up, m_last};
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            return PointerEvent{PointerEvent::Kind::Wheel, mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                                event.wheel.preciseY};
        case SDL_FINGERDOWN:
            // A second finger is ignored while the first is held, rather than taking over.
            if (m_finger || m_mouseDown)
                return std::nullopt;
            m_finger = event.tfinger.fingerId;
            m_last = fingerAt(event.tfinger.x, event.tfinger.y);
            return PointerEvent{PointerEvent::Kind::Down, m_last};
        case SDL_FINGERMOTION:
            // An empty `m_finger` is unequal to any id, so this one test drops both other fingers
            // and motion with no finger tracked.
            if (m_finger != event.tfinger.fingerId)
                return std::nullopt;
            m_last = fingerAt(event.tfinger.x, event.tfinger.y);
            return PointerEvent{PointerEvent::Kind::Move, m_last};
        case SDL_FINGERUP:
            if (m_finger != event.tfinger.fingerId)
                return std::nullopt;
            // Only the release of the tracked finger frees the pointer for the next press.
            m_finger.reset();
            m_last = fingerAt(event.tfinger.x, event.tfinger.y);
            return PointerEvent{PointerEvent::Kind::Up, m_last};
        default:
            return std::nullopt;
    }
}

}  // namespace kunai
