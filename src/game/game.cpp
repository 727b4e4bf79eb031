/*
 * Builds a world from checked data and a save, feeds ticks, pointer, keys and clock shifts into
 * it, and copies its state out as a snapshot. The constructor either fills m_world or leaves it
 * null with m_startError set, and the calls that drive or read the world test m_world first, so
 * they do nothing before a successful start or after Quit. Input is applied to the world first and
 * reported to the observer afterwards. Requests from the settings popup come back through event
 * subscriptions and end in an exported file or a stored import request.
 */
#include "game/game.h"

#include <fstream>

#include "game/core/data_check.h"
#include "game/core/data_manager.h"
#include "game/core/language_ids.h"
#include "game/core/loading_manager.h"
#include "game/core/play_events.h"
#include "game/hud/drawn_body.h"
#include "game/hud/hud_state.h"
#include "game/hud/input_manager.h"
#include "game/hud/language_text.h"
#include "game/hud/save_notice.h"
#include "game/hud/ui_manager.h"
#include "game/save/save_file.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup.h"
#include "game/screens/popup_settings.h"
#include "game/sound/sound_manager.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/item_drop_box.h"
#include "game/stageplay/map_manager.h"
#include "game/timers/time_manager.h"
#include "game/units/ai_manager.h"
#include "game/units/effect_manager.h"
#include "game/units/santa_object.h"
#include "game/units/unit_manager.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_services.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai {

// Both early returns leave m_world null, which is what started() reports. Everything after the
// world is made relies on it: the services and managers are installed in its scene, and the sound
// manager and the settings listeners attach to it.
Game::Game(GameOptions options)
    : m_dataDir(std::move(options.dataDir)), m_importsSaves(options.importsSaves) {
    // Checked before the save is opened: a game that cannot start leaves its save folder as it was.
    m_dataErrors = LoadAndCheckData(options.assetDir).problems;
    if (!m_dataErrors.empty()) {
        m_startError = "the game data did not load: " + m_dataErrors.front();
        // With three problems the message holds the first one followed by " (and 2 more)"; a
        // single problem stands alone. The full list stays in m_dataErrors.
        if (m_dataErrors.size() > 1)
            m_startError += " (and " + std::to_string(m_dataErrors.size() - 1) + " more)";
        return;
    }
    WorldOptions worldOptions;
    worldOptions.seed = options.seed;
    worldOptions.assetDir = std::move(options.assetDir);
    worldOptions.device = std::move(options.device);
    worldOptions.audio = std::move(options.audio);
    // A store handed in wins over the save folder, which is then not opened for the save, though
    // m_dataDir still serves the ad network and exports. With neither, worldOptions.store stays
    // unset.
    if (options.store) {
        worldOptions.store = std::move(options.store);
    } else if (!m_dataDir.empty()) {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(m_dataDir);
        if (!opened.store) {
            m_startError = std::move(opened.error);
            return;
        }
        worldOptions.store = std::move(opened.store);
    }
    m_world = std::make_unique<World>(std::move(worldOptions));
    m_world->touchInput().debugKeys = options.dev;
    // Takes m_dataDir because options.dataDir was already moved into it by the initializer list.
    InstallLocalServices(m_world->scene(), {options.ads, m_dataDir});
    m_sound = std::make_unique<SoundManager>(*m_world);
    ListenToSettings();
    m_world->scene().Create("SaveNotice").AddComponent<SaveNotice>();
    auto& loading = m_world->scene().Create("LoadingManager").AddComponent<LoadingManager>();
    // The managers load, and then update, in this order.
    loading.SetManagers({LoadingManager::LoadOf<UserDataManager>(), LoadingManager::LoadOf<GameManager>(),
                         LoadingManager::LoadOf<InputManager>(), LoadingManager::LoadOf<AIManager>(),
                         LoadingManager::LoadOf<EffectManager>(), LoadingManager::LoadOf<MapManager>(),
                         LoadingManager::LoadOf<UnitManager>(), LoadingManager::LoadOf<UIManager>()});
}

