/*
 * Drives a fight from its start through the command phases to its end, and looks up combatants by
 * one shared index: monsters first, then the hero, then companions. start and closeTurn build the
 * acting order and hand over to selectNextTurnOrderTarget, which fills in the monsters' actions
 * and stops at each living party member. When the order is used up it calls startTurnAction. After
 * playback, checkingGameOverByScene must run before closeTurn, since both act only in the Playback
 * phase. The phase guards many of these steps: a call made in the wrong phase does nothing.
 */
#include "combat/CCombat.h"

#include "combat/CStatusTicker.h"
#include "combat/CombatantIndex.h"
#include "combat/CMonsterBehaviour.h"
#include "core/Random.h"
#include "model/CItemList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"
#include "model/PartyRules.h"

namespace {

constexpr int kBossSpeed = 999;

CMonsterList firstMonsters(const CMonsterList& encounter) {
    // A combat has three monster places; an encounter never holds more, and if one did the
    // extra monsters would have no combatant index.
    if (encounter.size() <= static_cast<std::size_t>(CombatantIndex::kMaxMonsters)) {
        return encounter;
    }
    CMonsterList first;
    for (std::size_t i = 0; i < static_cast<std::size_t>(CombatantIndex::kMaxMonsters); ++i) {
        first.insertMonster(encounter[i]);
    }
    return first;
}

}  // namespace

// Only the address of user is kept, so the CUser must outlive the combat. The monsters are the
// combat's own copy, cut to the available places.
CCombat::CCombat(const CMonsterList& encounter, CUser& user, const CombatCatalogues& catalogues)
    : monsters_(firstMonsters(encounter)), user_(&user), catalogues_(catalogues) {}

// Works once: a second call returns no cues and changes nothing.
std::vector<CEffectCue> CCombat::start() {
    if (phase_ != Phase::NotStarted) {
        return {};
    }
    turnCount_ = 0;
    // The totals are taken now because removeMonster erases the dead, and at victory the list is
    // empty.
    victory_.monstersAtStart = monsterCount();
    victory_.totalExp = monsters_.getTotalExp();
    victory_.totalGold = monsters_.getTotalMoney();
    bossCombat_ = !monsters_.empty() && monsters_[0].isBoss();
    Random::reseedFromClock();
    deathShown_.fill(false);
    reservations_.fill(0);
    targetMode_ = TargetMode::None;

    // Both passive passes come before the tick, so what they change on the hero is already in
    // place when the statuses are applied.
    passives(SKILL_TYPE_PASSIVE_COMBAT_START);
    passives(SKILL_TYPE_PASSIVE_ALWAYS);
    std::vector<CEffectCue> ticks = CStatusTicker::applyStatusList(*user_, nullptr, kTickDelay);

    // Must be set before selectNextTurnOrderTarget, which returns at once while the phase is
    // NotStarted.
    phase_ = Phase::WaitingForInput;
    initTurnOrder();
    selectNextTurnOrderTarget();
    return ticks;
}

void CCombat::passives(SkillType type) {
    insertPassiveStatus(*user_, type, statuses(), skillEffects());
}

// Like the three getters below, this falls back to a static empty list, so callers need no null
// check and the returned reference stays valid.
const CSkillList& CCombat::skills() const {
    static const CSkillList none;
    return catalogues_.skills != nullptr ? *catalogues_.skills : none;
}

const CSkillHasEffectList& CCombat::skillEffects() const {
    static const CSkillHasEffectList none;
    return catalogues_.skillEffects != nullptr ? *catalogues_.skillEffects : none;
}

const CStatusList& CCombat::statuses() const {
    static const CStatusList none;
    return catalogues_.statuses != nullptr ? *catalogues_.statuses : none;
}

const CItemList& CCombat::items() const {
    static const CItemList none;
    return catalogues_.items != nullptr ? *catalogues_.items : none;
}

// --- combatants ---

int CCombat::companionCount() const { return user_->getUserHasCharactorCount(); }

// Monster indexes are valid below the current monster count, so they shrink as removeMonster
// erases the dead. The hero exists even at 0 HP, and so do fallen companions.
bool CCombat::exists(int index) const {
    if (CombatantIndex::isMonster(index)) {
        return index < monsterCount();
    }
    if (index == CombatantIndex::kHero) {
        return true;
    }
    return index >= CombatantIndex::kFirstCompanion && CombatantIndex::companionPosition(index) < companionCount() &&
           index < CombatantIndex::kCount;
}

CPartyMember* CCombat::member(int index) {
    // The cast only takes back the const added for the call to the other overload; this object
    // itself is not const here.
    return const_cast<CPartyMember*>(static_cast<const CCombat*>(this)->member(index));
}

