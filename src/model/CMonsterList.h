#pragma once

#include "model/CDungeonHasMonsterList.h"
#include "model/CMonster.h"
#include "model/CRecordList.h"

// The monster catalogue, and also the monsters of one combat.
class CMonsterList : public CRecordList<CMonster> {
public:
    void insertMonster(const CMonster& monster);
    // Copy of the first monster with that id, else the default monster (id -1).
    CMonster getMonsterByID(int id) const;
    // The monster at position n (from 0), else end().
    iterator getMonsterByOrder(int n);
    const_iterator getMonsterByOrder(int n) const;
    int getTotalExp() const;
    int getTotalMoney() const;
    // Number of monsters whose HP is exactly 0.
    int getZeroHPMonsterCount() const;
    // Removes the first monster with that id; nothing if absent.
    void removeMonsterByID(int id);

    // The monsters of an ordinary encounter. Reseeds from the clock, then count times draws a
    // link with lrand48() % links.size(), redrawing while it is a boss link, and appends a
    // copy of its monster from the catalogue with the skill level of the link's dungeon.
    // Returns an EMPTY list, and says so on stderr, when links holds no non-boss link (the draw
    // would never end); callers skip the encounter then. The data check keeps the shipped
    // dungeons from doing this.
    static CMonsterList getRandumMonsterList(const CMonsterList& catalogue, const CDungeonHasMonsterList& links,
                                             int count);
    // The same for a boss: draws until a boss link comes up and returns a list of that one
    // monster with type boss. Returns an EMPTY list, and says so on stderr, when links holds no
    // boss link.
    static CMonsterList getBossMonster(const CMonsterList& catalogue, const CDungeonHasMonsterList& links);

    // Skill level of a monster drawn for a dungeon: 1 → 1, 2 → 3, 3 → 5, 4 → 8; other
    // dungeons 0 (meaning: leave the skills at their loaded level).
    static int getSkillLevelByDungeonID(int dungeonID);
};
