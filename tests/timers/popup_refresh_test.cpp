#include "game/core/function.h"
#include "timers/timer_fixture.h"

namespace kunai {
namespace {

using testing_support::TimerFixture;

// The timers keep the popups that show their values up to date while those are open.
class PopupRefreshTest : public TimerFixture {
  protected:
    UIManager& ui() { return *UIManager::instance(); }
};

TEST_F(PopupRefreshTest, TheOpenFreeBoxPopupCountsDownWithTheHud) {
    Start();
    time().SetTime();
    user().SaveFreeBoxTime(true);
    ui().SetPopup(UIPopup::FreeBox);
    RunFor(2);
    const std::string remain = Function::RemainTimeString(time().FreeBoxRemainTime());
    EXPECT_EQ(TextOf("Popup_FreeBox/textTime"), remain);
    EXPECT_EQ(TextOf("freeBoxTime"), remain);
}

}  // namespace
}  // namespace kunai
