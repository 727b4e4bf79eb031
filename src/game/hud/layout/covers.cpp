#include "game/hud/layout/hud_layout.h"
#include "game/hud/layout/layout_builder.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

using namespace layout;

// Above the popups: the stage-loading cover, which blocks every touch until it has opened, and the
// notice that progress cannot be saved.
void BuildCovers(Hud& hud) {
    Canvas& canvas = hud.canvas();
    Image& cover =
        Picture(canvas, "stageLoading", 0, 0, canvas.size.x, canvas.size.y, "Image/UI/loading_cover", true);
    cover.tint = {0.08f, 0.08f, 0.12f, 1};
    cover.style = WidgetStyle::LoadingCover;
    Label(cover, "loadingText", 0, 600, canvas.size.x, 80, 40);
    // Topmost, and no target: the game goes on under it while the save refuses its writes.
    Image& notice = Picture(canvas, "saveNotice", 20, 150, canvas.size.x - 40, 90);
    notice.tint = {0.55f, 0.08f, 0.08f, 0.9f};
    notice.SetActive(false);
    Label(notice, "saveNoticeText", 10, 0, notice.size.x - 20, notice.size.y, 28);
}

}  // namespace kunai