// After an explicit Quit this does nothing, so the observer hears of quitting once.
Game::~Game() {
    Quit();
}

void Game::Tick(float scaledDelta, float realDelta) {
    if (!m_world || m_paused)
        return;
    m_world->frame().Tick(scaledDelta, realDelta);
    // Told after the frame has run, so an observer that looks at the world sees the result of this
    // tick. A tick skipped by pausing is not reported.
    if (m_observer)
        m_observer->Ticked(scaledDelta, realDelta);
}

// The press is reported even when nothing answered it, unlike ScrollList and CloseVideo, which
// report only what took effect.
bool Game::Back() {
    if (!m_world)
        return false;
    const bool answered = AnswerBack();
    if (m_observer)
        m_observer->Back();
    return answered;
}

bool Game::AnswerBack() {
    // A video on screen is above everything: the key ends it as its close button does.
    if (LocalAdNetwork* ads = m_world->scene().FindComponent<LocalAdNetwork>();
        ads && ads->IsVideoShowing()) {
        // Closes the video on the network itself, not through Game::CloseVideo, so the observer
        // gets one Back and no VideoClosed beside it.
        ads->CloseVideo();
        return true;
    }
    return UIManager::IsInstance() && UIManager::instance()->Back();
}

namespace {

// The stage, wallet, units and popups; only once every manager has loaded.
void FillPlay(GameSnapshot& snapshot) {
    const GameManager& game = *GameManager::instance();
    const UserDataManager& user = *UserDataManager::instance();
    const UnitManager& units = *UnitManager::instance();
    snapshot.stage = game.StageNo();
    snapshot.openStage = user.OpenStage();
    snapshot.wave = game.WaveNo();
    snapshot.bossStage = game.BossStage();
    snapshot.waveMax = game.WaveMax();
    snapshot.timeLimit = game.TimeLimitLeft();
    snapshot.gold = user.CurrentGold();
    snapshot.diamond = user.CurrentDiamond();
    snapshot.hireLevel = user.NinjaHireLevel();
    // A unit without a drawn body, such as one behind the camera, gets a default Vector2, so its
    // centre alone does not tell whether it is on screen.
    const auto drawnCentre = [](const AI& unit) {
        const std::optional<DrawnBody> body = DrawnBodyOf(unit);
        return body ? body->centre() : Vector2{};
    };
    units.Ninjas().ForEach([&](const NinjaObject& ninja) {
        const Vector3 p = ninja.CurrentPosition();
        snapshot.ninjas.push_back({ninja.ID(), ninja.LV(), ninja.CurrentState(), ninja.HP(), ninja.MaxHP(),
                                   p.x, p.z, drawnCentre(ninja)});
    });
    units.Enemies().ForEach([&](const EnemyObject& enemy) {
        snapshot.enemies.push_back({enemy.ID(), enemy.LV(), enemy.Boss(), enemy.CurrentState(), enemy.HP(),
                                    enemy.Waiting(), drawnCentre(enemy)});
    });
    snapshot.enemyCount = units.CurrentEnemyCount();
    snapshot.enemyLoadCount = units.CurrentEnemyLoadCount();
    for (const Item_DropBox* box : BoxManager::instance()->Boxes())
        snapshot.boxes.push_back({box->key(), box->boxId(),
                                  World::current()
                                      .hud()
                                      .WorldToCanvas(box->transform().position(), Item_DropBox::kTapHeight)
                                      .value_or(Vector2{})});
    // The runner's body is measured from its position and model size, with size 1 when it has no
    // animator, and is never treated as held.
    if (const SantaObject* santa = units.SantaObject()) {
        const Vector3 p = santa->CurrentPosition();
        const float size = santa->animator() ? santa->animator()->model().look.size : 1.0f;
        const std::optional<DrawnBody> body = DrawnBodyAt(p, size, false);
        snapshot.runner = RunnerSnapshot{santa->CurrentState(), p.x, p.z, body ? body->centre() : Vector2{}};
    }
    snapshot.bossBoxes = user.BossBoxIds();
    for (const RelicInfo& relic : user.Relic())
        snapshot.relics.push_back({relic.Type, relic.level, relic.piece});
    // Runs from 1 through AddBossTime inclusive, so an upgrade kind numbered above AddBossTime
    // would be missing from the snapshot until this bound moves.
    for (int kind = 1; kind <= static_cast<int>(UpgradeDef::AddBossTime); ++kind) {
        const auto type = static_cast<UpgradeDef>(kind);
        snapshot.upgrades[std::string(UpgradeDefName(type))] = user.GetUpgradeItemLevel(type);
    }
}

}  // namespace

