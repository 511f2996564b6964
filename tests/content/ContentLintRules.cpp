// The content lint's rules that span the catalogue: ids that rows name, levels of skills, the
// monsters of every dungeon, and what the screens and rules expect the catalogue to offer.

#include <cstdlib>

#include "content/ContentLint.h"
#include "dungeon/RoomEventType.h"
#include "model/EquipConditionType.h"
#include "model/ItemAdditionalEffect.h"
#include "model/ItemType.h"
#include "model/MonsterType.h"
#include "model/Occupation.h"
#include "model/SkillRange.h"
#include "model/SkillType.h"

namespace {

// Relies on the passive kinds being one unbroken run of enumerators. A number outside that run,
// such as 9, counts as active, so checkSkills then holds the skill to the rule for active skills
// as well as reporting its type.
bool isPassive(int type) { return type >= SKILL_TYPE_PASSIVE_ALWAYS && type <= SKILL_TYPE_PASSIVE_KILL; }

// The level at which a dungeon's encounter draw fields its monsters' skills.
int skillLevelForDungeon(int dungeonID) {
    // The result is the exact level checkMonsters looks up in the effect rows, so it has to stay
    // in step with the draw itself. Dungeon 1 and any id not listed, including one added later,
    // get level 1.
    switch (dungeonID) {
        case 2: return 3;
        case 3: return 5;
        case 4: return 8;
        default: return 1;
    }
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Works in two passes that mirror each other. The first goes from each skill to its effect rows
// and reports rows that are missing; the second goes from each row back to its skill and reports
// rows that belong to no skill or lie beyond its levels. A missing row is reported on the skill's
// line, a surplus one on its own line.
void ContentLint::checkSkills() {
    const CSkillList& skills = database_.skillList;
    const CSkillHasEffectList& effects = database_.skillHasEffectList;
    std::set<int> seen;
    // The index serves twice: as the position in the loaded list and as the record number that
    // addAt turns into a line. This holds only while the loaded list has one entry per record, in
    // file order.
    for (std::size_t order = 0; order < skills.size(); ++order) {
        const CSkill& skill = skills[order];
        const std::string label = "skill " + std::to_string(skill.getID()) + " " + quoted(skill.getName());
        // insert() gives false in second when the id was already there, so the first holder of an
        // id passes and each later one is reported.
        if (!seen.insert(skill.getID()).second) {
            addAt("skill", order, label + " repeats an id");
        }
        if (skill.getID() == 10000) {
            addAt("skill", order, "id 10000 marks an empty place in a monster's list and cannot be a skill");
        }
        // The enumerations are compared as plain numbers because the loaded value may lie outside
        // the named ones, and the message has to show the number it found.
        const int job = static_cast<int>(skill.getJob());
        const int type = static_cast<int>(skill.getType());
        const int range = static_cast<int>(skill.getRange());
        if (job < OCCUPATION_NONE || job > OCCUPATION_MEDIC) {
            addAt("skill", order, label + " has class " + std::to_string(job) + ", not 0..4");
        }
        if (type < SKILL_TYPE_ATTACK || type > SKILL_TYPE_PASSIVE_KILL) {
            addAt("skill", order, label + " has type " + std::to_string(type) + ", not 0..5");
        }
        if (range != SKILL_RANGE_SINGLE && range != SKILL_RANGE_ALL) {
            addAt("skill", order, label + " has range " + std::to_string(range) + ", not 0 or 1");
        }
        // A skill without a class may have a single level, while a class skill needs at least
        // three. With a maximum of 2, a skill of class 0 passes but a Fighter's skill is reported
        // as "not 3..10".
        const int minLevel = job == OCCUPATION_NONE ? 1 : 3;
        if (skill.getMaxLevel() < minLevel || skill.getMaxLevel() > 10) {
            addAt("skill", order, label + " has maximum level " + std::to_string(skill.getMaxLevel()) + ", not " +
                                      std::to_string(minLevel) + "..10");
        }
        if (skill.getEffectImageCount() < 0) {
            addAt("skill", order, label + " has a negative effect image count");
        }
        // Runs up to the maximum the skill states, even when that was just reported as out of
        // range: a maximum of 12 asks for twelve rows, and a maximum of 0 asks for none.
        for (int level = 1; level <= skill.getMaxLevel(); ++level) {
            const CSkillHasEffect effect = effects.getEffectBySkillIDandLev(skill.getID(), level);
            // An id of -1 is how the lookups in this file say "not found". The rest of the loop
            // body is skipped then, since the fields of such a result describe no row.
            if (effect.getID() == -1) {
                addAt("skill", order, label + " has no effect row for level " + std::to_string(level));
                continue;
            }
            const bool hasStatus = effect.getStatusID() != -1;
            // Compared with zero rather than tested for being positive, so a negative rate also
            // counts as an effect.
            const bool hasNumbers = effect.getPhysicalAttackRate() != 0 || effect.getMagicAttackRate() != 0 ||
                                    effect.getIncreaseHpRate() != 0 || effect.getIncreaseMpRate() != 0 ||
                                    effect.getDecreaseHpRate() != 0 || effect.getDecreaseMpRate() != 0;
            // A passive skill must grant a status, and numbers alone don't count: a passive row
            // with a physical attack rate of 20 and status -1 is reported. An active skill needs
            // either a status or at least one rate that isn't 0.
            if (isPassive(type) && !hasStatus) {
                addAt("skill", order, label + " is passive but its level " + std::to_string(level) +
                                          " row grants no status");
            } else if (!isPassive(type) && !hasStatus && !hasNumbers) {
                addAt("skill", order, label + " does nothing at level " + std::to_string(level));
            }
        }
    }
    // Keyed by skill and level together, since one skill properly owns several rows. Skill 5 at
    // levels 1 and 2 gives two different keys; a second row for skill 5 at level 2 is a repeat.
    std::set<std::pair<int, int>> rows;
    for (std::size_t order = 0; order < effects.size(); ++order) {
        const CSkillHasEffect& effect = effects[order];
        const CSkill skill = skills.getSkillByID(effect.getSkillID());
        const std::string label = "row for skill " + std::to_string(effect.getSkillID()) + " level " +
                                  std::to_string(effect.getSkillLevel());
        // The level is compared only when the skill was found, because a missing skill has no
        // maximum level to compare with. For a skill with a maximum of 5, a row for level 6 is
        // reported here, and the first pass would not notice it.
        if (skill.getID() == -1) {
            addAt("skillhaseffect", order, label + ": the skill is not in DefaultData/skill.dat");
        } else if (effect.getSkillLevel() < 1 || effect.getSkillLevel() > skill.getMaxLevel()) {
            addAt("skillhaseffect", order, label + " is outside the skill's levels 1.." +
                                               std::to_string(skill.getMaxLevel()));
        }
        // The first pass asks for one row per level and so can't tell that there are two. This
        // test stands apart from the one above, so a row for an unknown skill can also be reported
        // as a repeat.
        if (!rows.insert({effect.getSkillID(), effect.getSkillLevel()}).second) {
            addAt("skillhaseffect", order, label + " repeats an earlier row (only the first is used)");
        }
        if (effect.getStatusID() != -1 && !statusExists(effect.getStatusID())) {
            addAt("skillhaseffect", order, label + " grants status " + std::to_string(effect.getStatusID()) +
                                               ", which is not in DefaultData/status.dat");
        }
        if (effect.getMana() < 0) {
            addAt("skillhaseffect", order, label + " has a negative MP cost");
        }
    }
}

// Checks each row by itself first, then asks for the statuses that have to exist under fixed ids
// and be of the right kind.
void ContentLint::checkStatuses() {
    std::set<int> seen;
    const CStatusList& statuses = database_.statusList;
    for (std::size_t order = 0; order < statuses.size(); ++order) {
        const CStatus& status = statuses[order];
        const std::string label = "status " + std::to_string(status.getID()) + " " + quoted(status.getName());
        if (!seen.insert(status.getID()).second) {
            addAt("status", order, label + " repeats an id");
        }
        if (status.getMaxDuringHour() < 1) {
            addAt("status", order, label + " lasts " + std::to_string(status.getMaxDuringHour()) +
                                       " applications; it would be removed before it does anything");
        }
        if (status.getEffectImageCount() < 0) {
            addAt("status", order, label + " has a negative effect image count");
        }
    }
    // Each entry pairs an id with the kind it must be; role is used only in the text of the
    // finding. To require another fixed status, add an entry here.
    const struct {
        int id;
        bool debuff;
        const char* role;
    } required[] = {{100, true, "poison (the Antidote cures it)"},
                    {1000, false, "the defence of the defend command"},
                    {1001, true, "the stun"}};
    for (const auto& need : required) {
        const CStatus status = statuses.getStatusByID(need.id);
        if (status.getID() == -1) {
            add("status", 0, "status " + std::to_string(need.id) + " (" + need.role + ") is missing");
        } else if (status.isDebuff() != need.debuff) {
            add("status", 0, "status " + std::to_string(need.id) + " (" + need.role + ") must " +
                                 (need.debuff ? "" : "not ") + "be a debuff (type 2)");
        }
    }
}

// Repeated ids are looked for in the raw records, because the loaded list no longer shows them.
// The rules for single items then run on the loaded list, and the equip conditions go back to the
// raw text.
void ContentLint::checkItems() {
    const std::vector<CDataRecord>& records = raw("item");
    std::set<int> seen;
    for (const CDataRecord& record : records) {
        // Ids are compared as numbers, so "7" and "07" count as the same id, while the message
        // shows the text as written.
        if (!seen.insert(std::atoi(record.fields[0].c_str())).second) {
            add("item", record.lineNumber, "item " + record.fields[0] + " repeats an id");
        }
    }
    const CItemList& items = database_.itemList;
    // Equal sizes are the condition for using addAt below: with 40 rows and one id used twice, the
    // items after the merged one would be reported a line off. Returning here also leaves out the
    // equip condition check at the end, until the repeated ids are gone.
    if (items.size() != records.size()) {
        return;  // repeated ids merged: positions no longer match lines
    }
    for (std::size_t order = 0; order < items.size(); ++order) {
        const CItem& item = items[order];
        const std::string label = "item " + std::to_string(item.getID()) + " " + quoted(item.getName());
        const int type = static_cast<int>(item.getItemType());
        const EquipmentData& equipment = item.getEquipmentData();
        if (type < ITEM_TYPE_ETC || type > ITEM_TYPE_EQUIPMENT) {
            addAt("item", order, label + " has type " + std::to_string(type) + ", not 0..2");
        }
        if (item.getCost() <= 0) {
            addAt("item", order, label + " has no price (the shop and the sale price need one)");
        }
        // The slot is tested first and hides the value test, so equipment with part 0 and value 0
        // gives one finding. The other branch works the opposite way: an item of another type must
        // have no part, no class list and no required level.
        if (type == ITEM_TYPE_EQUIPMENT) {
            if (equipment.part < 1 || equipment.part > 11) {
                addAt("item", order, label + " is equipment without a slot (part " + std::to_string(equipment.part) +
                                         ", not 1..11)");
            } else if (equipment.value <= 0) {
                addAt("item", order, label + " is equipment that adds nothing (value " +
                                         std::to_string(equipment.value) + ")");
            }
        } else if (equipment.part != 0 || !equipment.jobs.empty() || equipment.requiredLevel != 0) {
            addAt("item", order, label + " is not equipment but has an equip part or equip conditions");
        }
        if (type == ITEM_TYPE_USE && !item.getIsStack()) {
            addAt("item", order, label + " is a consumable that does not stack (it would fill the bag)");
        }
        // The two rules are independent: the effect must be a known one, and only a consumable may
        // carry it. A piece of equipment with an unknown effect therefore gives two findings.
        const int extra = static_cast<int>(item.getAdditionalEffect());
        if (extra != ITEM_EFFECT_NONE && extra != ITEM_EFFECT_CURE_STATUS && extra != ITEM_EFFECT_RETURN_VILLAGE) {
            addAt("item", order, label + " has additional effect " + std::to_string(extra) + ", not 0, 10001 or 10002");
        }
        if (extra != ITEM_EFFECT_NONE && type != ITEM_TYPE_USE) {
            addAt("item", order, label + " has an additional effect but is not a consumable");
        }
        // An empty class list passes, as the loop has nothing to test. The finding lands on the
        // item's line although the class comes from the condition file, which is why the message
        // names that file.
        for (Occupation job : equipment.jobs) {
            if (job < OCCUPATION_FIGHTER || job > OCCUPATION_MEDIC) {
                addAt("item", order, label + " is limited to class " + std::to_string(static_cast<int>(job)) +
                                         ", not 1..4 (see DefaultData/item_equip_condition.dat)");
            }
        }
        // 0 stands for no level condition, in line with the test above that treats any other value
        // as a condition.
        if (equipment.requiredLevel < 0 || equipment.requiredLevel > 99) {
            addAt("item", order, label + " requires level " + std::to_string(equipment.requiredLevel));
        }
    }
    // Read from the raw text because the game drops a condition of unknown type, so the loaded
    // items hold no trace of it. The record brings its own line number, so no position has to be
    // matched.
    for (const CDataRecord& record : raw("item_equip_condition")) {
        const int type = std::atoi(record.fields[1].c_str());
        if (type != EQUIP_CONDITION_LEVEL && type != EQUIP_CONDITION_JOB) {
            add("item_equip_condition", record.lineNumber,
                "condition type " + record.fields[1] + " is neither 0 (level) nor 1 (class): the game ignores it");
        }
    }
}

// First finds out from the raw rows which levels are set and where, then judges the amounts in the
// loaded table. The map ties the two together, so that a wrong amount can be reported on its row.
void ContentLint::checkExperience() {
    std::map<int, int> lineOfLevel;
    for (const CDataRecord& record : raw("exptable")) {
        const int level = std::atoi(record.fields[0].c_str());
        // emplace() leaves an existing entry alone, so the map keeps the first row of a level. The
        // repeat is reported on its own line, and later findings about that level point to the
        // first row.
        if (!lineOfLevel.emplace(level, record.lineNumber).second) {
            add("exptable", record.lineNumber, "level " + std::to_string(level) + " is set twice");
        }
    }
    // Starts at 0, so level 0 needs a row too, although the amounts are only judged from level 2
    // on.
    for (int level = 0; level <= CExpTable::kMaxLevel; ++level) {
        if (lineOfLevel.count(level) == 0) {
            add("exptable", 0, "level " + std::to_string(level) + " has no row");
        }
    }
    const CExpTable& table = database_.expTable;
    // Levels 0 and 1 may need no experience, and level 2 is the first compared with the one
    // before. Equal amounts pass: 400 followed by 400 is accepted, 400 followed by 350 is
    // reported. An amount of 0 or less gets only the first message.
    for (int level = 2; level <= CExpTable::kMaxLevel; ++level) {
        const int line = lineOfLevel.count(level) ? lineOfLevel[level] : 0;
        if (table.getExpByLevel(level) <= 0) {
            add("exptable", line, "level " + std::to_string(level) + " needs no experience");
        } else if (table.getExpByLevel(level) < table.getExpByLevel(level - 1)) {
            add("exptable", line, "level " + std::to_string(level) + " needs less experience than the level before");
        }
    }
}

// Checks each event from the file by the rules of its type, counting the types on the way, and
// then uses the names and the counts to see whether the required events are there.
void ContentLint::checkRoomEvents() {
    const CRoomEventList& events = database_.roomEventList;
    int counts[5] = {0, 0, 0, 0, 0};
    // Position 0 is the default event the list starts with; file event k is at position k.
    for (std::size_t position = 1; position < events.size(); ++position) {
        const CRoomEvent& event = events[position];
        // Shifts from the list to the file: the event at position 3 is the third record, which is
        // order 2. Passing position to addAt would blame the following line.
        const std::size_t order = position - 1;
        const int type = static_cast<int>(event.getType());
        const std::string label = "event " + quoted(event.getName());
        ++counts[type];
        if (event.getStatusID() != -1 && !statusExists(event.getStatusID())) {
            addAt("roomevent", order, label + " inflicts status " + std::to_string(event.getStatusID()) +
                                          ", which is not in DefaultData/status.dat");
        }
        if (type == ROOM_EVENT_MONSTER && (event.getNormalMonsterCount() < 1 || event.getNormalMonsterCount() > 3)) {
            addAt("roomevent", order, label + " brings " + std::to_string(event.getNormalMonsterCount()) +
                                          " monsters; a fight holds 1..3");
        }
        if (type == ROOM_EVENT_TRAP) {
            // One command with a factor of 0 is enough. Factors 1.5, 1, 1 and 0 pass; 1.5, 1, 1
            // and 0.5 are reported. A negative factor also counts as avoidable, so it gets its own
            // finding and not this one as well.
            bool avoidable = false;
            for (int k = 0; k < 4; ++k) {
                const float rate = event.getRoomCommandRate(k);
                avoidable = avoidable || rate <= 0;
                if (rate < 0) {
                    addAt("roomevent", order, label + " has a negative command factor");
                }
            }
            if (!avoidable) {
                addAt("roomevent", order, label + " cannot be avoided by any room command");
            }
            if (event.getDecreaseHPRate() < 0 || event.getDecreaseHPRate() > 50 || event.getDecreaseMPRate() < 0 ||
                event.getDecreaseMPRate() > 50) {
                addAt("roomevent", order, label + " takes a share of HP or MP outside 0..50 %");
            }
        }
        if (type == ROOM_EVENT_ITEM_BOX && (event.getDropRate() < 0 || event.getDropRate() > 99)) {
            addAt("roomevent", order, label + " has a drop bonus outside 0..99: the box would always be empty");
        }
    }
    // Looks for the exact name together with the trap type. A renamed trap is reported as missing
    // here even though it still counts as a trap in the totals below.
    for (const char* trap : {"Poison Trap", "Spear Trap", "Arrow Trap"}) {
        bool found = false;
        for (const CRoomEvent& event : events) {
            found = found || (event.getName() == trap && event.getType() == ROOM_EVENT_TRAP);
        }
        if (!found) {
            add("roomevent", 0, std::string("the trap ") + quoted(trap) + " (type 2) is missing");
        }
    }
    // Indexed by the number of the event type, so the words must stay in the order of the
    // enumerators. The empty first entry only fills index 0, which the loop doesn't use.
    const char* kinds[] = {"", "monster", "trap", "item box"};
    for (int type = ROOM_EVENT_MONSTER; type <= ROOM_EVENT_ITEM_BOX; ++type) {
        if (counts[type] == 0) {
            add("roomevent", 0, std::string("no ") + kinds[type] + " event: floors would never hold one");
        }
    }
}

void ContentLint::checkDungeons() {
    const CDungeonList& dungeons = database_.dungeonList;
    const CItemList& items = database_.itemList;
    // Gathered before the main loop because a dungeon may open after one that stands further down
    // in the file.
    std::set<int> ids;
    for (const CDungeon& dungeon : dungeons) {
        ids.insert(dungeon.getID());
    }
    int openFromStart = 0;
    std::set<int> seen;
    for (std::size_t order = 0; order < dungeons.size(); ++order) {
        const CDungeon& dungeon = dungeons[order];
        const std::string label = "dungeon " + std::to_string(dungeon.getID()) + " " + quoted(dungeon.getName());
        if (!seen.insert(dungeon.getID()).second) {
            addAt("dungeon", order, label + " repeats an id");
        }
        if (dungeon.getDepth() < 1) {
            addAt("dungeon", order, label + " has no floors");
        }
        const int ahead = dungeon.getAheadDungeonID();
        // -1 means that no other dungeon has to come first. These are counted here and judged
        // after the loop, where none and several are both reported.
        if (ahead == -1) {
            ++openFromStart;
        } else if (ids.count(ahead) == 0) {
            addAt("dungeon", order, label + " opens after dungeon " + std::to_string(ahead) + ", which does not exist");
        } else {
            // Follow the chain back: it must reach a dungeon that is open from the start.
            int steps = 0;
            int current = ahead;
            // The step limit ends the walk when it runs in a circle. With four dungeons in a row,
            // the walk for the last one goes 3, 2, 1 and reaches -1 after three steps, well within
            // the limit. If 2 and 3 open after each other, it never gets to -1, and a dungeon that
            // merely leads into that circle is reported too.
            while (current != -1 && steps <= static_cast<int>(dungeons.size())) {
                current = dungeons.getDungeonByID(current).getAheadDungeonID();
                ++steps;
            }
            if (current != -1) {
                addAt("dungeon", order, label + " sits in a circle of dungeons that can never open");
            }
        }
        if (dungeon.getDropItemList().empty()) {
            addAt("dungeon", order, label + " has no drop rows: its item boxes would always be empty");
        }
        int bosses = 0;
        int normals = 0;
        // Counts links, not different monsters, so the same boss linked twice makes two bosses.
        // Any type other than boss is counted as normal; checkMonsters reports types that are
        // neither.
        for (const CDungeonHasMonster& link : database_.dungeonHasMonsterList) {
            if (link.getDungeonID() == dungeon.getID()) {
                (link.getType() == MONSTER_TYPE_BOSS ? bosses : normals) += 1;
            }
        }
        if (bosses != 1) {
            addAt("dungeon", order, label + " has " + std::to_string(bosses) + " boss links; it needs exactly one");
        }
        if (normals == 0) {
            addAt("dungeon", order, label + " has no normal monster link: encounters could never be drawn");
        }
    }
    if (openFromStart != 1) {
        add("dungeon", 0, std::to_string(openFromStart) + " dungeons are open from the start; exactly one should be");
    }
    // Drop rows: the id of a drop row is its row number from 1.
    for (const CDungeon& dungeon : dungeons) {
        for (const CDropItem& drop : dungeon.getDropItemList()) {
            // The rows are reached dungeon by dungeon, so the loop's own position says nothing
            // about the place in the file. The row number does: drop row 7 is order 6.
            const std::size_t order = static_cast<std::size_t>(drop.getID() - 1);
            if (items.getItemByID(drop.getItemID()).getID() == -1) {
                addAt("dungeonhasdropitem", order, "item " + std::to_string(drop.getItemID()) +
                                                       " is not in DefaultData/item.dat");
            }
            if (drop.getDropRate() <= 0 || drop.getDropRate() > 100) {
                addAt("dungeonhasdropitem", order, "drop rate " + std::to_string(drop.getDropRate()) +
                                                       " is outside 1..100");
            }
        }
    }
}

// Goes through the monsters, then through their links to dungeons, then through the monsters
// again. The last pass needs the set the links have filled, so it must stay at the end.
void ContentLint::checkMonsters() {
    const CMonsterList& monsters = database_.monsterList;
    const CSkillHasEffectList& effects = database_.skillHasEffectList;
    const std::vector<CDataRecord>& records = raw("monster");
    std::set<int> seen;
    for (std::size_t order = 0; order < monsters.size() && order < records.size(); ++order) {
        const CMonster& monster = monsters[order];
        const std::string label = "monster " + std::to_string(monster.getID()) + " " + quoted(monster.getName());
        if (!seen.insert(monster.getID()).second) {
            addAt("monster", order, label + " repeats an id");
        }
        if (monster.getLevel() < 1 || monster.getMHP() < 1 || monster.getExp() < 0 || monster.getGold() < 0) {
            addAt("monster", order, label + " needs a level and HP of at least 1 and no negative rewards");
        }
        // Fields 12 to 16 hold the five skill ids. They are taken from the raw line so that the
        // finding shows the id as written; -1 and 10000 stand for an empty place and pass. A
        // shorter line is read as far as it goes.
        for (std::size_t field = 12; field < 17 && field < records[order].fields.size(); ++field) {
            const int skillID = std::atoi(records[order].fields[field].c_str());
            if (skillID != -1 && skillID != 10000 && database_.skillList.getSkillByID(skillID).getID() == -1) {
                addAt("monster", order, label + " uses skill " + std::to_string(skillID) +
                                            ", which is not in DefaultData/skill.dat");
            }
        }
    }
    const CDungeonHasMonsterList& links = database_.dungeonHasMonsterList;
    std::set<int> linked;
    for (std::size_t order = 0; order < links.size(); ++order) {
        const CDungeonHasMonster& link = links[order];
        const int type = static_cast<int>(link.getType());
        if (database_.dungeonList.getDungeonByID(link.getDungeonID()).getID() == -1) {
            addAt("dungeonhasmonster", order, "dungeon " + std::to_string(link.getDungeonID()) +
                                                  " is not in DefaultData/dungeon.dat");
        }
        if (type != MONSTER_TYPE_NORMAL && type != MONSTER_TYPE_BOSS) {
            addAt("dungeonhasmonster", order, "link type " + std::to_string(type) + " is neither 0 nor 1 (boss)");
        }
        const CMonster monster = monsters.getMonsterByID(link.getMonsterID());
        // Skips the rest because an unknown monster has no skills to test, and its id must not get
        // into the linked set.
        if (monster.getID() == -1) {
            addAt("dungeonhasmonster", order, "monster " + std::to_string(link.getMonsterID()) +
                                                  " is not in DefaultData/monster.dat");
            continue;
        }
        linked.insert(monster.getID());
        // The level depends on the link, not on the monster. One linked to dungeons 1 and 3 has
        // its skills looked up at level 1 and again at level 5, so a skill with rows only up to
        // level 3 is reported on the second link alone.
        const int level = skillLevelForDungeon(link.getDungeonID());
        for (const CSkill& skill : monster.getSkillList()) {
            if (skill.getID() != -1 && skill.getID() != 10000 &&
                effects.getEffectBySkillIDandLev(skill.getID(), level).getID() == -1) {
                addAt("dungeonhasmonster", order, "monster " + quoted(monster.getName()) + " fights here with " +
                                                      quoted(skill.getName()) + " at level " +
                                                      std::to_string(level) + ", which has no effect row");
            }
        }
    }
    for (std::size_t order = 0; order < monsters.size(); ++order) {
        if (linked.count(monsters[order].getID()) == 0) {
            addAt("monster", order, "monster " + quoted(monsters[order].getName()) + " appears in no dungeon");
        }
    }
}

void ContentLint::checkCompanions() {
    const CCharactorList& companions = database_.charactorList;
    for (std::size_t order = 0; order < companions.size(); ++order) {
        const CCharactor& companion = companions[order];
        const std::string label = "companion " + quoted(companion.getName());
        const int job = static_cast<int>(companion.getJob());
        if (job < OCCUPATION_FIGHTER || job > OCCUPATION_MEDIC) {
            addAt("charactor", order, label + " has class " + std::to_string(job) + ", not 1..4");
        }
        if (companion.getLevel() < 1 || companion.getLevel() > 99) {
            addAt("charactor", order, label + " has level " + std::to_string(companion.getLevel()) + ", not 1..99");
        }
        // Base MP may be 0, unlike the price and base HP, which must be above 0.
        if (companion.getCost() <= 0 || companion.getDefaultMHP() <= 0 || companion.getDefaultMMP() < 0) {
            addAt("charactor", order, label + " needs a price and base HP above 0");
        }
    }
}

// Each service is judged alone, and a status it grants must be among the known ones, the same rule
// that skills and room events follow.
void ContentLint::checkHospital() {
    const CHospitalItemList& services = database_.hospitalItemList;
    std::set<int> seen;
    for (std::size_t order = 0; order < services.size(); ++order) {
        const CHospitalItem& service = services[order];
        const std::string label = "service " + quoted(service.getName());
        if (!seen.insert(service.getID()).second) {
            addAt("hospitalItem", order, label + " repeats an id");
        }
        if (service.getStatusID() != -1 && !statusExists(service.getStatusID())) {
            addAt("hospitalItem", order, label + " grants status " + std::to_string(service.getStatusID()) +
                                             ", which is not in DefaultData/status.dat");
        }
        if (service.getCost() <= 0) {
            addAt("hospitalItem", order, label + " has no price");
        }
        // Reported only when all five possible effects are absent. A service that does nothing but
        // revive passes, and so does one that only grants a status. A heal counts only above 0,
        // while any debuff recovery other than 0 counts.
        if (service.getHPHeal() <= 0 && service.getMPHeal() <= 0 && service.getDebufRecovery() == 0 &&
            !service.isRevive() && service.getStatusID() == -1) {
            addAt("hospitalItem", order, label + " does nothing");
        }
    }
}

void ContentLint::checkCatalogueCoverage() {
    // Indexed by class number, so the names must follow the order of the enumerators from 1 to 4.
    // The companion check at the end uses the same array.
    const char* classNames[] = {"", "Fighter", "Archer", "Magician", "Medic"};
    // Shared by all four classes: each passive type has to turn up in some class, not in every
    // one. Skills without a class don't count, as the loop starts at the Fighter.
    std::set<int> passiveTypes;
    for (int job = OCCUPATION_FIGHTER; job <= OCCUPATION_MEDIC; ++job) {
        int count = 0;
        int rangeAll = 0;
        int attacks = 0;
        int supports = 0;
        for (const CSkill& skill : database_.skillList) {
            if (static_cast<int>(skill.getJob()) != job) {
                continue;
            }
            ++count;
            // The tallies are independent, so one skill can serve two of them. An attack skill
            // that hits all meets both the attack and the range-all need, and the class then lacks
            // only a support skill.
            rangeAll += skill.getRange() == SKILL_RANGE_ALL ? 1 : 0;
            attacks += skill.getType() == SKILL_TYPE_ATTACK ? 1 : 0;
            supports += skill.getType() == SKILL_TYPE_SUPPORT ? 1 : 0;
            if (isPassive(static_cast<int>(skill.getType()))) {
                passiveTypes.insert(static_cast<int>(skill.getType()));
            }
        }
        const std::string who = classNames[job];
        if (count < 8) {
            add("skill", 0, who + " has " + std::to_string(count) + " skills; every class needs at least 8");
        }
        if (rangeAll == 0 || attacks == 0 || supports == 0) {
            add("skill", 0, who + " needs an attack skill, a support skill and a range-all skill");
        }
    }
    for (int type = SKILL_TYPE_PASSIVE_ALWAYS; type <= SKILL_TYPE_PASSIVE_KILL; ++type) {
        if (passiveTypes.count(type) == 0) {
            add("skill", 0, "no class has a passive skill of type " + std::to_string(type));
        }
    }
    bool medicHeals = false;
    for (const CSkill& skill : database_.skillList) {
        // Types up to support are the active ones. The name search is case-sensitive, so "Group
        // Heal" counts and "heal" does not. Renaming the skills can therefore bring up this
        // finding with no change to their numbers.
        medicHeals = medicHeals || (skill.getJob() == OCCUPATION_MEDIC && skill.getType() <= SKILL_TYPE_SUPPORT &&
                                    skill.getName().find("Heal") != std::string::npos);
    }
    if (!medicHeals) {
        add("skill", 0, "the Medic has no active skill whose name contains \"Heal\"");
    }
    bool monsterHeals = false;
    for (const CMonster& monster : database_.monsterList) {
        monsterHeals = monsterHeals || monster.getSkillList().hasHealSkill();
    }
    if (!monsterHeals) {
        add("monster", 0, "no monster has a heal skill (an active skill whose name contains \"Heal\")");
    }

    // Each entry below gives only its text and leaves found at false. Filling a struct that has a
    // default member value this way needs C++14 or later.
    struct Need {
        const char* what;
        bool found = false;
    };
    // The loop below refers to these entries by number, 0 to 7, so a new need goes at the end or
    // the numbers have to be moved along with it.
    Need needs[] = {{"an HP potion by points"}, {"an HP potion by rate"}, {"an MP potion by points"},
                    {"an MP potion by rate"},   {"a consumable usable on the fallen"},
                    {"a consumable that cures poison (10001)"}, {"a consumable that returns to the village (10002)"},
                    {"a misc item that is only found"}};
    std::set<int> slots;
    for (const CItem& item : database_.itemList) {
        if (item.getItemType() == ITEM_TYPE_USE) {
            // Each flag stays true once set, and one item may meet several needs: a potion that
            // restores both HP and MP by points settles entries 0 and 2.
            needs[0].found = needs[0].found || item.getHealthPoint() > 0;
            needs[1].found = needs[1].found || item.getHealthRate() > 0;
            needs[2].found = needs[2].found || item.getManaPoint() > 0;
            needs[3].found = needs[3].found || item.getManaRate() > 0;
            needs[4].found = needs[4].found || item.getIsUseableToDieTarget();
            needs[5].found = needs[5].found || item.getAdditionalEffect() == ITEM_EFFECT_CURE_STATUS;
            needs[6].found = needs[6].found || item.getAdditionalEffect() == ITEM_EFFECT_RETURN_VILLAGE;
        } else if (item.getItemType() == ITEM_TYPE_ETC) {
            needs[7].found = needs[7].found || item.getIsDropItem();
        } else {
            const int part = item.getEquipmentData().part;
            // Parts 1 to 6 are all weapons and are stored as 1, so a weapon of any kind fills that
            // slot: part 4 goes in as 1, part 9 stays 9. A part outside 1..11 goes in unchanged
            // and matches none of the slots asked for below.
            slots.insert(part >= 1 && part <= 6 ? 1 : part);
        }
    }
    for (const Need& need : needs) {
        if (!need.found) {
            add("item", 0, std::string("the catalogue lacks ") + need.what);
        }
    }
    for (int slot : {1, 7, 8, 9, 10, 11}) {
        if (slots.count(slot) == 0) {
            add("item", 0, "no equipment for equip part " + std::to_string(slot) + (slot == 1 ? " (weapons)" : ""));
        }
    }
    for (int job = OCCUPATION_FIGHTER; job <= OCCUPATION_MEDIC; ++job) {
        // Counted afresh for each class, so a surplus in one can't make up for another: five
        // Fighters and one Medic still leave the Medic reported.
        int count = 0;
        for (const CCharactor& companion : database_.charactorList) {
            count += static_cast<int>(companion.getJob()) == job ? 1 : 0;
        }
        if (count < 2) {
            add("charactor", 0, std::string("the tavern offers ") + std::to_string(count) + " " + classNames[job] +
                                    " companions; it needs at least 2");
        }
    }
}
