// Playback of a resolved turn: the step handlers that show the messages, effects and sounds
// and change real HP, MP and statuses, in the moments of the turn plan.
#include <algorithm>

#include "combat/CCombat.h"
#include "combat/CStatusTicker.h"
#include "combat/CombatantIndex.h"
#include "model/CItemList.h"
#include "model/CSkillHasEffectList.h"
#include "model/CSkillList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

namespace {

constexpr float kSlashFrame = 0.04f;       // seconds per frame of the plain attack
constexpr int kSlashFrames = 7;
constexpr float kSingleSkillFrame = 0.04f;
constexpr float kRangeAllSkillFrame = 0.1f;

// Takes a long long so that callers can add a change to an int without overflow. The lower bound
// is tested first, so high must not be below low.
int clampTo(long long value, int low, int high) {
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return static_cast<int>(value);
}

}  // namespace

// Runs the calls of one moment in plan order and returns one output for each call made. The result
// is empty outside the playback phase or when the index is past the last moment.
std::vector<CPlaybackOutput> CCombat::playMoment(std::size_t momentIndex) {
    std::vector<CPlaybackOutput> outputs;
    if (phase_ != Phase::Playback || momentIndex >= plan_.moments.size()) {
        return outputs;
    }
    // A copy: an escape ends the combat halfway and the rest of the moment has no effect.
    const std::vector<CTurnPlan::Call> calls = plan_.moments[momentIndex].calls;
    for (const CTurnPlan::Call& call : calls) {
        if (phase_ != Phase::Playback) {
            break;
        }
        outputs.push_back(playCall(call));
    }
    return outputs;
}

CPlaybackOutput CCombat::playCall(const CTurnPlan::Call& call) {
    CPlaybackOutput out;
    // The handler and position are filled in before the checks, so an output that shows nothing
    // still tells which call it belongs to.
    out.handler = call.handler;
    out.position = call.position;
    if (phase_ != Phase::Playback || call.position < 0 || call.position >= CTurnList::kSlots) {
        return out;
    }
    // The handlers read this copy, so a change to the turn list while they run doesn't alter the
    // slot under them.
    const CTurnAction slot = turnList_.at(call.position);
    if (slot.isEmpty()) {
        return out;
    }
    switch (call.handler) {
        case CTurnPlan::Handler::Message:
            messageByTurnAction(slot, out);
            break;
        case CTurnPlan::Handler::Effect:
            effectByTrunAction(call.position, slot, out);
            break;
        case CTurnPlan::Handler::Sound:
            playSoundByTurnAction(slot, out);
            break;
        case CTurnPlan::Handler::HP:
            redrawHPByTurnAction(slot, out);
            break;
        case CTurnPlan::Handler::MP:
            redrawMPByTurnAction(slot, out);
            break;
        case CTurnPlan::Handler::Deaths:
            checkingMonster(call.position, out);
            break;
    }
    return out;
}

// Asks the catalogue entry, not the actor's own copy of the skill. skillTurn() asks the same
// entry, so resolution and playback agree on which skills may keep a dead target.
bool CCombat::canUseOnDead(const CTurnAction& slot) const {
    if (slot.getTurnType() == TURN_TYPE_SKILL) {
        return skills().getSkillByID(slot.getSkillID()).getIsUseableToDieTarget();
    }
    if (slot.getTurnType() == TURN_TYPE_ITEM) {
        return items().getItemByID(slot.getItemID()).getIsUseableToDieTarget();
    }
    return false;
}

// The range comes through actorSkill(), so an entry in the actor's own skill list takes precedence
// over the catalogue. skillTurn() reads the range the same way.
bool CCombat::isRangeAll(const CTurnAction& slot) const {
    return slot.getTurnType() == TURN_TYPE_SKILL &&
           actorSkill(slot.getAttacker(), slot.getSkillID()).getRange() == SKILL_RANGE_ALL;
}

