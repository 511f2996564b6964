/*
 * Plays a complete fight by asking a policy for each party choice and passing the answer to
 * CCombat through the same two-step calls that a player's taps use. The main loop follows the
 * combat's phase: one choice per pass while it waits for input, then a whole turn of playback
 * moments, the defeat check, the turn limit and the closing of the turn. A refused choice is
 * replaced by a basic one so that the loop keeps moving. Outcome, counters and log lines are
 * gathered in the Result. The policies at the end only read the combat and return a choice.
 */
#include "combat/CCombatDriver.h"

#include <cstdio>

#include "combat/CombatantIndex.h"
#include "model/CUser.h"

namespace {

using ChoiceResult = CCombat::Choice::Result;

// Formats with one decimal, so a playback time of 1 becomes "1.0s".
std::string seconds(float t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1fs", static_cast<double>(t));
    return buffer;
}

const char* kindName(CCombatDriver::Choice::Kind kind) {
    switch (kind) {
        case CCombatDriver::Choice::Kind::Attack: return "attack";
        case CCombatDriver::Choice::Kind::Defend: return "defend";
        case CCombatDriver::Choice::Kind::Skill: return "skill";
        case CCombatDriver::Choice::Kind::Item: return "item";
        case CCombatDriver::Choice::Kind::Escape: return "escape";
    }
    return "?";
}

// Applies one choice; returns the rules' last answer and any message they showed.
CCombat::Choice apply(CCombat& combat, const CCombatDriver::Choice& choice) {
    using Kind = CCombatDriver::Choice::Kind;
    switch (choice.kind) {
        case Kind::Attack: {
            const CCombat::Choice c = combat.chooseAttack();
            // The target is passed on only if the command was accepted; otherwise the refusal
            // itself goes back to the caller with its message.
            return c.result == ChoiceResult::NeedsTarget ? combat.userTurnToMonster(choice.target) : c;
        }
        case Kind::Defend:
            return combat.chooseDefence();
        case Kind::Escape:
            return combat.chooseEscape();
        case Kind::Skill: {
            const CCombat::Choice c = combat.chooseSkill(choice.skillID);
            if (c.result != ChoiceResult::NeedsTarget) {
                return c;
            }
            // chooseSkill has set the target mode from the skill's type, and that decides how the
            // target number is read: 0..2 for a monster, 3..6 for a party member. A support skill
            // left with the default target 0 is therefore refused.
            return combat.getTargetMode() == CCombat::TargetMode::SkillOnMonster
                       ? combat.userTurnToMonster(choice.target)
                       : combat.userTurnToUser(choice.target);
        }
        case Kind::Item: {
            const CCombat::Choice c = combat.chooseItem(choice.itemPosition);
            return c.result == ChoiceResult::NeedsTarget ? combat.userTurnToUser(choice.target) : c;
        }
    }
    // A default answer is Ignored, which fight() treats as a refusal.
    return {};
}

// Turns one playback output into log lines, all stamped with the time of its moment. Names are
// looked up by combatant index, so this has to run before closeTurn removes dead monsters from the
// list.
void logOutput(std::vector<std::string>& log, const CCombat& combat, float time, const CPlaybackOutput& out) {
    const std::string at = "  " + seconds(time) + " ";
    if (out.hasMessage) {
        log.push_back(at + out.message);
    }
    if (!out.dungeonMessage.empty()) {
        log.push_back(at + out.dungeonMessage);
    }
    for (const auto& change : out.hpChanges) {
        log.push_back(at + combat.nameOf(change.combatant) + " HP " + std::to_string(change.before) + " -> " +
                      std::to_string(change.after));
    }
    for (const auto& change : out.mpChanges) {
        if (change.before == change.after) {
            continue;  // every step on a member refreshes its MP; only real changes are worth a line
        }
        log.push_back(at + combat.nameOf(change.combatant) + " MP " + std::to_string(change.before) + " -> " +
                      std::to_string(change.after));
    }
    for (const auto& status : out.statuses) {
        log.push_back(at + combat.nameOf(status.combatant) + " receives status " + std::to_string(status.statusID) +
                      (status.applied ? "" : " (no effect)"));
    }
    for (int monster : out.monsterDeaths) {
        log.push_back(at + combat.nameOf(monster) + " falls");
    }
}

}  // namespace

