// Resolution of a turn: every chosen slot becomes numbers and a duration, and the playback
// schedule is laid out. Real HP and MP are not touched here.
#include <algorithm>
#include <cmath>

#include "combat/CCombat.h"
#include "combat/CCombatFormula.h"
#include "combat/CStatusTicker.h"
#include "combat/CombatantIndex.h"
#include "core/Random.h"
#include "model/CItemList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CUser.h"

namespace {

// Durations in seconds that a slot returns to startTurnAction(), which starts the next slot that
// much later. A slot that does nothing returns 0 and takes no time.
constexpr float kStunned = 0.3f;
constexpr float kDefended = 0.1f;
constexpr float kCarriedOut = 1.0f;

}  // namespace

// Copies real HP into every slot's row as the starting point of the prediction. Indices nobody
// holds are left as they were, so readers must test exists() before they rely on a row.
void CCombat::initInvisHpList() {
    for (int index = 0; index < CombatantIndex::kCount; ++index) {
        if (exists(index)) {
            invisHp_.setAllRows(index, realHP(index));
        }
    }
}

// Looks in the actor's own skill list first and falls back to the catalogue when the actor or the
// entry isn't found. The level of the entry picks the effect row, so taking the catalogue entry
// directly could give another strength.
CSkill CCombat::actorSkill(int actor, int skillID) const {
    const CSkillList* list = nullptr;
    if (const CMonster* m = monster(actor)) {
        list = &m->getSkillList();
    } else if (const CPartyMember* p = member(actor)) {
        list = &p->getSkillList();
    }
    if (list != nullptr) {
        const auto it = list->getSkillItByID(skillID);
        if (it != list->end()) {
            return *it;
        }
    }
    return skills().getSkillByID(skillID);
}

CSkillHasEffect CCombat::actorSkillEffect(int actor, int skillID) const {
    return skillEffects().getEffectBySkillIDandLev(skillID, actorSkill(actor, skillID).getLevel());
}

// Draws a living target at random from the side of the slot's current target, judged by predicted
// HP. When nobody on that side is alive it returns the old target. Callers use this only after
// finding the old target dead, so getting the same index back tells them there is nobody to hit.
int CCombat::getLivedTarget(int position) {
    const CTurnAction& slot = turnList_.at(position);
    const int target = slot.getTarget();
    // A combatant nobody holds any more counts as dead.
    auto pred = [&](int index) { return exists(index) ? invisHp_.getInvisHpList(position, index) : 0; };
    if (CombatantIndex::isPartySide(target)) {
        const int companions = companionCount();
        bool anyAlive = false;
        for (int c = CombatantIndex::kHero; c <= CombatantIndex::kHero + companions; ++c) {
            anyAlive = anyAlive || pred(c) > 0;
        }
        // The loop below ends only on a living member, so without this check it would run forever
        // against a fallen party.
        if (!anyAlive) {
            return target;
        }
        for (;;) {
            // With two companions the remainder is 0 to 2, which covers the hero and both
            // companions. A dead pick is simply drawn again.
            const int c = CombatantIndex::kHero + static_cast<int>(Random::lrand48() % (companions + 1));
            if (pred(c) >= 1) {
                return c;
            }
        }
    }
    const int n = monsterCount();
    bool anyAlive = false;
    for (int i = 0; i < n; ++i) {
        anyAlive = anyAlive || pred(i) >= 1;
    }
    if (!anyAlive) {
        return target;
    }
    for (;;) {
        // At least one monster is alive here, so n is 1 or more and the remainder is defined.
        const int i = static_cast<int>(Random::lrand48() % n);
        if (pred(i) >= 1) {
            return i;
        }
    }
}

// Counts every monster at or below 0 in this slot's row, including those brought down by earlier
// slots.
int CCombat::checkingRemoveMonsterCount(int position) const {
    int count = 0;
    for (int i = 0; i < monsterCount(); ++i) {
        if (invisHp_.getInvisHpList(position, i) <= 0) {
            ++count;
        }
    }
    return count;
}

