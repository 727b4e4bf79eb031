#pragma once

#include <functional>

#include "game/core/enums.h"

namespace kunai {

// The one answer a paying offer takes: the plain take, or a rewarded video. While the offer's video
// loads or plays, and after the offer has been answered, every further tap on either answer does
// nothing, so that nothing is paid twice and a chain that follows the answer runs once.
class OfferAnswer {
  public:
    // A new offer is on screen. An offer still waiting for its video keeps waiting: the video answers
    // the offer that is shown when it returns.
    void Renew();
    // The plain answer: true when this tap is the offer's answer.
    bool Take();
    // The video answer: asks for a video of `type` and hands its result to `onResult`, which answers
    // the offer. False, and nothing asked, when the offer is already answered or waiting, or another
    // video is on its way. With `retry`, a video that pays nothing leaves the offer open again.
    bool Watch(AdsType type, std::function<void(int)> onResult, bool retry = false);

    bool waiting() const { return m_state == State::Waiting; }
    bool answered() const { return m_state == State::Answered; }

  private:
    enum class State { Open, Waiting, Answered };
    State m_state = State::Open;
};

}  // namespace kunai
