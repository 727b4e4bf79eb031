/*
 * Owns the game for the window front end: checks the save folder, builds the game, ticks it and
 * gathers what a frame shows. A tick may end in a save import, which tears the game down and calls
 * StartGame again, so pointers into the game do not outlive a Tick. Recording, the fixed clock and
 * the demo theme are variations on that path. A failure sets the error text, after which running()
 * is false and ticking does nothing.
 */
#include "app/sdl/game_session.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/autoplay_main.h"
#include "app/save_transfer.h"
#include "app/sdl/demo/demo_scene.h"
#include "app/sdl/demo/sample_hud.h"
#include "app/sdl/mixer_audio.h"
#include "app/sdl/scene_gather.h"
#include "app/sdl/stage_look.h"
#include "app/sdl/video_screen.h"
#include "game/core/language_ids.h"
#include "game/hud/popup_table.h"
#include "game/hud/ui_manager.h"
#include "game/save/save_file.h"
#include "platform/engine/log.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/wall_ticks.h"

namespace kunai {

// Tests by doing: creates the folder and writes a small probe file, which finds a read-only folder
// as well as a missing one. An empty result means success.
std::string CheckSaveFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "The save folder " + folder.string() + " cannot be created: " + error.message();
    const std::filesystem::path probe = folder / ".kunai_write_test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the bytes out of the stream's buffer, so a failed write shows here and
        // not at the unchecked close.
        if (!out || !(out << "ok") || !out.flush())
            return "The save folder " + folder.string() + " cannot be written.";
    }
    // The stream was closed by the end of its block, before the removal; a failed removal is not
    // reported.
    std::filesystem::remove(probe, error);
    return {};
}

GameSession::GameSession(const Options& options) : m_options(options), m_demoTheme(options.demoTheme) {
    m_error = CheckSaveFolder(options.dataDir);
    if (!m_error.empty()) {
        Log::Error(m_error);
        return;
    }
    StartGame();
}

// Runs at construction and again after an import, so it must cope with members left from the game
// before.
void GameSession::StartGame() {
    const Options& options = m_options;
    GameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.assetDir = options.assetDir;
    gameOptions.dataDir = options.dataDir;
    gameOptions.ads = options.ads;
    gameOptions.device = MakeSystemDevice(options.language, !options.offline);
    if (options.fixedClock) {
        m_frameClock = std::make_unique<FrameClock>(AddSeconds(AutoplayClockStart(), options.clockOffset));
        // The system device made above is still needed here: it supplies the language for the
        // device that replaces it.
        gameOptions.device = m_frameClock->MakeDevice(gameOptions.device->SystemLanguage(), !options.offline);
    } else {
        gameOptions.device->ShiftClock(options.clockOffset);
    }
    gameOptions.dev = options.dev;
    gameOptions.importsSaves = true;
    // A screenshot is silent; a window plays the sounds when the machine has an audio device.
    if (!options.screenshotPath)
        gameOptions.audio = OpenAudioOrSilence(options.assetDir / "Sound");
    // Once a tape has been written, a game started by an import is not recorded, which would
    // overwrite the tape at the same path.
    if (options.recordPath && !m_recordingEnded) {
        // The tape's clock takes over from the frame clock: it too moves only with the frames.
        m_recording = StartRecording(options, gameOptions, "window");
        m_frameClock.reset();
    }
    m_game = std::make_unique<Game>(std::move(gameOptions));
    if (m_recording)
        m_recording->recorder->Follow(*m_game);
    else if (m_frameClock)
        m_game->SetInputObserver(m_frameClock.get());
    // The failed game is kept, but running() turns false, so ticks, input and content pass it by.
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
    EndRecording();
    m_game.reset();
}

// Quits while the observer is still attached, so that it can hear of it, then detaches it before
// the recorder goes. The tape is written last, once the game can add nothing more. Calling it
// again is harmless to the tape, as m_recording is empty by then.
void GameSession::EndRecording() {
    if (m_game) {
        if (m_game->started())
            m_game->Quit();
        m_game->SetInputObserver(nullptr);
    }
    if (!m_recording)
        return;
    WriteTapeFile(m_recording->tape, *m_options.recordPath, std::cerr);
    m_recording.reset();
    m_recordingEnded = true;
}

