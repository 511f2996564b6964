#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/CEffectCue.h"
#include "combat/CInvisHpList.h"
#include "combat/CPlaybackOutput.h"
#include "combat/CTurnList.h"
#include "combat/CTurnPlan.h"
#include "combat/CombatCatalogues.h"
#include "core/CMessageText.h"
#include "model/AbillityPoints.h"
#include "model/CMonsterList.h"
#include "model/SkillType.h"

class CItemList;
class CPartyMember;
class CSkill;
class CSkillHasEffect;
class CUser;

// The rules of one fight, without a screen: the turn list and acting order, the command phase
// that stops whenever a living party member must choose, the resolution of a turn into numbers
// and a playback plan, the playback steps that change real HP, MP and statuses, and the three
// endings. The combat screen builds one, shows what it reports and feeds it the player's taps.
//
// Life cycle:  start() → [WaitingForInput → choose… → (last choice resolves the turn) →
// Playback: playMoment() for each moment of getTurnPlan() → checkingGameOverByScene() →
// closeTurn()] … → Ended with an outcome.
class CCombat {
public:
    enum class Phase {
        NotStarted,
        WaitingForInput,  // getCurrentActor() must choose
        Playback,         // getTurnPlan() is ready to be played
        Ended,
    };
    enum class Outcome {
        None,
        Victory,   // every monster removed: report getVictoryReport() to the dungeon screen
        Escaped,   // the dungeon screen moves the party out of the monster room
        GameOver,  // hero's HP was set to 1; save the profile and show the game-over screen
    };
    enum class TargetMode { None, AttackOnMonster, SkillOnMonster, SkillOnParty, ItemOnParty };

    // What became of a command or a tap.
    struct Choice {
        enum class Result {
            Done,         // the slot is complete; the combat moved on
            NeedsTarget,  // waiting for a monster or a party member (see getTargetMode)
            Shown,        // nothing chosen; `message` is for the message lines
            Ignored,      // the tap means nothing now
        };
        Result result = Result::Ignored;
        std::string message;
    };

    // Handed to the dungeon screen on victory.
    struct VictoryReport {
        int turns = 0;            // turns started, the last included
        int monstersAtStart = 0;
        int totalExp = 0;
        int totalGold = 0;
    };

    // A consumable of the bag as the item list shows it (position n of the usable items).
    struct UsableItem {
        int position = -1;
        int itemID = -1;
        std::string name;
        int count = 0;     // owned
        int reserved = 0;  // already chosen by earlier members this turn
    };

    static constexpr int kStatusDefence = 1000;
    static constexpr int kStatusStun = 1001;
    static constexpr int kReservationCounters = 30;
    static constexpr float kTickDelay = 0.2f;       // seconds before a status tick's animations
    static constexpr float kFirstStepTime = 1.0f;   // playback starts one second into the turn
    static constexpr float kDeathPause = 0.5f;

    // The encounter is copied; the hero (with companions and bag) is changed in place.
    CCombat(const CMonsterList& encounter, CUser& user, const CombatCatalogues& catalogues);

    // Set-up: totals, boss flag, reseed from the clock, passives of combat start and always, one
    // party tick, the acting order and the first command phase. Returns the tick's animations.
    std::vector<CEffectCue> start();

    Phase getPhase() const { return phase_; }
    Outcome getOutcome() const { return outcome_; }
    bool isBossCombat() const { return bossCombat_; }
    int getTurnCount() const { return turnCount_; }
    const VictoryReport& getVictoryReport() const { return victory_; }
    // Status animations of the tick at the end of a victory or escape (shown on the dungeon screen).
    const std::vector<CEffectCue>& getEndTicks() const { return endTicks_; }

    // --- command phase ---
    int getCurrentPosition() const { return currentPosition_; }
    // Combatant index of the member who must choose, or -1.
    int getCurrentActor() const;
    // "[name]'s turn. What should I do?" for the current actor.
    std::string getTurnPrompt() const;
    TargetMode getTargetMode() const { return targetMode_; }

    Choice chooseAttack();                         // then userTurnToMonster
    Choice chooseDefence();                        // status 1000 at once
    Choice chooseEscape();                         // refused in a boss combat
    Choice chooseSkill(int skillID);               // an active skill of the actor; MP checked
    Choice chooseItem(int usablePosition);         // reservation checked
    Choice userTurnToMonster(int monsterIndex);    // 0..2
    Choice userTurnToUser(int combatantIndex);     // 3..6
    void cancelChoice();                           // back to the command menu, slot cleared
    std::vector<UsableItem> getUsableItems() const;
    // MP the combatant pays for its skill at the level it knows it.
    int getSkillCost(int combatantIndex, int skillID) const;
    // The actor's active skills in list order (the skill menu).
    std::vector<CSkill> getActiveSkills(int combatantIndex) const;

