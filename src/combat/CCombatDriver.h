#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/CCombat.h"

class CMonsterList;
class CUser;

// Fights a whole combat without a screen: the party, an encounter and a policy for the party's
// choices go in; the ending and a readable log come out. The same rules and the same random
// sequence as the combat screen, with the playback run moment by moment at once.
class CCombatDriver {
public:
    // One party member's command for its slot.
    struct Choice {
        enum class Kind { Attack, Defend, Skill, Item, Escape };
        Kind kind = Kind::Attack;
        int target = 0;         // monster 0..2 (attack, attack skill) or party 3..6 (support skill, item)
        int skillID = -1;       // Skill: one of the actor's active skills
        int itemPosition = -1;  // Item: position among CCombat::getUsableItems()
    };
    // Asked once per living party member per turn, with the member's combatant index.
    using Policy = std::function<Choice(const CCombat& combat, int actor)>;

    struct Options {
        int maxTurns = 200;    // stop an endless fight after this many turns
        bool keepLog = true;   // the log costs time; balance runs may switch it off
    };

    struct Result {
        CCombat::Outcome outcome = CCombat::Outcome::None;  // None: turn limit reached
        int turns = 0;                       // turns started
        CCombat::VictoryReport victory;      // filled on victory
        bool saveProfile = false;            // game over: the hero's HP is 1 and the profile must be saved
        int refusedChoices = 0;              // policy choices the rules refused (replaced by an attack or a defence)
        std::vector<std::string> log;
    };

    // Fights `encounter` with `party` (changed in place: HP, MP, statuses, used items).
    // The catalogues must outlive the call. Randomness comes from the game's generator, reseeded
    // from the game clock at the start of the fight as in the game.
    static Result fight(const CMonsterList& encounter, CUser& party, const CombatCatalogues& catalogues,
                        const Policy& policy, const Options& options);
    static Result fight(const CMonsterList& encounter, CUser& party, const CombatCatalogues& catalogues,
                        const Policy& policy);

    // Ready-made policies.
    static Policy attackFirstMonster();  // plain attack on the first monster
    static Policy alwaysDefend();
    static Policy alwaysEscape();
    // The first active skill the member can pay for (a support skill on the most hurt living
    // member, an attack skill on the first monster), else a plain attack.
    static Policy firstAffordableSkill();

    // "Hero Lv 5 HP 40/50 MP 10/12" style summary of everyone, for logs.
    static std::string describe(const CCombat& combat);
};