void GameSession::ShowDemoHud() {
    Hud& hud = m_game->world().hud();
    // The stage flow under the demo may cover the field or reset texts: keep the samples up.
    FillSampleHud(hud, m_korean);
    AnimateSampleHud(hud, GameSeconds());
    Widget* panel = hud.Find(PopupClassName(UIPopup::Enhance));
    if (!m_demoPopupPending || !panel)
        return;
    // Cleared first so that the popup opens once; after that the player can close it without the
    // next refresh bringing it back.
    m_demoPopupPending = false;
    if (UIManager::IsInstance())
        UIManager::instance()->SetPopup(UIPopup::Enhance);
    else
        panel->SetActive(true);
    FillSampleUpgradeList(hud, m_korean);
}

float GameSession::GameSeconds() const {
    return running() ? static_cast<float>(m_game->GameTime()) : 0;
}

void GameSession::Tick(float scaledDelta, float realDelta) {
    if (!running())
        return;
    m_game->Tick(scaledDelta, realDelta);
    // Taken after the game's own tick has returned, because a good import destroys the game.
    if (const std::optional<std::filesystem::path> file = m_game->TakeImportRequest())
        ImportSaveFile(*file);
    Refresh();
}

// A recorded game advances in equal steps of 1/60 s, whatever the frame rate, and carries the
// remainder over. A frame of 0.04 s gives two steps and leaves about 0.0067 s for the next; a
// frame of 0.01 s may give none.
void GameSession::Advance(float realDelta) {
    if (!m_recording) {
        Tick(realDelta, realDelta);
        return;
    }
    constexpr float kStep = 1.0f / 60;
    m_stepCarry += realDelta;
    for (; m_stepCarry >= kStep; m_stepCarry -= kStep)
        Tick(kStep, kStep);
}

void GameSession::SetPaused(bool paused) {
    if (!running())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (paused) {
        m_pausedAt = now;
        m_game->SetPaused(true);
        return;
    }
    // While recording, the clock moves with the ticks alone, so the wall time spent paused has to
    // be added by hand, before play resumes.
    if (m_recording)
        m_game->ShiftClock(std::chrono::duration<double>(now - m_pausedAt).count());
    m_game->SetPaused(false);
}

// The file is checked while the game plays on; only a good one ends this game for one on the
// imported save.
void GameSession::ImportSaveFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const save_file::ReadResult read = save_file::Read(text.str());
    // An empty text means the file is good: it was read, and its values passed the check.
    std::string problem = read.values ? CheckSaveValues(*read.values, m_options.assetDir) : read.problem;
    if (!problem.empty()) {
        m_game->ShowSettingsMessage(LanguageId::ImportFailed, problem);
        return;
    }
    EndRecording();
    // The old game has to be gone before the import touches its data folder, and before StartGame
    // replaces the frame clock it reads.
    m_game.reset();
    const TransferResult result = ImportSave(m_options.dataDir, file, m_options.assetDir);
    (result.ok ? Log::Info : Log::Error)(result.message);
    // Runs whether or not the import succeeded, since the old game no longer exists.
    StartGame();
}

void GameSession::Refresh() {
    if (!running())
        return;
    if (m_demoTheme)
        ShowDemoHud();
}

FrameContent GameSession::Content() {
    FrameContent content;
    content.error = m_error;
    if (!running())
        return content;
    content.time = GameSeconds();
    World& world = m_game->world();
    if (m_demoTheme) {
        // The frame content points at m_field, so the scene is rebuilt in place at each call and
        // has to outlive the drawing.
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
    // The field is seen through the game's own camera, the one its drags are aimed with, so that a
    // window plays exactly as the headless game and its replays do; until the game has made it, while
    // it loads, there is no field to see. The demo has no game camera and brings its own.
    content.camera = m_demoTheme ? &BattlefieldCamera(world) : world.scene().MainCamera();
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
    // Acts on release, not on press; other events are still swallowed, so nothing under the video
    // reacts.
    if (kind == PointerEvent::Kind::Up && VideoScreen::HitsClose(canvas))
        m_game->CloseVideo();
    return true;
}

}  // namespace kunai