// Gives the duration of a slot whose actor can't act, or -1 when the actor is free to go on. Since
// 0 is a real answer for a dead actor, callers must test for >= 0 and not for a nonzero value.
float CCombat::blockedTurnDuration(int position) const {
    const int actor = turnList_.at(position).getAttacker();
    if (invisHp_.getInvisHpList(position, actor) < 1) {
        return 0.0f;  // predicted dead: the slot does nothing
    }
    if (isBreakAttacker(actor)) {
        return kStunned;
    }
    return -1.0f;
}

float CCombat::attackTurn(int position, float /*clock*/) {
    CTurnAction& slot = turnList_.at(position);
    const int actor = slot.getAttacker();
    if (const float blocked = blockedTurnDuration(position); blocked >= 0.0f) {
        return blocked;
    }
    if (!exists(slot.getTarget()) || invisHp_.getInvisHpList(position, slot.getTarget()) < 1) {
        const int target = getLivedTarget(position);
        if (target == slot.getTarget()) {
            return 0.0f;
        }
        slot.setTarget(target);
    }
    // Worked out after any change of target, so the defence is that of the combatant who is really
    // hit. Attack 50 against defence 100 is scaled by 0.5 and gives 25.
    const int damage = CCombatFormula::attackDamage(abilityOf(actor).atk, abilityOf(slot.getTarget()).def);
    slot.setDecreaseHP(damage);
    // The prediction takes a change, not a new value. Updating it now lets later slots find this
    // target dead and choose another.
    invisHp_.setInvisHpList(position, slot.getTarget(), -damage);
    return kCarriedOut;
}

float CCombat::defenceTurn(int position, float /*clock*/) {
    return invisHp_.getInvisHpList(position, turnList_.at(position).getAttacker()) < 1 ? 0.0f : kDefended;
}

float CCombat::skillTurn(int position, float /*clock*/) {
    CTurnAction& slot = turnList_.at(position);
    const int actor = slot.getAttacker();
    if (const float blocked = blockedTurnDuration(position); blocked >= 0.0f) {
        return blocked;
    }
    const bool predictedDead =
        !exists(slot.getTarget()) || invisHp_.getInvisHpList(position, slot.getTarget()) < 1;
    // A skill usable on the dead keeps its fallen target; others are moved to a living one, or the
    // slot ends without effect.
    if (predictedDead && !skills().getSkillByID(slot.getSkillID()).getIsUseableToDieTarget()) {
        const int target = getLivedTarget(position);
        if (target == slot.getTarget()) {
            return 0.0f;
        }
        slot.setTarget(target);
    }
    const int target = slot.getTarget();
    if (!exists(target)) {
        return 0.0f;  // a skill usable on the dead, aimed at nobody
    }
    const CSkill skill = actorSkill(actor, slot.getSkillID());
    const CSkillHasEffect effect = skillEffects().getEffectBySkillIDandLev(slot.getSkillID(), skill.getLevel());
    const AbillityPoints ability = abilityOf(actor);
    const bool rangeAll = skill.getRange() == SKILL_RANGE_ALL;
    const std::vector<int> concerned = rangeAll ? sideOf(target) : std::vector<int>{target};

    // The three branches exclude each other, and the first with a nonzero rate wins: a skill with
    // both attack and healing rates only attacks. With attack 40, magic attack 20, rates 1.5 and
    // 0.5 and defence 100, the raw sum is 60 + 10 and the damage 35.
    if (effect.getPhysicalAttackRate() != 0.0f || effect.getMagicAttackRate() != 0.0f) {
        // For range all the defence of the chosen target stands for the whole side.
        const int damage = CCombatFormula::skillDamage(ability.atk, ability.matk, effect.getPhysicalAttackRate(),
                                                       effect.getMagicAttackRate(), abilityOf(target).def);
        slot.setDecreaseHP(damage);
        for (int index : concerned) {
            invisHp_.setInvisHpList(position, index, -damage);
        }
    } else if (effect.getDecreaseHpRate() != 0.0f || effect.getDecreaseMpRate() != 0.0f) {
        const int loss = CCombatFormula::trunc(effect.getDecreaseHpRate() * ability.matk);
        slot.setDecreaseHP(loss);
        slot.setDecreaseMP(CCombatFormula::trunc(effect.getDecreaseMpRate() * ability.matk));
        if (rangeAll) {
            for (int index : concerned) {
                invisHp_.setInvisHpList(position, index, -loss);
            }
        } else {
            // The prediction takes a share of the maximum HP, unlike the playback; later slots
            // of the turn see this figure.
            const int change = CCombatFormula::trunc((effect.getDecreaseHpRate() / -100.0f) *
                                                     static_cast<float>(maxHP(target)));
            invisHp_.setInvisHpList(position, target, change);
        }
    } else if (effect.getIncreaseHpRate() != 0.0f || effect.getIncreaseMpRate() != 0.0f) {
        const int heal = CCombatFormula::trunc(effect.getIncreaseHpRate() * ability.matk);
        slot.setIncreaseHP(heal);
        slot.setIncreaseMP(CCombatFormula::trunc(effect.getIncreaseMpRate() * ability.matk));
        for (int index : concerned) {
            // The prediction gains no more than the HP missing: at 80 of 100 a heal of 50 adds 20.
            // The slot keeps the full 50, and changeHP() cuts it to the maximum during playback.
            const int missing = maxHP(index) - invisHp_.getInvisHpList(position, index);
            invisHp_.setInvisHpList(position, index, std::min(heal, missing));
        }
    }
    return kCarriedOut;
}