double Game::GameTime() const {
    if (!m_world)
        return 0;
    // Until the GameManager exists the world's clock answers instead. Snapshot takes its time from
    // here too, so both give the same value.
    if (const GameManager* game = GameManager::IsInstance() ? GameManager::instance() : nullptr)
        return game->GameTime();
    return m_world->clock().gameTime;
}

GameSnapshot Game::Snapshot(SnapshotScope scope) const {
    GameSnapshot snapshot;
    if (!m_world)
        return snapshot;
    snapshot.gameTime = GameTime();
    if (GameManager* game = GameManager::IsInstance() ? GameManager::instance() : nullptr) {
        snapshot.languageType = game->languageType();
        snapshot.playStage = game->playStage();
        snapshot.loadPhase = game->loadPhase();
        // FillPlay dereferences its managers without checking them, so it must wait for the end of
        // loading. Until then the stage, wallet, units and upgrades keep the snapshot's defaults.
        if (game->loadPhase() != LoadPhase::Loading)
            FillPlay(snapshot);
    }
    // Read outside the GameManager check, so the HUD is reported during loading as well.
    ReadHudState(snapshot, scope.texts, scope.buttons);
    if (const TimeManager* time = TimeManager::IsInstance() ? TimeManager::instance() : nullptr) {
        snapshot.freeBoxRemainTime = time->FreeBoxRemainTime();
        snapshot.freeShopDiaRemainTime = time->FreeShopDiaRemainTime();
        snapshot.freeShopGoldRemainTime = time->FreeShopGoldRemainTime();
        snapshot.autoMergeRemainTime = time->AutoMergeRemainTime();
        snapshot.isAutoMerge = time->IsAutoMerge();
    }
    return snapshot;
}

void Game::PointerDown(float x, float y) {
    if (!m_world)
        return;
    // The HUD gets the pointer before the battlefield's touch input does. Down, Move and Up all
    // use finger 0, which ties them into one touch.
    m_world->hud().PointerDown({x, y});
    m_world->touchInput().Down(0, {x, y});
    if (m_observer)
        m_observer->Pointer(PointerPhase::Down, x, y);
}

void Game::PointerMove(float x, float y) {
    if (!m_world)
        return;
    m_world->hud().PointerMove({x, y});
    m_world->touchInput().Move(0, {x, y});
    if (m_observer)
        m_observer->Pointer(PointerPhase::Move, x, y);
}

void Game::PointerUp(float x, float y) {
    if (!m_world)
        return;
    m_world->hud().PointerUp({x, y});
    m_world->touchInput().Up(0, {x, y});
    if (m_observer)
        m_observer->Pointer(PointerPhase::Up, x, y);
}

void Game::KeyDown(char key) {
    if (!m_world)
        return;
    m_world->touchInput().PressKey(key);
    // Reported whether or not the debug keys are on.
    if (m_observer)
        m_observer->Key(key);
}

void Game::ShiftClock(double seconds) {
    if (!m_world)
        return;
    m_world->device().ShiftClock(seconds);
    if (m_observer)
        m_observer->ClockShifted(seconds);
}

