#pragma once

#include <vector>

#include "game/core/enums.h"
#include "game/screens/offer_answer.h"
#include "game/screens/popup.h"
#include "game/screens/reward_item.h"

namespace kunai {

// A popup that offers rewards drawn as it opens, in one of two layouts; each layout has a take
// ("Get") and a video ("AdsGet") button. The offer takes one answer: the rewards as drawn, or
// tripled for a rewarded video (nothing when the video pays nothing). Then the popup goes on.
class RewardPopup : public Popup {
  public:
    void Get_OnClick();
    void AdsGet_OnClick();

    const std::vector<RewardItem>& Items() const { return items; }
    bool IsRelicGet() const { return isRelicGet; }

  protected:
    // `video`: the kind of rewarded video that triples the offer.
    RewardPopup(Widget& panel, AdsType video) : Popup(panel), m_video(video) {}

    // Subclasses set their type and back control first, then run this: binds both layouts' buttons.
    void OnCreate() override;
    // A new offer is on screen: no relic drawn yet, and the answer open again.
    void RenewOffer();
    // Shows the drawn items in the layout that fits them.
    void ShowItems();
    // The offer on screen was answered with a video that has not returned yet.
    bool WaitingForVideo() const { return m_answer.waiting(); }

    bool isRelicGet = false;
    std::vector<RewardItem> items;

  private:
    // Runs once the answer's rewards are paid: closes the popup and goes on with its chain.
    virtual void OnAnswered() = 0;
    void Answer(int multiplier);

    AdsType m_video;
    OfferAnswer m_answer;
};

}  // namespace kunai
