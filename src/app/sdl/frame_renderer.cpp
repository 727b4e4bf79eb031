/*
 * Composes a frame from back to front: battlefield, HUD, then the reward video, or the error
 * screen in place of them all. Drawing is in canvas units, which the fit set for each frame maps
 * to pixels, inside a clip of the whole canvas. Popup windows that will hide the field are marked
 * before the field is drawn, so the order of steps in Render matters.
 */
#include "app/sdl/frame_renderer.h"

#include <sstream>
#include <vector>

#include "app/sdl/icons.h"
#include "app/sdl/ui_style.h"
#include "app/sdl/video_screen.h"

namespace kunai {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetDir)
    : m_painter(renderer),
      m_text(m_painter),
      m_sprites(assetDir),
      m_field(m_painter, m_text),
      m_hud(m_painter, m_text, m_sprites) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::Render(const FrameContent& content, int width, int height) {
    SDL_Renderer* renderer = m_painter.renderer();
    const auto clear = [renderer] {
        SDL_SetRenderDrawColor(renderer, 18, 14, 28, 255);
        SDL_RenderClear(renderer);
    };
    // The battlefield fills the whole frame itself, from a cleared one or from its kept backdrop.
    const bool field = content.error.empty() && content.camera && content.field;
    if (!field)
        clear();
    m_painter.SetFit(CanvasFit::ForWindow(width, height));
    m_painter.PushClip({0, 0, kCanvasWidth, kCanvasHeight});
    // Needs the fit and the clip set just above, which shape the marked pixels, and has to precede
    // the field, which the marks let the painter leave out.
    if (m_reuse && content.error.empty() && content.hud)
        m_hud.MarkOccluders(*content.hud);
    if (!content.error.empty()) {
        DrawError(content.error);
    } else {
        if (field)
            m_field.Draw(*content.camera, *content.field, content.time, clear);
        if (content.hud)
            m_hud.Draw(*content.hud, content.field);
        if (content.videoSecondsLeft)
            VideoScreen::Draw(m_painter, m_text, *content.videoSecondsLeft, content.time, content.korean);
    }
    m_painter.PopClip();
    m_text.EndFrame();
}

void FrameRenderer::DrawError(const std::string& message) {
    m_painter.FillGradient({0, 0, kCanvasWidth, kCanvasHeight}, {60, 40, 90, 255}, {25, 18, 40, 255});
    const SDL_FRect panel{50, 380, 620, 440};
    ui_style::Panel(m_painter, panel, ui_style::kPanel, 30);
    ui_style::AlertDot(m_painter, {360, 470}, 46);
    TextStyle title;
    title.size = 40;
    title.colour = {200, 60, 60, 255};
    m_text.Draw("The game cannot start", {360, 560}, title);

    // Word-wrapped to the panel, at most as many lines as fit.
    TextStyle body;
    body.size = 26;
    body.bold = false;
    body.colour = {60, 45, 80, 255};
    std::istringstream words(message);
    // Starts with one empty line so that back() is valid from the first word on; a word too wide
    // for the panel still gets a line of its own.
    std::vector<std::string> lines(1);
    for (std::string word; words >> word;) {
        const std::string candidate = lines.back().empty() ? word : lines.back() + " " + word;
        if (!lines.back().empty() && m_text.Measure(candidate, body) > panel.w - 80)
            lines.push_back(word);
        else
            lines.back() = candidate;
    }
    float y = 630;
    for (const std::string& line : lines) {
        // The panel ends at 380 + 440 = 820, so 780 is the lowest y allowed: lines go at 630, 668,
        // 706 and 744, and the rest are dropped.
        if (y > panel.y + panel.h - 40)
            break;
        m_text.DrawFitted(line, {360, y}, body, panel.w - 60);
        y += 38;
    }
}

}  // namespace kunai
