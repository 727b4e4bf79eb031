/*
 * Guards an offer with a three-state flag: an answer is accepted only in Open, and leaving that
 * state at once blocks further taps.
 */
#include "game/screens/offer_answer.h"

#include "game/ads/ad_manager.h"

namespace kunai {

void OfferAnswer::Renew() {
    if (m_state != State::Waiting)
        m_state = State::Open;
}

bool OfferAnswer::Take() {
    if (m_state != State::Open)
        return false;
    m_state = State::Answered;
    return true;
}

bool OfferAnswer::Watch(AdsType type, std::function<void(int)> onResult, bool retry) {
    if (m_state != State::Open)
        return false;
    // Set before the request, because the callback may run inside it; set afterwards, it would
    // overwrite the answer and leave the offer waiting.
    m_state = State::Waiting;
    // Without network, or in the ad test mode, the result comes before the request returns.
    const bool asked = AdManager::instance()->RequestRewardVideo(
        type, [this, onResult = std::move(onResult), retry](int result) {
            m_state = retry && result != kAdRewarded ? State::Open : State::Answered;
            if (onResult)
                onResult(result);
        });
    if (!asked)
        m_state = State::Open;
    return asked;
}

}  // namespace kunai
