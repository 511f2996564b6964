#pragma once

#include <vector>

#include "combat/CEffectCue.h"

class CCharactor;
class CMonster;
class CMonsterList;
class CStatus;
class CStatusList;
class CUser;

// When statuses tick and how a new status reaches a combatant. The numbers of one application
// are the holders' own rules; this class decides who ticks, what a death does to the statuses,
// and which animations mark it. Used by the combat, the dungeon floor (one tick per step) and
// the village. Every function returns the animations to show, each with the given delay.
class CStatusTicker {
public:
    // Frame time of a status animation, seconds.
    static constexpr float kSecondsPerFrame = 0.08f;

    // Node tags the animations are placed at.
    static int heroTag() { return 46; }
    static int companionTag(int k) { return 47 + k; }
    static int monsterTag(int i) { return 28 + i; }

    // One tick of a combatant: nothing when its HP is 0 or less; else applyStatusies and the
    // animation of every status it still holds.
    static std::vector<CEffectCue> applyStatusUser(CUser& user, float delay);
    static std::vector<CEffectCue> applyStatusCharactor(CCharactor& companion, int k, float delay);
    static std::vector<CEffectCue> applyStatusMonster(CMonster& monster, int i, float delay);

    // One tick of the monsters (when given) in order, then the hero, then each companion.
    // A dead combatant does not tick and loses every status it holds.
    static std::vector<CEffectCue> applyStatusList(CUser& user, CMonsterList* monsters, float delay);

    // A newly given status (already in the holder's list): applied once and animated when the
    // holder lives, else nothing.
    static std::vector<CEffectCue> applyOneStatusUser(CUser& user, const CStatus& status, float delay);
    static std::vector<CEffectCue> applyOneStatusCharactor(CCharactor& companion, int k, const CStatus& status,
                                                           float delay);
    static std::vector<CEffectCue> applyOneStatusMonster(CMonster& monster, int i, const CStatus& status,
                                                         float delay);

    // The animation of one status at a node (none when its image count is 0): sheet
    // "Status/<name>", frames "<name>_NN.png".
    static std::vector<CEffectCue> statusApplyEffect(const CStatus& status, int nodeTag, float delay);
    // The same for every status of a list, all started together.
    static std::vector<CEffectCue> statusApplyEffect(const CStatusList& list, int nodeTag, float delay);
};