bool CCombat::targetDeadGuard(const CTurnAction& slot) const {
    const TurnType type = slot.getTurnType();
    if (type != TURN_TYPE_ATTACK && type != TURN_TYPE_SKILL && type != TURN_TYPE_ITEM) {
        return false;
    }
    // Real HP is compared with exactly 0, which is where changeHP() stops a falling value. Only
    // the slot's chosen target is looked at, even for a range-all skill.
    return realHP(slot.getTarget()) == 0 && !canUseOnDead(slot);
}

// The common guard of every handler but the deaths: true when the handler shows and changes
// nothing. The effect handler still handles escapes.
bool CCombat::playbackGuardStops(const CTurnAction& slot, bool forEffect) const {
    const TurnType type = slot.getTurnType();
    if (type == TURN_TYPE_NONE || type == TURN_TYPE_DEFENCE || (type == TURN_TYPE_ESCAPE && !forEffect)) {
        return true;
    }
    // Checked again although resolution already looked at the actor: that check used predicted HP,
    // and a status given earlier in the playback can have changed real HP or the actor's state
    // since then.
    if (realHP(slot.getAttacker()) == 0 || isBreakAttacker(slot.getAttacker())) {
        return true;
    }
    return targetDeadGuard(slot);
}

CMessageText::Action CCombat::messageAction(const CTurnAction& slot) const {
    CMessageText::Action action;
    switch (slot.getTurnType()) {
        case TURN_TYPE_ATTACK:
            action.kind = CMessageText::ActionKind::Attack;
            break;
        case TURN_TYPE_SKILL:
            action.kind = isRangeAll(slot) ? CMessageText::ActionKind::SkillAll : CMessageText::ActionKind::SkillSingle;
            action.name = actorSkill(slot.getAttacker(), slot.getSkillID()).getName();
            break;
        case TURN_TYPE_ITEM:
            action.kind = CMessageText::ActionKind::Item;
            action.name = items().getItemByID(slot.getItemID()).getName();
            break;
        // The remaining turn types keep the default kind and an empty name; messageByTurnAction()
        // returns before it gets here with one of them.
        default:
            break;
    }
    return action;
}

void CCombat::messageByTurnAction(const CTurnAction& slot, CPlaybackOutput& out) const {
    const TurnType type = slot.getTurnType();
    if (type == TURN_TYPE_NONE || type == TURN_TYPE_DEFENCE || type == TURN_TYPE_ESCAPE) {
        return;
    }
    const std::string actor = nameOf(slot.getAttacker());
    const std::string target = nameOf(slot.getTarget());
    const CMessageText::Action action = messageAction(slot);
    int messageType = MESSAGE_TYPE_ACTION;
    // The first matching condition decides the text: a dead actor comes before a stunned one, then
    // a dead target, then an avoided attack. Putting the target first would report on the target
    // of an actor who can't act at all.
    if (realHP(slot.getAttacker()) == 0) {
        messageType = MESSAGE_TYPE_ACTOR_DEAD;
    } else if (isBreakAttacker(slot.getAttacker())) {
        messageType = MESSAGE_TYPE_STUNNED;
    } else if (targetDeadGuard(slot)) {
        messageType = isRangeAll(slot) ? MESSAGE_TYPE_ACTION : MESSAGE_TYPE_TARGET_DEAD;
    } else if (type == TURN_TYPE_ATTACK && slot.getDecreaseHP() == 0) {
        messageType = MESSAGE_TYPE_AVOIDED;
    }
    out.hasMessage = true;
    out.message = CMessageText::compose(messageType, "", actor, target, "", action);
}

