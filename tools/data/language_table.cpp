/*
 * Turns one in-source list of Korean and English texts into the "Language" table of a Content.
 * Each entry couples an id with both wordings and a font size, and AddLanguageTable walks the list
 * once, writing one row per entry in list order. Most ids are literal numbers grouped by screen,
 * while the box names take constants from the catalogue that the code building the box table uses
 * too. Nothing is computed or kept between calls, so an edit to a text, a size or an id goes
 * straight into the table.
 */
#include "data/catalogue.h"
#include "data/content.h"

namespace kunai::content {
namespace {

// Font sizes by the kind of widget a text sits in.
constexpr int kBanner = 64;
// Used by the popup titles and the settings heading 1600. Size belongs to the entry, so a word
// shown in two places needs two entries: "Relics" is 1002 at 32 on the button and 1102 at 40 as
// the title.
constexpr int kTitle = 40;
// Button captions take this size wherever they sit: the HUD's 1000 to 1008, the shared popup
// buttons from 1050, and the settings choices 1604 to 1610.
constexpr int kButton = 32;
// Short status words use this size, but so do whole sentences such as the hints 1150 to 1152 and
// the save notices 1500 to 1502, so length alone does not decide between this and kBody.
constexpr int kLabel = 30;
// The smallest of the five sizes, used for explanatory sentences such as the upgrade descriptions
// 1201 to 1213.
constexpr int kBody = 28;

// Plain pointers and ints, so the whole list can be constexpr. The pointers refer to string
// literals, which live as long as the program, so nothing here is owned or freed. The braces in
// kEntries fill the fields by position; ko and en have the same type, so swapping them still
// compiles and puts each wording under the wrong language.
struct Entry {
    // Other data refers to a text by this number, so entries must not be renumbered to make room
    // for a new one: 1204 has to go on describing upgrade kind 4. The numbers need not be
    // continuous; the list goes from 57 to 59.
    int id;
    // Hangul in a plain narrow literal, so the build's source and execution character sets must
    // both be able to hold it, as UTF-8 can.
    const char* ko;
    // Where ko has a {0}, en has one too, so one argument fits both languages. Its place may
    // differ: in 1157 it stands mid-sentence in Korean and last in English. Entries 1605 and 1606
    // repeat one wording in both fields, so each language's name reads the same under either
    // setting.
    const char* en;
    // One size serves both languages. A size that differs by language would need a second field
    // here and a change to the row built in AddLanguageTable.
    int font;
};

// Ids 48 to 59 are the texts the game's rules look up; 1000 and up are the labels of our HUD and popups,
// grouped by screen (docs/texts.md lists them).
constexpr Entry kEntries[] = {
    {48, "웨이브 시작!", "Wave Start!", kBanner},
    {49, "보스 등장!", "Boss Incoming!", kBanner},
    {50, "보스가 도망쳤습니다!", "The boss got away!", kBanner},
    {51, "자리를 비운 동안 닌자들이 모은 보상입니다.", "Your ninjas gathered this while you were away.",
     kBody},
    {52, "고용 레벨을 올리면 더 강한 닌자가 고용됩니다.", "Raise the hire level to hire stronger ninjas.",
     kBody},
    {53, "새로운 닌자를 얻었습니다!", "A new ninja has joined you!", kBody},
    {54, "새로운 스킬이 열렸습니다!", "A new skill is ready to use!", kBody},
    {55, "닌자를 내보냅니다. 계속할까요?", "ninja will leave your army. Are you sure?", kBody},
    {56, "전장에 함께 있을 수 있는 닌자 수를 늘립니다.", "Raise the number of ninjas allowed on the field.",
     kBody},
    {57, "영상을 보면 같은 레벨의 닌자들이 스스로 합체하고 고용도 빨라집니다.",
     "Watch a video and ninjas of the same level merge on their own while hiring speeds up.", kBody},
    {59, "닌자들이 기다리고 있어요! 모아 둔 골드를 받으러 오세요.",
     "Your ninjas are waiting! Come back for the gold they gathered.", kBody},

    // Battlefield HUD.
    {1000, "고용", "Hire", kButton},
    {1001, "강화", "Enhance", kButton},
    {1002, "유물", "Relics", kButton},
    {1003, "고용 레벨", "Hire Level", kButton},
    {1004, "인원 한도", "Limit", kButton},
    {1005, "상점", "Shop", kButton},
    {1006, "지도", "Map", kButton},
    {1007, "무료 상자", "Free Box", kButton},
    {1008, "자동 합체", "Auto Merge", kButton},
    {1009, "Lv {0}", "Lv {0}", kLabel},
    {1010, "스테이지 {0}", "Stage {0}", kLabel},
    {1011, "웨이브", "Wave", kLabel},
    {1012, "보스", "Boss", kLabel},
    {1013, "무료", "Free", kLabel},
    {1014, "오프라인 골드", "Offline Gold", kLabel},
    {1015, "전장이 가득 찼습니다", "The field is full", kLabel},
    {1016, "버리기", "Discard", kLabel},
    {1017, "눌러서 닌자를 고용하세요", "Tap to hire a ninja", kBody},
    {1018, "같은 레벨의 닌자끼리 끌어다 놓아 합체하세요", "Drag a ninja onto one of its level to merge",
     kBody},

    // Buttons shared by the popups.
    {1050, "닫기", "Close", kButton},
    {1051, "확인", "OK", kButton},
    {1052, "취소", "Cancel", kButton},
    {1053, "받기", "Get", kButton},
    {1054, "영상 보고 3배 받기", "Watch Video ×3", kButton},
    {1055, "최대", "Max", kButton},
    {1056, "잠김", "Locked", kButton},
    {1057, "구매", "Buy", kButton},
    {1058, "영상 보기", "Watch Video", kButton},
    {1059, "레벨 업", "Level Up", kButton},
    {1060, "열기", "Open", kButton},
    {1061, "이동", "Go", kButton},

    // Popup titles, at 1100 plus the popup's id.
    {1100, "강화", "Upgrades", kTitle},
    {1101, "상자 열기", "Open Box", kTitle},
    {1102, "유물", "Relics", kTitle},
    {1103, "유물 슬롯 추가", "New Relic Slot", kTitle},
    {1104, "유물 정보", "Relic Info", kTitle},
    {1105, "고용 레벨 업", "Hire Level Up", kTitle},
    {1106, "닌자 인원 증가", "Ninja Limit", kTitle},
    {1107, "닌자 버리기", "Discard Ninja", kTitle},
    {1108, "새로운 닌자", "New Ninja", kTitle},
    {1109, "새로운 스킬", "New Skill", kTitle},
    {1110, "오프라인 보상", "Offline Reward", kTitle},
    {1111, "보스 처치", "Boss Defeated", kTitle},
    {1112, "무료 상자", "Free Box", kTitle},
    {1113, "스테이지 지도", "Stage Map", kTitle},
    {1114, "보스 경보", "Boss Alert", kTitle},
    {1115, "상점", "Shop", kTitle},
    {1116, "자동 합체", "Auto Merge", kTitle},

    // Hints and screen texts.
    {1150, "고용 버튼을 눌러 닌자를 부르세요", "Tap Hire to call a ninja", kLabel},
    {1151, "같은 레벨의 닌자를 끌어다 겹쳐 합체하세요", "Drag a ninja onto an equal one to merge", kLabel},
    {1152, "닌자를 휴지통에 놓으면 내보냅니다", "Drop a ninja on the bin to dismiss it", kLabel},
    {1153, "보스를 제한 시간 안에 처치하세요!", "Defeat the boss before time runs out!", kBody},
    {1154, "처치 보상", "Clear Reward", kLabel},
    {1155, "전투 중", "In Battle", kLabel},
    {1156, "클리어", "Cleared", kLabel},
    {1157, "스테이지 {0}에서 열림", "Opens at stage {0}", kLabel},
    {1158, "다음 무료 상자까지", "Next free box in", kLabel},
    {1159, "사용 중", "Active", kLabel},
    {1160, "재사용 대기", "Cooling Down", kLabel},
    {1161, "조각", "Pieces", kLabel},
    {1162, "현재", "Now", kLabel},
    {1163, "다음", "Next", kLabel},

    // Upgrade descriptions, at 1200 plus the upgrade's kind; the names are in the upgrade table.
    {1201, "고용되는 닌자의 레벨이 올라갑니다.", "Hired ninjas start at a higher level.", kBody},
    {1202, "전장이 가득 차도 고용 게이지를 더 모아 둡니다.",
     "The hire gauge keeps more hires while the field is full.", kBody},
    {1203, "전장에 함께 있을 수 있는 닌자 수가 늘어납니다.", "More ninjas may stand on the field.", kBody},
    {1204, "닌자가 보스에게 주는 피해가 늘어납니다.", "Ninjas deal more damage to bosses.", kBody},
    {1205, "분노 스킬이 더 오래 지속됩니다.", "The Rage skill lasts longer.", kBody},
    {1206, "가속 스킬이 더 오래 지속됩니다.", "The Haste skill lasts longer.", kBody},
    {1207, "닌자의 공격이 두 배 피해를 줄 확률이 올라갑니다.", "Ninja hits deal double damage more often.",
     kBody},
    {1208, "모든 닌자의 공격 속도가 빨라집니다.", "All ninjas attack faster.", kBody},
    {1209, "적을 처치할 때 얻는 골드가 늘어납니다.", "Defeated enemies give more gold.", kBody},
    {1210, "적이 다이아몬드를 떨어뜨릴 확률이 올라갑니다.", "Enemies drop diamonds more often.", kBody},
    {1211, "고용 게이지가 더 빨리 찹니다.", "The hire gauge fills faster.", kBody},
    {1212, "모든 닌자의 공격력이 올라갑니다.", "All ninjas deal more damage.", kBody},
    {1213, "보스를 처치할 시간이 늘어납니다.", "More time to defeat the boss.", kBody},

    // Shop entries and relic rarities.
    {1300, "무료 다이아몬드", "Free Diamonds", kLabel},
    {1301, "무료 골드", "Free Gold", kLabel},
    {1302, "영상을 보고 다이아몬드를 받으세요", "Watch a video for diamonds", kBody},
    {1303, "영상을 보고 골드를 받으세요", "Watch a video for gold", kBody},
    {1310, "일반", "Common", kLabel},
    {1311, "희귀", "Rare", kLabel},
    {1312, "전설", "Legendary", kLabel},

    // Box names, named by the box table's Desc column.
    {kTextDropBox, "전리품 상자", "Loot Box", kLabel},
    {kTextBossBox, "보스 상자", "Boss Box", kLabel},
    {kTextFreeBox, "무료 상자", "Free Box", kLabel},
    {kTextSantaBox, "산타의 선물", "Santa's Gift", kLabel},
    {kTextClearBox, "클리어 보상 상자", "Clear Reward Box", kLabel},

    // The notice shown while progress cannot be saved.
    {1500, "진행 상황을 저장할 수 없습니다: 디스크가 가득 찼습니다",
     "Progress cannot be saved: the disk is full", kLabel},
    {1501, "진행 상황을 저장할 수 없습니다: 저장 폴더가 읽기 전용입니다",
     "Progress cannot be saved: the save folder is read-only", kLabel},
    {1502, "진행 상황을 저장할 수 없습니다: 저장 파일에 쓸 수 없습니다",
     "Progress cannot be saved: the save cannot be written", kLabel},
    // The settings popup.
    {1600, "설정", "Settings", kTitle},
    {1601, "음악", "Music", kLabel},
    {1602, "효과음", "Sound Effects", kLabel},
    {1603, "언어", "Language", kLabel},
    {1604, "기기 설정", "Device", kButton},
    {1605, "한국어", "한국어", kButton},
    {1606, "English", "English", kButton},
    {1607, "켜짐", "On", kButton},
    {1608, "꺼짐", "Off", kButton},
    {1609, "저장 내보내기", "Export Save", kButton},
    {1610, "저장 가져오기", "Import Save", kButton},
    {1611, "버전 {0}", "Version {0}", kBody},
    {1612, "저장을 내보냈습니다: {0}", "Save exported to {0}", kBody},
    {1613, "가져올 파일이 없습니다: {0}", "No file to import: {0}", kBody},
    {1614, "가져오기 실패: {0}", "Import failed: {0}", kBody},
    {1615, "가져온 저장으로 다시 시작합니다.", "Restarting on the imported save.", kBody},
};

}  // namespace

void AddLanguageTable(Content& content) {
    // The names give the cells their meaning by position, so a column added or moved here needs
    // the same change in the chain of Add calls below.
    CsvTable table({"ID", "KOR", "ENG", "KOR_Font", "ENG_Font"});
    // Entries are copied without sorting or a test for repeats, so keeping ids unique, the
    // catalogue's constants included, is up to whoever edits the list. The font goes in twice to
    // fill both font columns: entry 1050 becomes 1050, 닫기, Close, 32, 32.
    for (const Entry& entry : kEntries)
        table.Append(
            CsvTable::Row().Add(entry.id).Add(entry.ko).Add(entry.en).Add(entry.font).Add(entry.font));
    content.AddTable("Language", table);
}

}  // namespace kunai::content
