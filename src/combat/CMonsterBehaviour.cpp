/*
 * Decides what a monster does in its slot. The two target functions read real HP to pick a party
 * member, and chooseAction turns that pick into a skill or a plain attack. The used-skill order
 * stored in the monster is what carries the escalation from one turn to the next.
 */
#include "combat/CMonsterBehaviour.h"

#include "combat/CTurnAction.h"
#include "combat/CombatantIndex.h"
#include "core/Random.h"
#include "model/CMonster.h"
#include "model/CUser.h"

namespace {

int memberHP(const CUser& user, int index) {
    if (index == CombatantIndex::kHero) {
        return user.getHP();
    }
    return user.getUserHasCharactor()[static_cast<std::size_t>(CombatantIndex::companionPosition(index))].getHP();
}

}  // namespace

int CMonsterBehaviour::normalTarget(const CUser& user) {
    const int companions = user.getUserHasCharactorCount();
    bool anyoneAlive = false;
    for (int c = CombatantIndex::kHero; c <= CombatantIndex::kHero + companions; ++c) {
        anyoneAlive = anyoneAlive || memberHP(user, c) != 0;
    }
    // This test and the draw below both ask for HP other than 0, so the loop is entered only when
    // some draw can end it.
    if (!anyoneAlive) {
        return CombatantIndex::kHero;
    }
    for (;;) {
        const int c = CombatantIndex::kHero + static_cast<int>(Random::lrand48() % (companions + 1));
        if (memberHP(user, c) != 0) {
            return c;
        }
    }
}

int CMonsterBehaviour::bossTarget(const CUser& user) {
    int best = 0;
    int bestHP = user.getHP();
    for (int k = 0; k < user.getUserHasCharactorCount(); ++k) {
        const int hp = user.getUserHasCharactor()[static_cast<std::size_t>(k)].getHP();
        if (hp > bestHP) {
            // 0 stands for the hero, so companion k is k + 1. Hero 40 and companions 55, 55 give
            // 1, which is index 4.
            best = k + 1;
            bestHP = hp;
        }
    }
    return CombatantIndex::kHero + best;
}

int CMonsterBehaviour::escalationOrder(const CMonster& monster) {
    const int active = monster.getSkillList().getActiveSkillCount();
    const int used = monster.getUsedSkillOrder();
    if (active < 1 || used > 3) {
        return -1;
    }
    // A monster without maximum HP counts as unhurt rather than dividing by zero.
    const float ratio = monster.getMHP() > 0
                            ? static_cast<float>(monster.getHP()) / static_cast<float>(monster.getMHP())
                            : 1.0f;
    // With 4 active skills, used order 0 and 40 of 100 HP, k = 4 fails on the count, k = 3 fails
    // because 0.4 > 0.35, and k = 2 is returned. Order 1 is thereby passed over.
    for (int k = 4; k >= 0; --k) {
        if (active > k && used < k && ratio <= kThresholds[k] &&
            monster.getSkillList().getSkillByOrder(k, true).getID() != kEmptySkillID) {
            return k;
        }
    }
    return -1;
}

void CMonsterBehaviour::chooseAction(CMonster& monster, int selfIndex, int partyTarget, CTurnAction& slot) {
    const int order = escalationOrder(monster);
    if (order < 0) {
        slot.setType(TURN_TYPE_ATTACK);
        slot.setTarget(partyTarget);
        return;
    }
    const CSkill skill = monster.getSkillList().getSkillByOrder(order, true);
    // Recording the order makes the next call accept higher orders only.
    monster.setUsedSkillOrder(order);
    slot.setType(TURN_TYPE_SKILL);
    slot.setSkillID(skill.getID());
    slot.setTarget(skill.getType() == SKILL_TYPE_SUPPORT ? selfIndex : partyTarget);
}