// Returns null for a monster or an index nobody holds. A companion's pointer leads into the hero's
// own list, so changes made through it last beyond the fight.
const CPartyMember* CCombat::member(int index) const {
    if (!exists(index) || CombatantIndex::isMonster(index)) {
        return nullptr;
    }
    if (index == CombatantIndex::kHero) {
        return user_;
    }
    return &user_->getUserHasCharactor()[static_cast<std::size_t>(CombatantIndex::companionPosition(index))];
}

CMonster* CCombat::monster(int index) {
    return const_cast<CMonster*>(static_cast<const CCombat*>(this)->monster(index));
}

const CMonster* CCombat::monster(int index) const {
    if (!CombatantIndex::isMonster(index) || index >= monsterCount()) {
        return nullptr;
    }
    return &monsters_[static_cast<std::size_t>(index)];
}

int CCombat::realHP(int index) const {
    if (const CMonster* m = monster(index)) {
        return m->getHP();
    }
    if (const CPartyMember* p = member(index)) {
        return p->getHP();
    }
    return 0;
}

int CCombat::maxHP(int index) const {
    if (const CMonster* m = monster(index)) {
        return m->getMHP();
    }
    if (const CPartyMember* p = member(index)) {
        return p->getMHP();
    }
    return 0;
}

// An index nobody holds is ignored.
void CCombat::setRealHP(int index, int hp) {
    if (CMonster* m = monster(index)) {
        m->setHP(hp);
    } else if (CPartyMember* p = member(index)) {
        p->setHP(hp);
    }
}

std::string CCombat::nameOf(int index) const {
    if (const CMonster* m = monster(index)) {
        return m->getName();
    }
    if (const CPartyMember* p = member(index)) {
        return p->getName();
    }
    return "";
}

AbillityPoints CCombat::abilityOf(int index) const {
    if (const CMonster* m = monster(index)) {
        return m->getAbillity();
    }
    if (const CPartyMember* p = member(index)) {
        return p->getAbillity();
    }
    return AbillityPoints{};
}

int CCombat::levelOf(int index) const {
    if (const CMonster* m = monster(index)) {
        return m->getLevel();
    }
    if (const CPartyMember* p = member(index)) {
        return p->getLevel();
    }
    return 0;
}

bool CCombat::isBreakAttacker(int index) const {
    const CStatusList* list = nullptr;
    if (const CMonster* m = monster(index)) {
        list = &m->getStatusList();
    } else if (const CPartyMember* p = member(index)) {
        list = &p->getStatusList();
    }
    // True while the combatant carries the stun status, 1001; an index nobody holds gives false.
    return list != nullptr && list->getStatusItByID(kStatusStun) != list->end();
}

// The fallen are listed too, as HP is not looked at. With two companions, target 4 gives 3, 4 and
// 5.
std::vector<int> CCombat::sideOf(int target) const {
    std::vector<int> side;
    if (CombatantIndex::isPartySide(target)) {
        for (int c = CombatantIndex::kHero; c <= CombatantIndex::kHero + companionCount(); ++c) {
            side.push_back(c);
        }
    } else {
        for (int i = 0; i < monsterCount(); ++i) {
            side.push_back(i);
        }
    }
    return side;
}

// --- acting order and command phase ---

void CCombat::initTurnOrder() {
    // One before the first slot, because selectNextTurnOrderTarget steps forward before it reads.
    currentPosition_ = -1;
    CTurnList::Speeds speeds{};  // no combatant at an index until one is placed there
    for (int i = 0; i < monsterCount(); ++i) {
        const CMonster& m = monsters_[static_cast<std::size_t>(i)];
        // A boss gets the fixed speed whatever its dexterity.
        speeds[static_cast<std::size_t>(i)] = m.isBoss() ? kBossSpeed : m.getStatpoint().dexterity;
    }
    // The hero is entered even at 0 HP; selectNextTurnOrderTarget empties that slot later. Fallen
    // companions are left out here.
    speeds[CombatantIndex::kHero] = user_->getStatpoint().dexterity + user_->getOptionStatpoint().dexterity;
    for (int k = 0; k < companionCount(); ++k) {
        const CCharactor& c = user_->getUserHasCharactor()[static_cast<std::size_t>(k)];
        if (c.getHP() != 0) {
            speeds[static_cast<std::size_t>(CombatantIndex::ofCompanion(k))] =
                c.getStatpoint().dexterity + c.getOptionStatpoint().dexterity;
        }
    }
    turnList_.initOrder(speeds);
}

