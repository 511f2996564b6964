#pragma once

class CUser;
class CCharactorList;
class CDropItemList;
class CExpTable;
class CItemList;
class CMonsterList;
class CSkillList;
class CSkillHasEffectList;
class CStatusList;
class CRoomEventList;
class CDungeonHasMonsterList;
class CDungeonList;
class CHospitalItemList;

// The thirteen non-owning pointers every screen from the class choice on receives, in the order
// screens hand them on. The objects belong to the start screen and live for the whole run.
struct GameRefs {
    CUser* user = nullptr;
    CCharactorList* charactorList = nullptr;
    CDropItemList* dropItemList = nullptr;
    CExpTable* expTable = nullptr;
    CItemList* itemList = nullptr;
    CMonsterList* monsterList = nullptr;
    CSkillList* skillList = nullptr;
    CSkillHasEffectList* skillHasEffectList = nullptr;
    CStatusList* statusList = nullptr;
    CRoomEventList* roomEventList = nullptr;
    CDungeonHasMonsterList* dungeonHasMonsterList = nullptr;
    CDungeonList* dungeonList = nullptr;
    CHospitalItemList* hospitalItemList = nullptr;
};
