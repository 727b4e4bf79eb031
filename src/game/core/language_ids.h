#pragma once

#include <array>

#include "game/core/enums.h"

namespace kunai {

// The language-table ids the game looks texts up by. kUsedLanguageIds is the one list of them, which
// the data check holds the language table against.
namespace LanguageId {
inline constexpr int WaveStart = 48;
inline constexpr int BossWaveStart = 49;
inline constexpr int BossEscaped = 50;
inline constexpr int OfflineDescription = 51;
inline constexpr int HireLevelUp = 52;
inline constexpr int NinjaNew = 53;
inline constexpr int SkillNew = 54;
inline constexpr int NinjaTrash = 55;
inline constexpr int NinjaMaxCountAdd = 56;
inline constexpr int AutoMerge = 57;
inline constexpr int Notification = 59;

// Fixed labels of the popups: their buttons, and their titles at PopupTitleBase + the popup's id.
inline constexpr int ButtonOk = 1051;
inline constexpr int ButtonCancel = 1052;
inline constexpr int ButtonGet = 1053;
inline constexpr int ButtonGetTripled = 1054;
inline constexpr int ButtonBuy = 1057;
inline constexpr int ButtonWatchVideo = 1058;
inline constexpr int ButtonOpen = 1060;
inline constexpr int LabelMax = 1055;
inline constexpr int LabelLocked = 1056;

// Labels of the battlefield HUD and the screens.
inline constexpr int LabelAutoMerge = 1008;
inline constexpr int LabelStage = 1010;
inline constexpr int LabelWave = 1011;
inline constexpr int LabelBoss = 1012;
inline constexpr int LabelFree = 1013;
inline constexpr int LabelFieldFull = 1015;
inline constexpr int HintHire = 1017;
inline constexpr int HintMerge = 1018;
inline constexpr int LabelClearReward = 1154;
inline constexpr int LabelInBattle = 1155;
inline constexpr int LabelCleared = 1156;
inline constexpr int PopupTitleBase = 1100;

// The settings popup's texts.
inline constexpr int SettingsTitle = 1600;
inline constexpr int LabelMusic = 1601;
inline constexpr int LabelEffects = 1602;
inline constexpr int LabelLanguage = 1603;
inline constexpr int LanguageDevice = 1604;
inline constexpr int LanguageKorean = 1605;
inline constexpr int LanguageEnglish = 1606;
inline constexpr int SoundOn = 1607;
inline constexpr int SoundOff = 1608;
inline constexpr int ButtonExportSave = 1609;
inline constexpr int ButtonImportSave = 1610;
inline constexpr int VersionText = 1611;
inline constexpr int SaveExported = 1612;
inline constexpr int NoFileToImport = 1613;
inline constexpr int ImportFailed = 1614;
inline constexpr int ImportRestarting = 1615;

// What the notice says while progress cannot be saved.
inline constexpr int SaveDiskFull = 1500;
inline constexpr int SaveReadOnly = 1501;
inline constexpr int SaveFailed = 1502;

// The first popups' titles are at PopupTitleBase + id; the settings popup has its own.
inline constexpr int PopupTitle(UIPopup id) {
    return id == UIPopup::Settings ? SettingsTitle : PopupTitleBase + static_cast<int>(id);
}
// Every id above the game shows, for the check that each has a text.
inline constexpr std::array kNamed{
    WaveStart,       BossWaveStart,  BossEscaped,      OfflineDescription, HireLevelUp,      NinjaNew,
    SkillNew,        NinjaTrash,     NinjaMaxCountAdd, AutoMerge,          Notification,     ButtonOk,
    ButtonCancel,    ButtonGet,      ButtonGetTripled, ButtonBuy,          ButtonWatchVideo, ButtonOpen,
    LabelMax,        LabelLocked,    LabelAutoMerge,   LabelStage,         LabelWave,        LabelBoss,
    LabelFree,       LabelFieldFull, HintHire,         HintMerge,          LabelClearReward, LabelInBattle,
    LabelCleared,    LabelMusic,     LabelEffects,     LabelLanguage,      LanguageDevice,   LanguageKorean,
    LanguageEnglish, SoundOn,        SoundOff,         ButtonExportSave,   ButtonImportSave, VersionText,
    SaveExported,    NoFileToImport, ImportFailed,     ImportRestarting,   SaveDiskFull,     SaveReadOnly,
    SaveFailed};
}  // namespace LanguageId

inline constexpr auto kUsedLanguageIds = [] {
    using LanguageId::kNamed;
    std::array<int, kNamed.size() + kUIPopupCount> ids{};
    for (std::size_t i = 0; i < kNamed.size(); ++i)
        ids[i] = kNamed[i];
    for (int popup = 0; popup < kUIPopupCount; ++popup)
        ids[kNamed.size() + popup] = LanguageId::PopupTitle(static_cast<UIPopup>(popup));
    return ids;
}();

}  // namespace kunai
