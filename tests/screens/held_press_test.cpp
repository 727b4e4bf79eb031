#include <functional>

#include "game/screens/popup_relic.h"
#include "platform/engine/hud/list_container.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

// A finger held on a button of an open list popup while the game saves, refreshes and closes
// things under it. Run under AddressSanitizer this also proves that nothing freed is touched: the
// world, and with it the HUD, is torn down at the end of every case.
class HeldPressTest : public ScreensFixture {
  protected:
    Vector2 CentreOf(const std::string& path) {
        Widget* widget = hud().Find(path);
        EXPECT_NE(widget, nullptr) << path;
        if (!widget)
            return {};
        const HudRect rect = widget->canvasRect();
        return rect.min + rect.size * 0.5f;
    }
    // The finger slides a little and lets go; nothing is held afterwards.
    void SlideAndRelease(Vector2 at) {
        hud().PointerMove(at + Vector2{3, 3});
        hud().PointerUp(at + Vector2{3, 3});
        EXPECT_EQ(hud().pressedButton(), nullptr);
        Tick();
        world.reset();
    }
    // Saves as every kill reward does: the wallet changes and the open lists refresh.
    void SaveRepeatedly() {
        for (int i = 0; i < 5; ++i) {
            user().AddGold(1);
            Tick(10);
        }
    }
};

struct HeldCase {
    const char* what;
    std::function<void(UIManager&)> open;
    const char* held;
    // What happens while the finger is down; returns whether the held button is still there to click.
    std::function<bool()> meanwhile;
};

TEST_F(HeldPressTest, APressHeldOverAListPopupSurvivesItsRefreshesAndEndsCancelledWhenItCloses) {
    const auto saves = [this] {
        SaveRepeatedly();
        return true;
    };
    const auto closes = [this](const char* close) {
        return [this, close] {
            EXPECT_TRUE(hud().Press(close)) << close;
            Tick(5);
            return false;
        };
    };
    const auto relics = [](UIManager& ui) { ui.SetPopup(UIPopup::Relic); };
    const auto upgrades = [](UIManager& ui) { ui.SetPopup(UIPopup::Enhance); };
    const auto shop = [](UIManager& ui) { ui.Shop_OnClick(); };
    const auto map = [](UIManager& ui) { ui.World_OnClick(); };
    const auto field = [](UIManager&) {};
    const HeldCase cases[] = {
        {"a skill button of the HUD list while saves refresh the HUD", field, "itemSkill/2/statusReady/Ready",
         saves},
        {"a relic row while saves refresh the list", relics, "Popup_Relic/tr_Have/1", saves},
        {"a relic row while the popup closes", relics, "Popup_Relic/tr_Have/1",
         closes("Popup_Relic/buttonClose")},
        {"an upgrade row while saves refresh it", upgrades, "Popup_Upgrade/itemList/0/upgradeButton", saves},
        {"the population row while saves refresh it", upgrades, "Popup_Upgrade/Item_MaxInfo/upgradeButton",
         saves},
        {"an upgrade row while the popup closes", upgrades, "Popup_Upgrade/itemList/0/upgradeButton",
         closes("Popup_Upgrade/buttonClose")},
        {"a shop entry while its cool-downs count", shop, "Popup_Shop/itemList/1/Buy",
         [this] {
             RunFor(2.5f);
             return true;
         }},
        {"a shop entry while the popup closes", shop, "Popup_Shop/itemList/1/Buy",
         closes("Popup_Shop/buttonClose")},
        {"a stage of the map while its offline gold refreshes", map, "Popup_World/stage/1/Stage",
         [this] {
             RunFor(21);
             return true;
         }},
        {"a stage of the map while the popup closes", map, "Popup_World/stage/1/Stage",
         closes("Popup_World/buttonClose")},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        // The screens come up without the game's load: the loading cover is lifted here, and the
        // boss alert of the entry chain closes by itself.
        ui().SetStageLoading(false, 0);
        RunFor(5);
        ASSERT_FALSE(PopupShown(UIPopup::BossAlert));
        user().SetOpenStage(2);
        user().AddGold(500);
        user().AddDiamond(500);
        // A relic that can be levelled: every save refreshes the open relic list.
        user().SaveRelicPiece(RelicDef::NearAttackUp, 2);
        user().SaveRelicPiece(RelicDef::MeteorSkillAttackUp, 2);
        c.open(ui());
        Tick();
        Button* held = hud().Find<Button>(c.held);
        ASSERT_NE(held, nullptr);
        int clicks = 0;
        held->AddListener([&clicks] { ++clicks; });
        const Vector2 at = CentreOf(c.held);
        hud().PointerDown(at);
        ASSERT_EQ(hud().pressedButton(), held);

        const bool stillThere = c.meanwhile();
        hud().PointerMove(at + Vector2{3, 3});
        EXPECT_EQ(hud().pressedButton() == held && held->pressed(), stillThere);
        hud().PointerUp(at + Vector2{3, 3});
        EXPECT_EQ(clicks, stillThere ? 1 : 0);
        EXPECT_EQ(hud().pressedButton(), nullptr);
        Tick();
        world.reset();
    }
}

