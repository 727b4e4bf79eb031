/*
 * Fills the Skill table with one row for each of the three player skills. The rows are written out
 * as literals in a local array, turned into CSV cells in column order, and the finished table is
 * handed to the content.
 */
#include "data/catalogue.h"
#include "data/content.h"

namespace kunai::content {

void AddSkillTable(Content& content) {
    struct Skill {
        SkillType type;
        int runTime;
        int coolTime;
        int openStage;  // the skills open one after another, in the order of their values
        Text name;
        Text desc;
        int reward;  // diamonds of the new-skill notice
    };
    // The run times of 10 for Rage and Haste equal the level 1 values of their duration ladders in
    // the Upgrade table, so a change to one calls for a look at the other.
    const Skill skills[] = {
        {SkillType::Rage,
         10,
         60,
         2,
         {"분노", "Rage"},
         {"잠시 모든 닌자의 공격력이 두 배가 됩니다.", "For a while every ninja deals double damage."},
         30},
        {SkillType::Acc,
         10,
         90,
         4,
         {"가속", "Haste"},
         {"잠시 모든 닌자가 쉬지 않고 공격합니다.", "For a while every ninja attacks without pause."},
         50},
        {SkillType::Meteor,
         10,
         120,
         7,
         {"운석", "Meteor"},
         {"하늘에서 운석이 떨어져 주변 적에게 피해를 줍니다.",
          "Meteors rain down and hurt the enemies they hit."},
         80},
    };
    CsvTable table({"Skill", "RunTime", "CoolTime", "OpenStage", "Name_KOR", "Name_ENG", "Desc_KOR",
                    "Desc_ENG", "GetReward"});
    // Cells are matched to the header by position alone, so a new column needs its Add at the same
    // place in this chain.
    for (const Skill& skill : skills)
        table.Append(CsvTable::Row()
                         .Add(static_cast<int>(skill.type))
                         .Add(skill.runTime)
                         .Add(skill.coolTime)
                         .Add(skill.openStage)
                         .Add(skill.name.ko)
                         .Add(skill.name.en)
                         .Add(skill.desc.ko)
                         .Add(skill.desc.en)
                         .Add(skill.reward));
    content.AddTable("Skill", table);
}

}  // namespace kunai::content
