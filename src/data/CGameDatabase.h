#pragma once

#include "dungeon/CRoomEventList.h"
#include "model/CCharactorList.h"
#include "model/CDropItemList.h"
#include "model/CDungeonHasMonsterList.h"
#include "model/CDungeonList.h"
#include "model/CExpTable.h"
#include "model/CHospitalItemList.h"
#include "model/CItemList.h"
#include "model/CMonsterList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"

// Every catalogue list of the game, in the order in which screens receive them. Filled once by
// CDatabaseLoader and read-only afterwards; screens get pointers to these members.
struct CGameDatabase {
    CCharactorList charactorList;            // "charactor": the tavern's companions
    CDropItemList dropItemList;              // monster drops: always empty
    CExpTable expTable;                      // "exptable"
    CItemList itemList;                      // "item" with "item_equip_condition" merged in
    CMonsterList monsterList;                // "monster"
    CSkillList skillList;                    // "skill"
    CSkillHasEffectList skillHasEffectList;  // "skillhaseffect"
    CStatusList statusList;                  // "status"
    CRoomEventList roomEventList;            // "roomevent" (after the default event)
    CDungeonHasMonsterList dungeonHasMonsterList;  // "dungeonhasmonster"
    CDungeonList dungeonList;                // "dungeon" with "dungeonhasdropitem" merged in
    CHospitalItemList hospitalItemList;      // "hospitalItem"
};
