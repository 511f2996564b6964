#pragma once

// How a skill is used. Types 2..5 are passive: they grant their status at fixed moments
// (insertPassiveStatus) and never show in the combat skill menu.
enum SkillType : int {
    SKILL_TYPE_ATTACK = 0,                // active; aimed at a monster (or all monsters)
    SKILL_TYPE_SUPPORT = 1,               // active; aimed at a party member (or the whole party)
    SKILL_TYPE_PASSIVE_ALWAYS = 2,        // village, floor, each room, combat start, each turn, combat end
    SKILL_TYPE_PASSIVE_COMBAT_START = 3,  // when a combat starts
    SKILL_TYPE_PASSIVE_TURN = 4,          // at the start of every combat turn
    SKILL_TYPE_PASSIVE_KILL = 5,          // when the last monster of a combat is removed
};

// Passive means types 2..5 exactly; other unknown values count as neither active nor passive.
inline bool isPassiveSkillType(SkillType type) {
    return type >= SKILL_TYPE_PASSIVE_ALWAYS && type <= SKILL_TYPE_PASSIVE_KILL;
}
inline bool isActiveSkillType(SkillType type) { return type == SKILL_TYPE_ATTACK || type == SKILL_TYPE_SUPPORT; }