// Moves on to the next slot that needs the player. If slots 0 to 2 hold monster 1, the hero and a
// living companion and the rest are empty, the first call fills slot 0 and stops at 1, the second
// stops at 2 and the third starts the turn.
void CCombat::selectNextTurnOrderTarget() {
    if (phase_ == Phase::Ended || phase_ == Phase::NotStarted) {
        return;
    }
    for (;;) {
        ++currentPosition_;
        while (currentPosition_ < CTurnList::kSlots && turnList_.at(currentPosition_).getAttacker() == -1) {
            ++currentPosition_;
        }
        if (currentPosition_ >= CTurnList::kSlots) {
            // Everyone has chosen, so the item reservations made during this command phase are
            // dropped. Position -1 also makes getCurrentActor report nobody.
            reservations_.fill(0);
            currentPosition_ = -1;
            startTurnAction();
            return;
        }
        // Clears what the slot held from before but leaves its attacker, which is read next.
        turnList_.resetKeepingAttacker(currentPosition_);
        CTurnAction& slot = turnList_.at(currentPosition_);
        const int actor = slot.getAttacker();
        if (CombatantIndex::isMonster(actor)) {
            CMonster* m = monster(actor);
            if (m == nullptr) {
                slot.setAttacker(-1);
                continue;
            }
            const int target = m->isBoss() ? CMonsterBehaviour::bossTarget(*user_)
                                           : CMonsterBehaviour::normalTarget(*user_);
            // Monsters decide here, in acting order, without ending the loop.
            CMonsterBehaviour::chooseAction(*m, actor, target, slot);
            continue;
        }
        if (realHP(actor) != 0) {
            phase_ = Phase::WaitingForInput;
            targetMode_ = TargetMode::None;
            chosenItemPosition_ = -1;
            return;
        }
        // A party member at 0 HP gets no command; -1 marks the slot as empty.
        slot.setAttacker(-1);
    }
}

int CCombat::getCurrentActor() const {
    if (phase_ != Phase::WaitingForInput || currentPosition_ < 0) {
        return -1;
    }
    return turnList_.at(currentPosition_).getAttacker();
}

std::string CCombat::getTurnPrompt() const {
    const int actor = getCurrentActor();
    if (actor < 0) {
        return "";
    }
    return CMessageText::compose(MESSAGE_TYPE_TURN, "", nameOf(actor));
}

// --- end of a turn and of the combat ---

bool CCombat::checkingGameOverByScene() {
    if (phase_ != Phase::Playback) {
        return false;
    }
    // The party still stands, so the phase stays Playback and closeTurn can follow.
    if (!checkingGameOver(*user_)) {
        return false;
    }
    // A saved profile never holds a dead hero.
    user_->setHP(1);
    outcome_ = Outcome::GameOver;
    // With the phase at Ended, a following closeTurn does nothing, so a party that falls together
    // with the last monster gets GameOver and not Victory.
    phase_ = Phase::Ended;
    return true;
}

void CCombat::closeTurn() {
    if (phase_ != Phase::Playback) {
        return;
    }
    removeMonster();
    // removeMonster ends the combat when no monster is left; going on would reopen the command
    // phase.
    if (phase_ == Phase::Ended) {
        return;
    }
    phase_ = Phase::WaitingForInput;
    // Rebuilt each turn, so changed dexterity and companions who fell or rose count from the next
    // turn on.
    initTurnOrder();
    selectNextTurnOrderTarget();
}

void CCombat::removeMonster() {
    int removed = 0;
    // erase invalidates the iterator, so each pass removes one monster and starts again; the
    // constructor's limit makes this many passes enough. With HP 0, 5, 0 the first pass erases the
    // first monster, the second the last, and the survivor becomes index 0.
    for (int pass = 0; pass < CombatantIndex::kMaxMonsters; ++pass) {
        for (auto it = monsters_.begin(); it != monsters_.end(); ++it) {
            if (it->getHP() == 0) {
                monsters_.erase(it);
                ++removed;
                break;
            }
        }
    }
    if (removed > 0) {
        // Erasing shifts the indexes of later monsters, so the old order and death flags would
        // refer to the wrong ones.
        initTurnOrder();
        deathShown_.fill(false);
    }
    if (monsters_.empty()) {
        passives(SKILL_TYPE_PASSIVE_KILL);
        victory_.turns = turnCount_;
        outcome_ = Outcome::Victory;
        endCombat();
    }
}

// The outcome is left to the caller; removeMonster sets Victory first. A game over does not come
// through here, so it gets neither these passives nor the final tick.
void CCombat::endCombat() {
    passives(SKILL_TYPE_PASSIVE_ALWAYS);
    endTicks_ = CStatusTicker::applyStatusList(*user_, nullptr, kTickDelay);
    phase_ = Phase::Ended;
    currentPosition_ = -1;
}