void CCombat::effectByTrunAction(int position, const CTurnAction& slot, CPlaybackOutput& out) {
    // An escape speaks through this handler only (the message handler skips escapes), so a
    // stunned escaper's step shows the stun text here.
    if (slot.getTurnType() == TURN_TYPE_ESCAPE && realHP(slot.getAttacker()) != 0 &&
        isBreakAttacker(slot.getAttacker())) {
        out.hasMessage = true;
        out.message = CMessageText::compose(MESSAGE_TYPE_STUNNED, "", nameOf(slot.getAttacker()));
        return;
    }
    // Passing true lets an escape through the guard, which stops it for the other handlers. A dead
    // escaper is still stopped here, since the branch above takes only living ones.
    if (playbackGuardStops(slot, true)) {
        return;
    }
    const int actor = slot.getAttacker();
    const int target = slot.getTarget();
    switch (slot.getTurnType()) {
        case TURN_TYPE_ESCAPE:
            // This compares predicted HP in the escape's own row, so kills by earlier slots count
            // even if their fade-out has not been shown.
            if (checkingRemoveMonsterCount(position) == monsterCount()) {
                return;  // every monster is down: the turn ends in victory instead
            }
            if (slot.getEscapeFlag()) {
                out.escape = CPlaybackOutput::Escape::Succeeded;
                out.dungeonMessage = CMessageText::compose(MESSAGE_TYPE_ESCAPED);
                // The outcome is set first, so it is already in place when endCombat() runs.
                // playMoment() then sees that the phase has changed and drops the remaining calls
                // of the moment.
                outcome_ = Outcome::Escaped;
                endCombat();
            } else {
                out.escape = CPlaybackOutput::Escape::Failed;
                out.hasMessage = true;
                out.message = CMessageText::compose(MESSAGE_TYPE_ESCAPE_FAILED, "", nameOf(actor));
            }
            return;
        case TURN_TYPE_ITEM:
            return;  // no animation
        case TURN_TYPE_ATTACK:
            out.effects.push_back(CEffectCue::animation(CombatantIndex::nodeTag(target), "Default/Slash", "Slash",
                                                        kSlashFrames, kSlashFrame));
            // Zero damage on the slot makes the target sway aside; any other figure makes it shake
            // and blink. The slash itself is shown in both cases.
            if (slot.getDecreaseHP() == 0) {
                out.effects.push_back(CEffectCue::move(CEffectCue::Kind::Sway, CombatantIndex::nodeTag(target)));
            } else {
                out.effects.push_back(CEffectCue::move(CEffectCue::Kind::Shake, CombatantIndex::nodeTag(target)));
                out.effects.push_back(CEffectCue::move(CEffectCue::Kind::Blink, CombatantIndex::nodeTag(target)));
            }
            return;
        case TURN_TYPE_SKILL:
            break;
        default:
            return;
    }

    const CSkill skill = actorSkill(actor, slot.getSkillID());
    // The effect row depends on the skill's level, so the level is taken from the actor's own
    // entry and not from the catalogue.
    const CSkillHasEffect effect = skillEffects().getEffectBySkillIDandLev(slot.getSkillID(), skill.getLevel());
    if (CombatantIndex::isPartySide(actor)) {
        // The cost is taken now; a caster short of MP ends at 0 and the skill still works.
        const int mp = member(actor)->getMP();
        // The new value is worked out first and then turned into a change, because changeMP()
        // takes a difference. With 5 MP and a cost of 8, max(-3, 0) - 5 gives -5. The effect
        // handler runs before the MP handler of the same step, so MP restored by the skill is
        // added after the cost is paid.
        changeMP(actor, std::max(mp - effect.getMana(), 0) - mp, out);
        out.redrawPartyMP = true;
    }
    const std::string sheet = "Skill/" + skill.getName();
    const int frames = skill.getEffectImageCount();
    if (skill.getRange() == SKILL_RANGE_ALL) {
        // A range-all attack gets a single animation in the middle of the screen with the
        // backdrop, and no shake or blink on the separate targets. A frame count of 0 means the
        // skill has no animation.
        if (frames != 0 && skill.getType() == SKILL_TYPE_ATTACK) {
            out.effects.push_back(CEffectCue::animation(CEffectCue::kScreenCentre, sheet, skill.getName(), frames,
                                                        kRangeAllSkillFrame, true));
        } else if (frames != 0 && skill.getType() == SKILL_TYPE_SUPPORT && CombatantIndex::isPartySide(target)) {
            // The bound is inclusive because i = 0 is the hero and the companions follow. The
            // delays stagger the animations by a third of a second: 0, 0.33, 0.67 and so on.
            for (int i = 0; i <= companionCount(); ++i) {
                out.effects.push_back(CEffectCue::animation(CombatantIndex::nodeTag(CombatantIndex::kHero + i), sheet,
                                                            skill.getName(), frames, kRangeAllSkillFrame, false,
                                                            static_cast<float>(i) / 3.0f));
            }
        }
    } else if (frames != 0) {
        out.effects.push_back(CEffectCue::animation(CombatantIndex::nodeTag(target), sheet, skill.getName(), frames,
                                                    kSingleSkillFrame));
        // Only an attack makes the target react; a support skill on a single target plays its
        // animation alone.
        if (skill.getType() == SKILL_TYPE_ATTACK) {
            out.effects.push_back(CEffectCue::move(CEffectCue::Kind::Shake, CombatantIndex::nodeTag(target)));
            out.effects.push_back(CEffectCue::move(CEffectCue::Kind::Blink, CombatantIndex::nodeTag(target)));
        }
    }
    // An ID of -1 means that the skill gives no status. This stands outside the animation
    // branches, so a skill without frames can still give one.
    if (effect.getStatusID() != -1) {
        giveSkillStatus(slot, effect.getStatusID(), out);
    }
}

