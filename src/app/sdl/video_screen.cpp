/*
 * Draws a full-screen animated advert with a reward countdown and a close button, and tells
 * whether a point hits that button. The animation follows from the `time` passed in and the
 * countdown from `secondsLeft`. HitsClose looks at the position alone, so whether closing is
 * allowed yet is for the caller to decide.
 */
#include "app/sdl/video_screen.h"

#include <cmath>
#include <string>

#include "app/sdl/canvas_fit.h"
#include "app/sdl/colour.h"
#include "app/sdl/icons.h"
#include "app/sdl/ui_style.h"

namespace kunai {

bool VideoScreen::HitsClose(SDL_FPoint c) {
    // A finger-sized margin round the drawn button.
    constexpr float kMargin = 16;
    // Points exactly on the widened edge count as hits.
    return c.x >= kCloseButton.x - kMargin && c.x <= kCloseButton.x + kCloseButton.w + kMargin &&
           c.y >= kCloseButton.y - kMargin && c.y <= kCloseButton.y + kCloseButton.h + kMargin;
}

void VideoScreen::Draw(Painter& p, TextRenderer& text, double secondsLeft, float time, bool korean) {
    p.FillRect({0, 0, kCanvasWidth, kCanvasHeight}, {8, 8, 14, 255});
    // The "video": a slowly turning sunburst behind a bouncing gift box.
    const SDL_FPoint centre{kCanvasWidth * 0.5f, kCanvasHeight * 0.45f};
    p.FillGradient({0, 280, kCanvasWidth, 600}, {70, 40, 120, 255}, {25, 20, 60, 255});
    // Twelve rays start 30 degrees apart, about 0.524 radians, and are 0.2 wide, so the gaps are
    // wider than the rays.
    for (int k = 0; k < 12; ++k) {
        const float a0 = time * 0.4f + k * 6.2832f / 12, a1 = a0 + 0.2f;
        p.Triangle(centre, {centre.x + std::cos(a0) * 600, centre.y + std::sin(a0) * 600},
                   {centre.x + std::cos(a1) * 600, centre.y + std::sin(a1) * 600}, {255, 255, 255, 22});
    }
    // The absolute sine makes the box rebound from the ground instead of swinging below it. The
    // height runs from 0 to 40, and the shadow's half-width shrinks from 110 to 70 as the box
    // rises.
    const float bounce = std::fabs(std::sin(time * 3)) * 40;
    DrawIcon(p, "box", {centre.x, centre.y - bounce}, 220, {196, 120, 60, 255}, {255, 210, 80, 255});
    p.FillEllipse({centre.x, centre.y + 130}, 110 - bounce, 18, {0, 0, 0, 120}, {0, 0, 0, 0});

    TextStyle style;
    style.size = 34;
    style.outline = 3;
    // Rounded up, so 0.2 seconds left still reads 1 and the reward text waits until the time is
    // fully over.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    const std::string countdown = seconds > 0 ? (korean ? "보상까지 " + std::to_string(seconds) + "초"
                                                        : "Reward in " + std::to_string(seconds) + " s")
                                              : (korean ? "보상 획득!" : "Reward earned!");
    ui_style::Panel(p, {40, 48, 300, 60}, {40, 30, 66, 230}, 30);
    // The anchor is the panel's centre, 40 + 300 / 2 and 48 + 60 / 2; the limit of 280 leaves 10
    // units on either side.
    text.DrawFitted(countdown, {190, 78}, style, 280);
    style.size = 26;
    style.colour = {200, 200, 215, 255};
    text.DrawFitted(korean ? "광고 영상" : "Sponsored video", {360, 1180}, style, 600);

    // Drawn as enabled throughout; grey turning to red is what shows that the countdown is over.
    ui_style::Button(p, kCloseButton,
                     seconds > 0 ? SDL_Color{120, 120, 135, 255} : SDL_Color{226, 75, 75, 255}, false, true,
                     kCloseButton.w * 0.5f);
    // Slightly above the middle, because the button's face is shorter than its rectangle by the
    // raised edge below it.
    DrawIcon(p, "cross", {kCloseButton.x + kCloseButton.w * 0.5f, kCloseButton.y + kCloseButton.h * 0.45f},
             40, {255, 255, 255, 255}, {255, 255, 255, 255});
}

}  // namespace kunai