std::string CCombatDriver::describe(const CCombat& combat) {
    std::string text;
    // Walks the whole index range, monsters first, and skips indexes nobody holds. Two combatants
    // give a text such as "A Lv 5 HP 40/50, B Lv 3 HP 12/12".
    for (int index = 0; index < CombatantIndex::kCount; ++index) {
        if (!combat.exists(index)) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += combat.nameOf(index) + " Lv " + std::to_string(combat.levelOf(index)) + " HP " +
                std::to_string(combat.realHP(index)) + "/" + std::to_string(combat.maxHP(index));
    }
    return text;
}

CCombatDriver::Result CCombatDriver::fight(const CMonsterList& encounter, CUser& party,
                                           const CombatCatalogues& catalogues, const Policy& policy) {
    return fight(encounter, party, catalogues, policy, Options());
}

CCombatDriver::Result CCombatDriver::fight(const CMonsterList& encounter, CUser& party,
                                           const CombatCatalogues& catalogues, const Policy& policy,
                                           const Options& options) {
    Result result;
    CCombat combat(encounter, party, catalogues);
    auto note = [&](std::string line) {
        if (options.keepLog) {
            result.log.push_back(std::move(line));
        }
    };
    // Must come before the loop: in the NotStarted phase the loop would leave at once. The
    // returned animations are dropped, as there is no screen to show them.
    combat.start();
    note("start: " + describe(combat));

    while (combat.getPhase() != CCombat::Phase::Ended) {
        if (combat.getPhase() == CCombat::Phase::WaitingForInput) {
            const int actor = combat.getCurrentActor();
            // An empty policy is allowed and yields the default choice, an attack on monster 0.
            const Choice choice = policy ? policy(combat, actor) : Choice{};
            note("  " + combat.nameOf(actor) + " chooses " + kindName(choice.kind) + " on " +
                 combat.nameOf(choice.target));
            const CCombat::Choice answer = apply(combat, choice);
            // Anything but Done leaves the slot incomplete, so the same member would be asked
            // again without the fallback below.
            if (answer.result != ChoiceResult::Done) {
                ++result.refusedChoices;
                note("  refused" + (answer.message.empty() ? std::string() : ": " + answer.message));
                // A choice refused at its target has already set a target mode and perhaps a skill
                // or item ID; this clears them before the fallback.
                combat.cancelChoice();
                // A refused choice becomes a plain attack on the first monster, or a defence
                // when there is no monster to attack (an empty encounter); one of them is always
                // accepted, so the fight cannot stall.
                combat.chooseAttack();
                if (combat.userTurnToMonster(0).result != ChoiceResult::Done) {
                    combat.cancelChoice();
                    combat.chooseDefence();
                }
            }
            continue;
        }
        if (combat.getPhase() != CCombat::Phase::Playback) {
            break;
        }
        // A reference into the combat, read only until closeTurn, which may start another turn
        // with a new plan.
        const CTurnPlan& plan = combat.getTurnPlan();
        note("turn " + std::to_string(plan.turn));
        // The phase is tested before each moment because playing one can end the combat, as an
        // escape does; the remaining moments are then skipped.
        for (std::size_t m = 0; m < plan.moments.size() && combat.getPhase() == CCombat::Phase::Playback; ++m) {
            const float time = plan.moments[m].time;
            for (const CPlaybackOutput& out : combat.playMoment(m)) {
                // logOutput writes to the log directly instead of through note, so the option is
                // checked here, which also saves the formatting.
                if (options.keepLog) {
                    logOutput(result.log, combat, time, out);
                }
            }
        }
        if (combat.getPhase() != CCombat::Phase::Playback) {
            break;  // escaped during the playback
        }
        // Checked before the turn limit, so a party that falls in the last permitted turn is
        // reported as GameOver and not as None.
        if (combat.checkingGameOverByScene()) {
            break;
        }
        // With maxTurns at 200, turn 200 is still played but not closed, and the outcome stays
        // None.
        if (combat.getTurnCount() >= options.maxTurns) {
            note("turn limit reached");
            break;
        }
        // Either ends the combat in victory or opens the next command phase; the loop reads the
        // new phase on its next pass.
        combat.closeTurn();
    }

    result.outcome = combat.getOutcome();
    result.turns = combat.getTurnCount();
    result.victory = combat.getVictoryReport();
    result.saveProfile = result.outcome == CCombat::Outcome::GameOver;
    switch (result.outcome) {
        case CCombat::Outcome::Victory:
            note("victory after " + std::to_string(result.victory.turns) + " turns: " +
                 std::to_string(result.victory.monstersAtStart) + " monsters, " +
                 std::to_string(result.victory.totalExp) + " exp, " + std::to_string(result.victory.totalGold) +
                 " gold");
            break;
        case CCombat::Outcome::Escaped:
            note("escaped after " + std::to_string(result.turns) + " turns");
            break;
        case CCombat::Outcome::GameOver:
            // The party was changed in place, so this reads the HP that checkingGameOverByScene
            // has just set.
            note("game over after " + std::to_string(result.turns) + " turns; hero HP set to " +
                 std::to_string(party.getHP()) + " for the save");
            break;
        case CCombat::Outcome::None:
            break;
    }
    return result;
}