bool Game::ScrollList(float x, float y, float offset) {
    ListContainer* list = m_world ? m_world->hud().ListAt({x, y}) : nullptr;
    if (!list)
        return false;
    list->SetScrollOffset(offset);
    // The observer gets the offset as it was asked for, not one read back from the list.
    if (m_observer)
        m_observer->Scrolled(x, y, offset);
    return true;
}

bool Game::CloseVideo() {
    LocalAdNetwork* ads = m_world ? m_world->scene().FindComponent<LocalAdNetwork>() : nullptr;
    if (!ads || !ads->IsVideoShowing())
        return false;
    ads->CloseVideo();
    if (m_observer)
        m_observer->VideoClosed();
    return true;
}

void Game::Quit() {
    if (!m_world)
        return;
    // The order matters: the quit steps run while the listeners and sound still exist, then those
    // are dropped before the world whose events they listen to. The observer is told last, when
    // started() is already false, so it must not reach for world() or sound().
    m_world->Quit();
    m_subscriptions.clear();
    m_sound.reset();
    m_world.reset();
    if (m_observer)
        m_observer->Quitting();
}

void Game::SetPaused(bool paused) {
    // Kept even without a world. Tick reads this flag, while the steps below tell the audio and
    // the TimeManager.
    m_paused = paused;
    if (!m_world)
        return;
    if (paused)
        m_world->store().Flush();
    m_world->audio().SetBackground(paused);
    if (TimeManager::IsInstance())
        TimeManager::instance()->OnApplicationPause(paused);
    if (m_observer)
        m_observer->Paused(paused);
}

void Game::ListenToSettings() {
    EventQueue& events = m_world->events();
    // The handlers capture this, which stays valid because a Game cannot be copied and Quit clears
    // the subscriptions.
    m_subscriptions.push_back(
        events.Listen<SaveExportRequested>([this](const SaveExportRequested&) { ExportToSaveFolder(); }));
    m_subscriptions.push_back(
        events.Listen<SaveImportRequested>([this](const SaveImportRequested&) { AskForImport(); }));
}

void Game::ShowSettingsMessage(int textId, const std::string& value) {
    if (!m_world || !UIManager::IsInstance())
        return;
    Popup_Settings* settings = UIManager::instance()->ShownPopup<Popup_Settings>(UIPopup::Settings);
    // The first "{0}" is replaced by value: "Saved: {0}" with "a.txt" becomes "Saved: a.txt". A
    // missing text falls back to the bare value, and a text without the mark drops the value.
    std::string text = LanguageText(textId).value_or("{0}");
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    if (settings)
        settings->ShowTransfer(text);
}

void Game::ExportToSaveFolder() {
    // A game without a save folder keeps its save in memory: there is nothing to carry elsewhere.
    if (m_dataDir.empty())
        return ShowSettingsMessage(LanguageId::ImportFailed, "no save folder");
    m_world->store().Flush();
    const std::filesystem::path file = m_dataDir / save_file::kFileName;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // A file that did not open fails at the write. The explicit flush brings out errors that
    // buffering would otherwise hide until the stream closes, after success had been shown.
    if (!(out << save_file::Write(m_world->store().values())) || !out.flush())
        return ShowSettingsMessage(LanguageId::ImportFailed, "cannot write " + file.string());
    ShowSettingsMessage(LanguageId::SaveExported, file.string());
}

void Game::AskForImport() {
    const std::filesystem::path file = m_dataDir / save_file::kFileName;
    // The empty folder is tested first, since the path would then be a bare file name looked up in
    // the working directory.
    if (m_dataDir.empty() || !std::filesystem::exists(file))
        return ShowSettingsMessage(LanguageId::NoFileToImport, file.string());
    if (!m_importsSaves)
        return ShowSettingsMessage(LanguageId::ImportFailed,
                                   "quit, then run kunai --import-save " + file.string());
    // Only noted here; the running game goes on until the front end collects it with
    // TakeImportRequest, which also clears it.
    m_importRequest = file;
    ShowSettingsMessage(LanguageId::ImportRestarting, {});
}

}  // namespace kunai
