#pragma once

// Hand-made parties, monsters and catalogues for the combat tests. Numbers are chosen so the
// abilities are easy to read: a level-0 Fighter has atk = 2 STR and def = VIT + 2 DEX; a level-0
// monster has atk = 2 STR, def = 2 DEX + VIT and matk = 3 INT.

#include <initializer_list>
#include <memory>
#include <string>

#include "combat/CCombat.h"
#include "core/GameClock.h"
#include "model/CItemList.h"
#include "model/CMonsterList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

namespace combat_test {

constexpr int kDefenceStatus = 1000;
constexpr int kStunStatus = 1001;

struct Catalogues {
    CSkillList skills;
    CSkillHasEffectList effects;
    CStatusList statuses;
    CItemList items;

    Catalogues() {
        statuses.insertStatus(CStatus(kDefenceStatus, "Defence", static_cast<StatusType>(1), 1, 1, 0));
        statuses.insertStatus(CStatus(kStunStatus, "Stun", STATUS_TYPE_DEBUFF, 1, 1, 4));
    }
    CombatCatalogues view() const { return {&skills, &effects, &statuses, &items}; }

    // A skill at level 1 with its effect row; returns the skill for the actor's own list.
    CSkill addSkill(int id, const std::string& name, SkillType type, SkillRange range, int mana,
                    float physical, float magic, float increaseHp = 0.0f, float decreaseHp = 0.0f,
                    int statusID = -1, bool usableOnDead = false, int images = 0) {
        CSkill skill(id, OCCUPATION_FIGHTER, 5, name, "", type, usableOnDead, range, images);
        skills.insertSkill(skill);
        effects.insertSkillHasEffect(CSkillHasEffect(static_cast<int>(effects.size()), id, 1, mana, "", increaseHp,
                                                     decreaseHp, 0.0f, 0.0f, physical, magic, statusID));
        return skill;
    }
    CItem addPotion(int id, const std::string& name, int healthPoint, float healthRate = 0.0f,
                    bool usableOnDead = false) {
        CItem item;
        item.setID(id);
        item.setName(name);
        item.setItemType(ITEM_TYPE_USE);
        item.setIsStack(true);
        item.setHealthPoint(healthPoint);
        item.setHealthRate(healthRate);
        item.setIsUseableToDieTarget(usableOnDead);
        items.insertItem(item);
        return item;
    }
};

inline CMonster makeMonster(int id, const std::string& name, int hp, Statpoint stats, int level = 0,
                            int exp = 0, int gold = 0) {
    return CMonster(id, name, level, exp, hp, stats, gold, CSkillList());
}

// A Fighter hero; maximum HP is 100 + 5 VIT, maximum MP 50 + 6 INT.
inline CUser makeHero(int hp, Statpoint stats = {}, int level = 0, const std::string& name = "Hero") {
    CUser hero(1, name, OCCUPATION_FIGHTER, 0, 0, 0, level, 100, hp, 50, 0, stats, true);
    hero.setHP(hp);
    hero.setMP(hero.getMMP());
    return hero;
}

inline CCharactor makeCompanion(int id, const std::string& name, int hp, Statpoint stats = {}, int level = 0) {
    CCharactor c(id, name, OCCUPATION_FIGHTER, 0, 0, 0, level, 100, hp, 50, 0, 100, stats);
    c.setHP(hp);
    c.setMP(c.getMMP());
    return c;
}

inline void hire(CUser& hero, const CCharactor& companion) {
    const int k = hero.getUserHasCharactorCount();
    hero.setUserHasCharactor(companion, k);
    hero.setUserHasCharactorCount(k + 1);
}

inline void give(CUser& hero, const CItem& item, int count) {
    CItem owned = item;
    owned.setCount(count);
    hero.getUserInventory().insertItem(CUserHasItem(-1, owned));
}

inline CMonsterList listOf(std::initializer_list<CMonster> monsters) {
    CMonsterList list;
    for (const CMonster& m : monsters) {
        list.insertMonster(m);
    }
    return list;
}

// Puts the given actions at positions 0, 1, ... and empties the rest of the turn list.
inline void setSlots(CCombat& combat, std::initializer_list<CTurnAction> actions) {
    int p = 0;
    for (const CTurnAction& action : actions) {
        combat.getTurnList().at(p++) = action;
    }
    for (; p < CTurnList::kSlots; ++p) {
        combat.getTurnList().at(p) = CTurnAction();
    }
}

// Fixes the game clock for one test so that the reseed at combat start replays.
class FixedClock {
public:
    explicit FixedClock(std::int64_t seconds = 1766484000) { GameClock::fix(seconds); }
    ~FixedClock() { GameClock::release(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace combat_test
