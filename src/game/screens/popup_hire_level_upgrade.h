#pragma once

#include "game/screens/model_preview.h"
#include "game/screens/popup.h"

namespace kunai {

class SceneObject;
struct UpgradeData;

// The hire-level popup: the level the next hires would have, a preview of that ninja and its price.
class Popup_HireLevelUpgrade : public Popup {
  public:
    explicit Popup_HireLevelUpgrade(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Open();
    void Buy_OnClick();
    void Ads_OnClick();

    // The ninja shown, or none.
    SceneObject* preview() const;

  private:
    // The row the popup sells: the hire ladder's row one above the current hire level.
    static const UpgradeData* OfferedRow();
    void ShowPreview(int ninjaLevel);

    Button& buy;
    Button& AdsBuy;
    ModelPreview m_preview;
};

}  // namespace kunai
