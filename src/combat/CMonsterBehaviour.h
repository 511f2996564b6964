#pragma once

class CMonster;
class CTurnAction;
class CUser;

// What a monster chooses when its slot comes up: a target on the party side, then either its
// next active skill (by the escalation table) or a plain attack.
class CMonsterBehaviour {
public:
    // A skill of this id marks an empty place in a monster's skill list; it is never used.
    static constexpr int kEmptySkillID = 10000;
    // Active skill order k is used once, when the HP ratio first falls to kThresholds[k].
    static constexpr float kThresholds[5] = {1.0f, 0.75f, 0.5f, 0.35f, 0.25f};

    // Ordinary monster: 3 + lrand48() % (companions + 1), drawn again while that member's real
    // HP is 0. When nobody lives (the draw would never end) the hero, without a draw.
    static int normalTarget(const CUser& user);
    // Boss: the member with the most real HP, the earlier one on ties (the hero wins ties).
    static int bossTarget(const CUser& user);
    // The active-skill order the monster uses now, or -1 for a plain attack: the first row from
    // order 4 down to 0 with more than k active skills, the k-th not the empty id, the used-skill
    // order below k and the HP ratio at or below the row's threshold.
    static int escalationOrder(const CMonster& monster);
    // Fills the slot (whose attacker is the monster at combatant index selfIndex) from a party
    // target drawn beforehand, and records the used-skill order. A support skill targets the
    // monster itself.
    static void chooseAction(CMonster& monster, int selfIndex, int partyTarget, CTurnAction& slot);
};
