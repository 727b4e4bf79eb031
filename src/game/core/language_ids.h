#pragma once

#include <array>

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
}  // namespace LanguageId

inline constexpr std::array kUsedLanguageIds{
    LanguageId::WaveStart,          LanguageId::BossWaveStart, LanguageId::BossEscaped,
    LanguageId::OfflineDescription, LanguageId::HireLevelUp,   LanguageId::NinjaNew,
    LanguageId::SkillNew,           LanguageId::NinjaTrash,    LanguageId::NinjaMaxCountAdd,
    LanguageId::AutoMerge,          LanguageId::Notification,
};

}  // namespace kunai