    // --- playback ---
    const CTurnPlan& getTurnPlan() const { return plan_; }
    // Runs every call of one moment of the plan, in order. Ignored once the combat has ended.
    std::vector<CPlaybackOutput> playMoment(std::size_t momentIndex);
    CPlaybackOutput playCall(const CTurnPlan::Call& call);
    // End of the playback: true (and the combat ends in GameOver, hero HP 1) when the whole party is down.
    bool checkingGameOverByScene();
    // 0.5 s later: removes dead monsters (victory when none is left), then the next command phase.
    void closeTurn();

    // --- the rules themselves, also for tests ---
    void initTurnOrder();
    void selectNextTurnOrderTarget();
    void startTurnAction();
    void initInvisHpList();
    float attackTurn(int position, float clock);
    float defenceTurn(int position, float clock);
    float skillTurn(int position, float clock);
    float itemTurn(int position, float clock);
    float escapeTurn(int position, float clock);
    int getLivedTarget(int position);
    bool isBreakAttacker(int index) const;
    // The duration of a slot whose actor cannot act (0 when predicted dead, the stun pause
    // when stunned), or a negative value when the actor acts.
    float blockedTurnDuration(int position) const;
    int checkingRemoveMonsterCount(int position) const;
    void removeMonster();

    CTurnList& getTurnList() { return turnList_; }
    const CTurnList& getTurnList() const { return turnList_; }
    CInvisHpList& getInvisHpList() { return invisHp_; }
    const CInvisHpList& getInvisHpList() const { return invisHp_; }
    CMonsterList& getMonsterList() { return monsters_; }
    const CMonsterList& getMonsterList() const { return monsters_; }
    CUser& getUser() { return *user_; }
    const CUser& getUser() const { return *user_; }
    int getReservation(int usablePosition) const;

    // --- combatants by index ---
    int monsterCount() const { return static_cast<int>(monsters_.size()); }
    int companionCount() const;
    bool exists(int index) const;
    int realHP(int index) const;   // 0 for an index nobody holds
    int maxHP(int index) const;
    std::string nameOf(int index) const;
    AbillityPoints abilityOf(int index) const;
    int levelOf(int index) const;

private:
    // The catalogues, or empty lists where none was given.
    const CSkillList& skills() const;
    const CSkillHasEffectList& skillEffects() const;
    const CStatusList& statuses() const;
    const CItemList& items() const;
    CPartyMember* member(int index);
    const CPartyMember* member(int index) const;
    CMonster* monster(int index);
    const CMonster* monster(int index) const;
    void setRealHP(int index, int hp);
    // The skill as the actor knows it (its own list), else the catalogue's.
    CSkill actorSkill(int actor, int skillID) const;
    CSkillHasEffect actorSkillEffect(int actor, int skillID) const;
    bool canUseOnDead(const CTurnAction& slot) const;
    bool isRangeAll(const CTurnAction& slot) const;
    CMessageText::Action messageAction(const CTurnAction& slot) const;
    float resolve(int position, float clock);
    void buildPlan();
    void completeChoice();
    void passives(SkillType type);
    void endCombat();
    // Party target indexes 3..3+companions, or monster indexes 0..monsters-1, for a range.
    std::vector<int> sideOf(int target) const;

    // Playback handlers; each returns what it did.
    bool playbackGuardStops(const CTurnAction& slot, bool forEffect) const;
    bool targetDeadGuard(const CTurnAction& slot) const;
    void messageByTurnAction(const CTurnAction& slot, CPlaybackOutput& out) const;
    void effectByTrunAction(int position, const CTurnAction& slot, CPlaybackOutput& out);
    void playSoundByTurnAction(const CTurnAction& slot, CPlaybackOutput& out) const;
    void redrawHPByTurnAction(const CTurnAction& slot, CPlaybackOutput& out);
    void redrawMPByTurnAction(const CTurnAction& slot, CPlaybackOutput& out);
    void checkingMonster(int position, CPlaybackOutput& out);
    void giveSkillStatus(const CTurnAction& slot, int statusID, CPlaybackOutput& out);
    void changeHP(int index, int delta, CPlaybackOutput& out);
    void changeMP(int index, int delta, CPlaybackOutput& out);

    CMonsterList monsters_;
    CUser* user_;
    CombatCatalogues catalogues_;

    Phase phase_ = Phase::NotStarted;
    Outcome outcome_ = Outcome::None;
    CTurnList turnList_;
    CInvisHpList invisHp_;
    CTurnPlan plan_;
    std::array<float, CTurnList::kSlots> durations_{};
    int currentPosition_ = -1;
    int turnCount_ = 0;
    bool bossCombat_ = false;
    VictoryReport victory_;
    std::array<bool, 3> deathShown_{};
    TargetMode targetMode_ = TargetMode::None;
    int chosenItemPosition_ = -1;
    std::array<int, kReservationCounters> reservations_{};
    std::vector<CEffectCue> endTicks_;
};
