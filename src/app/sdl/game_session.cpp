#include "app/sdl/game_session.h"

#include <filesystem>
#include <fstream>

#include "app/autoplay/autoplay.h"
#include "app/sdl/demo/demo_scene.h"
#include "app/sdl/demo/sample_hud.h"
#include "app/sdl/scene_gather.h"
#include "app/sdl/stage_look.h"
#include "app/sdl/video_screen.h"
#include "game/hud/popup_table.h"
#include "game/hud/ui_manager.h"
#include "platform/engine/log.h"
#include "platform/services/local_ad_network.h"

namespace kunai {

std::string CheckSaveFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "The save folder " + folder.string() + " cannot be created: " + error.message();
    const std::filesystem::path probe = folder / ".kunai_write_test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << "ok") || !out.flush())
            return "The save folder " + folder.string() + " cannot be written.";
    }
    std::filesystem::remove(probe, error);
    return {};
}

GameSession::GameSession(const Options& options) : m_demoTheme(options.demoTheme) {
    m_error = CheckSaveFolder(options.dataDir);
    if (!m_error.empty()) {
        Log::Error(m_error);
        return;
    }
    GameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.assetDir = options.assetDir;
    gameOptions.dataDir = options.dataDir;
    gameOptions.ads = options.ads;
    gameOptions.device = MakeSystemDevice(options.language, !options.offline);
    if (options.fixedClock) {
        m_frameClock = std::make_unique<FrameClock>(
            AutoplayClockStart() + static_cast<WallTicks>(options.clockOffset * kTicksPerSecond));
        gameOptions.device = m_frameClock->MakeDevice(gameOptions.device->SystemLanguage(), !options.offline);
    } else {
        gameOptions.device->ShiftClock(options.clockOffset);
    }
    gameOptions.dev = options.dev;
    m_game = std::make_unique<Game>(std::move(gameOptions));
    if (m_frameClock)
        m_game->SetInputObserver(m_frameClock.get());
    if (!m_game->started()) {
        m_error = m_game->startError();
        return;
    }
    m_korean = m_game->world().device().SystemLanguage() == "ko";
    m_demoPopupPending = m_demoTheme && options.popup;
    m_assetDir = options.assetDir;
    m_effects = std::make_unique<EffectLibrary>(m_assetDir);
}

GameSession::~GameSession() {
    if (m_game)
        m_game->Quit();
    m_game.reset();
}

void GameSession::ShowDemoHud() {
    Hud& hud = m_game->world().hud();
    // The stage flow under the demo may cover the field or reset texts: keep the samples up.
    FillSampleHud(hud, m_korean);
    AnimateSampleHud(hud, GameSeconds());
    Widget* panel = hud.Find(PopupClassName(UIPopup::Enhance));
    if (!m_demoPopupPending || !panel)
        return;
    m_demoPopupPending = false;
    if (UIManager::IsInstance())
        UIManager::instance()->SetPopup(UIPopup::Enhance);
    else
        panel->SetActive(true);
    FillSampleUpgradeList(hud, m_korean);
}

float GameSession::GameSeconds() const {
    return running() ? static_cast<float>(m_game->Snapshot().gameTime) : 0;
}

void GameSession::Tick(float scaledDelta, float realDelta) {
    if (!running())
        return;
    m_game->Tick(scaledDelta, realDelta);
    Refresh();
}

void GameSession::Refresh() {
    if (!running())
        return;
    if (m_demoTheme)
        ShowDemoHud();
    // Broken tables leave the game without its data: show why rather than an empty field.
    if (m_game->DataBroken()) {
        const std::vector<std::string> errors = m_game->DataErrors();
        m_error = "The game data did not load. " + errors.front();
        if (errors.size() > 1)
            m_error += " (and " + std::to_string(errors.size() - 1) + " more)";
    }
}

FrameContent GameSession::Content() {
    FrameContent content;
    content.error = m_error;
    if (!running())
        return content;
    content.time = GameSeconds();
    World& world = m_game->world();
    if (m_demoTheme) {
        m_field = DemoField(*m_demoTheme, content.time);
    } else {
        m_field.figures.clear();
        m_field.projectiles.clear();
        m_field.effects.clear();
        m_field.hudFigures.clear();
        m_field.hudEffects.clear();
        GatherStage(m_field, m_assetDir, m_stagePath);
        GatherFigures(world, *m_effects, m_field);
    }
    content.camera = &BattlefieldCamera(world);
    content.field = &m_field;
    content.hud = &world.hud();
    content.korean = m_korean;
    if (const LocalAdNetwork* ads = VideoNetwork(); ads && ads->IsVideoShowing())
        content.videoSecondsLeft = ads->VideoSecondsLeft();
    return content;
}

LocalAdNetwork* GameSession::VideoNetwork() {
    return running() ? m_game->world().scene().FindComponent<LocalAdNetwork>() : nullptr;
}

bool GameSession::VideoPointer(PointerEvent::Kind kind, SDL_FPoint canvas) {
    LocalAdNetwork* ads = VideoNetwork();
    if (!ads || !ads->IsVideoShowing())
        return false;
    if (kind == PointerEvent::Kind::Up && VideoScreen::HitsClose(canvas))
        m_game->CloseVideo();
    return true;
}

}  // namespace kunai