float CCombat::itemTurn(int position, float /*clock*/) {
    CTurnAction& slot = turnList_.at(position);
    if (const float blocked = blockedTurnDuration(position); blocked >= 0.0f) {
        return blocked;
    }
    const int target = slot.getTarget();
    const CItem item = items().getItemByID(slot.getItemID());
    if (!exists(target)) {
        return 0.0f;
    }
    const int predicted = invisHp_.getInvisHpList(position, target);
    if (predicted < 1 && !item.getIsUseableToDieTarget()) {
        return 0.0f;  // the item stays in the bag
    }
    // Taken only once the checks have passed. The item is spent from here on, even if the playback
    // guard later stops the step.
    user_->getUserInventory().removeItemByID(slot.getItemID(), 1);
    int heal = item.getHealthPoint();
    int mana = item.getManaPoint();
    if (CombatantIndex::isPartySide(target)) {
        const CPartyMember* m = member(target);
        heal = CCombatFormula::itemAmount(item.getHealthPoint(), m->getMHP(), item.getHealthRate());
        mana = CCombatFormula::itemAmount(item.getManaPoint(), m->getMMP(), item.getManaRate());
        // Here the slot itself gets the reduced figure: at 90 of 100 HP a heal of 30 becomes 10.
        // The sum is made in long long so a large heal can't overflow. Mana has no such limit
        // here; changeMP() applies it.
        if (static_cast<long long>(predicted) + heal > m->getMHP()) {
            heal = m->getMHP() - predicted;
        }
    }
    slot.setIncreaseHP(heal);
    slot.setIncreaseMP(mana);
    invisHp_.setInvisHpList(position, target, heal);
    return kCarriedOut;
}

float CCombat::escapeTurn(int position, float /*clock*/) {
    CTurnAction& slot = turnList_.at(position);
    const int actor = slot.getAttacker();
    if (const float blocked = blockedTurnDuration(position); blocked >= 0.0f) {
        return blocked;
    }
    int monsterLevels = 0;
    for (const CMonster& m : monsters_) {
        monsterLevels += m.getLevel();
    }
    const int partyLevels = user_->getTotalLevel(true);
    const CPartyMember* m = member(actor);
    const float bonus = m != nullptr ? m->getIncreaseEscapeRate() : 0.0f;
    const float chance = CCombatFormula::escapeChance(monsterLevels, partyLevels, bonus);
    // The roll is made now and only stored. The combat ends when the effect handler reads the flag
    // during playback.
    slot.setEscapeFlag(CCombatFormula::escapeSucceeds(Random::lrand48(), chance));
    return kCarriedOut;
}