// Puts the status on each target and applies it once at once, without waiting for the next turn's
// tick. That first application can change real HP. As the effect handler runs ahead of sound, HP
// and MP, a target that dies here makes targetDeadGuard() stop those handlers for this step,
// unless the skill is usable on the dead.
void CCombat::giveSkillStatus(const CTurnAction& slot, int statusID, CPlaybackOutput& out) {
    const CStatus status = statuses().getStatusByID(statusID);
    if (status.getID() == -1) {
        return;  // the skill names a status the catalogue does not know
    }
    auto give = [&](int index) {
        // Read before the status is applied, because both the alive flag and the HP comparison
        // below need the earlier value.
        const int before = realHP(index);
        std::vector<CEffectCue> cues;
        if (CMonster* m = monster(index)) {
            m->getStatusList().insertStatus(status);
            cues = CStatusTicker::applyOneStatusMonster(*m, index, status, 0.0f);
        } else if (index == CombatantIndex::kHero) {
            user_->getStatusList().insertStatus(status);
            cues = CStatusTicker::applyOneStatusUser(*user_, status, 0.0f);
        } else if (exists(index)) {
            const int k = CombatantIndex::companionPosition(index);
            CCharactor& companion = user_->getUserHasCharactor()[static_cast<std::size_t>(k)];
            companion.getStatusList().insertStatus(status);
            cues = CStatusTicker::applyOneStatusCharactor(companion, k, status, 0.0f);
        } else {
            return;
        }
        out.statuses.push_back({index, statusID, before > 0});
        for (CEffectCue& cue : cues) {
            out.effects.push_back(std::move(cue));
        }
        // The ticker has already changed the HP, so the change is only recorded. Going through
        // changeHP() would take it a second time.
        if (realHP(index) != before) {
            out.hpChanges.push_back({index, before, realHP(index)});
            // The flags are combined with their earlier value, because a range-all skill calls
            // give() once per target and a later target without a change must not clear them.
            out.redrawPartyHP = out.redrawPartyHP || CombatantIndex::isPartySide(index);
            out.redrawMonsterHP = out.redrawMonsterHP || CombatantIndex::isMonster(index);
        }
    };
    if (isRangeAll(slot)) {
        for (int index : sideOf(slot.getTarget())) {
            give(index);
        }
    } else {
        give(slot.getTarget());
    }
}

// Adds at most one sound per step. Items add none, and escapes are stopped by the guard. The
// skill's file is named after the entry found by actorSkill(), as its animation sheet is.
void CCombat::playSoundByTurnAction(const CTurnAction& slot, CPlaybackOutput& out) const {
    if (playbackGuardStops(slot, false)) {
        return;
    }
    if (slot.getTurnType() == TURN_TYPE_ATTACK) {
        out.sounds.push_back("attack_slash.wav");  // a miss plays the same file
    } else if (slot.getTurnType() == TURN_TYPE_SKILL) {
        out.sounds.push_back("Skill/" + actorSkill(slot.getAttacker(), slot.getSkillID()).getName() + ".wav");
    }
}

