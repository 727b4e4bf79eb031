#pragma once

#include "game/screens/offer_answer.h"
#include "game/screens/popup.h"

namespace kunai {

class Text;

// The offer of a spell of automatic merging for a rewarded video.
class Popup_AutoMerge : public Popup {
  public:
    explicit Popup_AutoMerge(Widget& panel);

    void OnCreate() override;
    // Takes no parameters.
    void OpenPopup(const PopupParameters&) override {
        m_answer.Renew();
        Open();
    }
    void Open();
    void Auto_OnClick();

  private:
    Text* m_descText = nullptr;
    Text* m_autoTimeText = nullptr;
    OfferAnswer m_answer;
};

}  // namespace kunai