float CCombat::resolve(int position, float clock) {
    switch (turnList_.at(position).getTurnType()) {
        case TURN_TYPE_ATTACK:
            return attackTurn(position, clock);
        case TURN_TYPE_DEFENCE:
            return defenceTurn(position, clock);
        case TURN_TYPE_SKILL:
            return skillTurn(position, clock);
        case TURN_TYPE_ITEM:
            return itemTurn(position, clock);
        case TURN_TYPE_ESCAPE:
            return escapeTurn(position, clock);
        case TURN_TYPE_NONE:
            break;
    }
    return 0.0f;
}

void CCombat::startTurnAction() {
    ++turnCount_;
    plan_.clear();
    plan_.turn = turnCount_;

    passives(SKILL_TYPE_PASSIVE_ALWAYS);
    passives(SKILL_TYPE_PASSIVE_TURN);
    plan_.turnStartTicks = CStatusTicker::applyStatusList(*user_, nullptr, kTickDelay);
    for (int i = 0; i < monsterCount(); ++i) {
        for (CEffectCue& cue : CStatusTicker::applyStatusMonster(monsters_[static_cast<std::size_t>(i)], i, kTickDelay)) {
            plan_.turnStartTicks.push_back(std::move(cue));
        }
    }

    // Must come after the status ticks, which can change real HP, and before the first resolve(),
    // which reads the rows.
    initInvisHpList();
    float clock = kFirstStepTime;
    for (int p = 0; p < CTurnList::kSlots; ++p) {
        CTurnAction& slot = turnList_.at(p);
        if (slot.isEmpty()) {
            continue;
        }
        slot.setPlayTime(clock);
        CTurnPlan::Step step;
        step.position = p;
        step.time = clock;
        // Slots have to be resolved in order, because each one reads the predicted HP left by
        // those before it.
        step.duration = resolve(p, clock);
        step.deathTime = clock + step.duration;
        clock += step.duration;
        const TurnType type = slot.getTurnType();
        // The pause goes on the clock but not into the duration, so deaths are shown when the
        // action ends and the next slot waits until the pause is over.
        if ((type == TURN_TYPE_ATTACK || type == TURN_TYPE_SKILL) && checkingRemoveMonsterCount(p) != 0) {
            step.pause = kDeathPause;
            clock += kDeathPause;
        }
        plan_.steps.push_back(step);
    }
    plan_.endTime = clock;
    buildPlan();
    // Set last, because playMoment() returns nothing outside this phase and needs the finished
    // moments.
    phase_ = Phase::Playback;
}

void CCombat::buildPlan() {
    // Calls that fall into the same moment run in the order the six sequences were started
    // (messages, effects, sounds, HP, MP, deaths), then in slot order.
    std::vector<CTurnPlan::Call> calls;
    for (const CTurnPlan::Step& step : plan_.steps) {
        for (CTurnPlan::Handler handler : {CTurnPlan::Handler::Message, CTurnPlan::Handler::Effect,
                                           CTurnPlan::Handler::Sound, CTurnPlan::Handler::HP,
                                           CTurnPlan::Handler::MP}) {
            calls.push_back({step.time, handler, step.position});
        }
        calls.push_back({step.deathTime, CTurnPlan::Handler::Deaths, step.position});
    }
    // Times are sums of floats and can differ by a tiny rounding error. Comparing whole
    // milliseconds puts 1.3 and 1.3000001 into the same moment.
    auto millis = [](float t) { return std::lround(static_cast<double>(t) * 1000.0); };
    // The sort must be stable: calls with equal time and handler keep the order in which they were
    // added, which is slot order. The handler order rests on the order of the enum's values.
    std::stable_sort(calls.begin(), calls.end(), [&](const CTurnPlan::Call& a, const CTurnPlan::Call& b) {
        if (millis(a.time) != millis(b.time)) {
            return millis(a.time) < millis(b.time);
        }
        return static_cast<int>(a.handler) < static_cast<int>(b.handler);
    });
    for (const CTurnPlan::Call& call : calls) {
        // The calls are sorted, so equal times stand together and only the last moment needs
        // comparing. A slot with duration 0 shares its time with the next one, and their calls
        // then interleave: both messages, then both effects, and so on.
        if (plan_.moments.empty() || millis(plan_.moments.back().time) != millis(call.time)) {
            plan_.moments.push_back({call.time, {}});
        }
        plan_.moments.back().calls.push_back(call);
    }
}