// Applies a signed change to real HP and keeps it between 0 and the maximum. With 30 of 100 HP,
// -45 ends at 0 and +90 ends at 100. A record is added even when the value stays the same, so
// before and after can be equal.
void CCombat::changeHP(int index, int delta, CPlaybackOutput& out) {
    if (!exists(index)) {
        return;
    }
    const int before = realHP(index);
    // The upper bound is raised to at least 0, so a negative maximum can't put it below the lower
    // one.
    const int after = clampTo(static_cast<long long>(before) + delta, 0, std::max(maxHP(index), 0));
    setRealHP(index, after);
    out.hpChanges.push_back({index, before, after});
}

// Works as changeHP() does, but only for party members: member() gives null for anyone else and
// nothing is recorded.
void CCombat::changeMP(int index, int delta, CPlaybackOutput& out) {
    CPartyMember* m = member(index);
    if (m == nullptr) {
        return;
    }
    const int before = m->getMP();
    const int after = clampTo(static_cast<long long>(before) + delta, 0, std::max(m->getMMP(), 0));
    m->setMP(after);
    out.mpChanges.push_back({index, before, after});
}

void CCombat::redrawHPByTurnAction(const CTurnAction& slot, CPlaybackOutput& out) {
    if (playbackGuardStops(slot, false)) {
        return;
    }
    // One signed figure covers both directions, so damage and healing share the code below.
    const int delta = slot.getIncreaseHP() - slot.getDecreaseHP();
    const int target = slot.getTarget();
    if (isRangeAll(slot)) {
        // Only the living are reached: a range-all heal revives nobody.
        for (int index : sideOf(target)) {
            if (realHP(index) > 0) {
                changeHP(index, delta, out);
            }
        }
    } else {
        // There is no HP test here, unlike in the range-all loop. The guard lets a dead target
        // pass only for a skill or item usable on the dead, and this is the line where such a
        // target regains HP.
        changeHP(target, delta, out);
    }
    out.redrawPartyHP = CombatantIndex::isPartySide(target);
    out.redrawMonsterHP = !CombatantIndex::isPartySide(target);
}

void CCombat::redrawMPByTurnAction(const CTurnAction& slot, CPlaybackOutput& out) {
    if (playbackGuardStops(slot, false) || !CombatantIndex::isPartySide(slot.getTarget())) {
        return;  // monsters have no MP
    }
    const int delta = slot.getIncreaseMP() - slot.getDecreaseMP();
    // Members at 0 HP are skipped here as in the HP handler, so a range-all skill changes the MP
    // of the living only.
    if (isRangeAll(slot)) {
        for (int index : sideOf(slot.getTarget())) {
            if (realHP(index) > 0) {
                changeMP(index, delta, out);
            }
        }
    } else {
        changeMP(slot.getTarget(), delta, out);
    }
    out.redrawPartyMP = true;
}

// Reports the monsters that are down in the predicted row of this slot, not those whose real HP is
// 0. It runs at the step's death time, after the duration of the step.
void CCombat::checkingMonster(int position, CPlaybackOutput& out) {
    for (int i = 0; i < monsterCount(); ++i) {
        // A monster stays at or below 0 in later rows too, so deathShown_ is needed to keep its
        // sound and fade-out from repeating at each following step.
        if (invisHp_.getInvisHpList(position, i) <= 0 && !deathShown_[static_cast<std::size_t>(i)]) {
            deathShown_[static_cast<std::size_t>(i)] = true;
            out.monsterDeaths.push_back(i);
            out.sounds.push_back("Dungeon/monster_dead.wav");
            out.effects.push_back(CEffectCue::move(CEffectCue::Kind::FadeOut, CombatantIndex::nodeTag(i)));
        }
    }
}