CCombatDriver::Policy CCombatDriver::attackFirstMonster() {
    // The default Choice already is an attack on monster 0, so neither argument is needed.
    return [](const CCombat&, int) { return Choice{}; };
}

CCombatDriver::Policy CCombatDriver::alwaysDefend() {
    return [](const CCombat&, int) {
        Choice choice;
        choice.kind = Choice::Kind::Defend;
        return choice;
    };
}

CCombatDriver::Policy CCombatDriver::alwaysEscape() {
    return [](const CCombat&, int) {
        Choice choice;
        choice.kind = Choice::Kind::Escape;
        return choice;
    };
}

CCombatDriver::Policy CCombatDriver::firstAffordableSkill() {
    return [](const CCombat& combat, int actor) {
        Choice choice;
        // The hero's MP is held by the user itself, a companion's in the companion list, whose
        // position is derived from the combatant index. The actor must therefore be a party
        // member.
        const int mp = actor == CombatantIndex::kHero
                           ? combat.getUser().getMP()
                           : combat.getUser()
                                 .getUserHasCharactor()[static_cast<std::size_t>(CombatantIndex::companionPosition(actor))]
                                 .getMP();
        for (const CSkill& skill : combat.getActiveSkills(actor)) {
            // Takes the first affordable skill in list order, not the strongest or cheapest: with
            // 10 MP and costs of 12, 8 and 5, the one costing 8 is chosen.
            if (combat.getSkillCost(actor, skill.getID()) > mp) {
                continue;
            }
            choice.kind = Choice::Kind::Skill;
            choice.skillID = skill.getID();
            if (skill.getType() == SKILL_TYPE_SUPPORT) {
                // The living member with the lowest share of HP.
                int best = CombatantIndex::kHero;
                // Starts above a full-health ratio of 1, so the first living member replaces it.
                // With the hero at 40/50 (0.8) and the first companion at 12/30 (0.4), the
                // companion is chosen; on a tie the lower index stays.
                float bestRatio = 2.0f;
                for (int c = CombatantIndex::kHero; c <= CombatantIndex::kHero + combat.companionCount(); ++c) {
                    if (combat.realHP(c) <= 0 || combat.maxHP(c) <= 0) {
                        continue;
                    }
                    const float ratio = static_cast<float>(combat.realHP(c)) / static_cast<float>(combat.maxHP(c));
                    if (ratio < bestRatio) {
                        best = c;
                        bestRatio = ratio;
                    }
                }
                choice.target = best;
            }
            // An attack skill keeps the default target 0, the first monster.
            return choice;
        }
        // Nothing was affordable, so this is still the default plain attack.
        return choice;
    };
}