// A popup that goes while the finger is down, by the back key or by its own timer: the press ends
// with no click, neither on the popup's button nor on the control that shows once it has gone.
TEST_F(HeldPressTest, APopupClosedUnderAHeldFingerByTheBackKeyOrItsTimerClicksNothing) {
    int hires = 0;
    const auto hireClicks = [this, &hires] {
        hud().Find<Button>("hireButton")->AddListener([&hires] { ++hires; });
        return CentreOf("hireButton");
    };

    SCOPED_TRACE("the back key closes the relic list under a finger on a row");
    Start();
    ui().SetStageLoading(false, 0);
    RunFor(5);
    user().SaveRelicPiece(RelicDef::NearAttackUp, 2);
    ui().SetPopup(UIPopup::Relic);
    Tick();
    Button* row = hud().Find<Button>("Popup_Relic/tr_Have/1");
    ASSERT_NE(row, nullptr);
    int rowClicks = 0;
    row->AddListener([&rowClicks] { ++rowClicks; });
    const Vector2 at = CentreOf("Popup_Relic/tr_Have/1");
    hud().PointerDown(at);
    ASSERT_EQ(hud().pressedButton(), row);
    EXPECT_TRUE(ui().Back());
    Tick(5);
    EXPECT_FALSE(PopupShown(UIPopup::Relic));
    SlideAndRelease(at);
    EXPECT_EQ(rowClicks, 0);

    SCOPED_TRACE("the boss alert closes by itself under a finger held over the hire button");
    Start();
    ui().SetStageLoading(false, 0);
    for (int frame = 0; frame < 5 * 60 && !PopupShown(UIPopup::BossAlert); ++frame)
        Tick();
    ASSERT_TRUE(PopupShown(UIPopup::BossAlert));
    const Vector2 hire = hireClicks();
    hud().PointerDown(hire);
    EXPECT_EQ(hud().pressedButton(), nullptr) << "the alert's dim takes the press";
    RunFor(5);
    ASSERT_FALSE(PopupShown(UIPopup::BossAlert));
    SlideAndRelease(hire);
    EXPECT_EQ(hires, 0);
}

TEST_F(HeldPressTest, SavesWhileTheRelicListIsOpenKeepItsItemsAndItsScroll) {
    Start();
    user().SaveRelicPiece(RelicDef::NearAttackUp, 2);
    ui().SetPopup(UIPopup::Relic);
    Popup_Relic& relics = static_cast<Popup_Relic&>(*ui().popup(UIPopup::Relic));
    auto& list = *hud().Find<ListContainer>("Popup_Relic/tr_Have");
    list.size.y = list.itemSize.y;  // room for one row, so the list can scroll
    list.SetScrollOffset(list.maxScrollOffset());
    const float scrolled = list.scrollOffset();
    ASSERT_GT(scrolled, 0);
    Widget* first = &list.item(0);
    hud().Find<Button>("Popup_Relic/tr_Have/0")->Click();

    user().AddGold(500);  // the relic becomes affordable: the save refreshes the list
    Tick();
    EXPECT_TRUE(relics.IsUpgrade()) << "the refresh showed the new wallet";
    EXPECT_EQ(&list.item(0), first) << "the items are updated in place";
    EXPECT_EQ(list.scrollOffset(), scrolled);
    EXPECT_EQ(relics.selectIndex(), 1);
}

}  // namespace
}  // namespace kunai
