// Fights: the balance runs' policy decides, the player taps its choice on the combat screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../balance/BalancePolicy.h"
#include "CampaignPlayer.h"
#include "combat/CCombatDriver.h"
#include "combat/CombatScene.h"
#include "combat/CombatantIndex.h"
#include "data/CGameDatabase.h"
#include "frontend/flow/CTitleSession.h"
#include "model/CUser.h"

namespace {
using State = CombatScene::InputState;

// Path of a node whose parent carries the same tag: 46 gives "46/46".
std::string both(int tag) { return std::to_string(tag) + "/" + std::to_string(tag); }

// The node a target choice taps: a monster's name bar, or a party-bar entry.
std::string targetPath(int target) {
    // Indices below kHero are monsters, those from kHero on are the party: the first companion,
    // kHero + 1, gives "47/47".
    if (target < CombatantIndex::kHero) return both(CombatScene::kNameBarTag + target);
    return both(46 + target - CombatantIndex::kHero);
}
}  // namespace

// Plays one fight to its end by polling: wait until the screen takes a command, ask the policy,
// tap its choice, let time pass. Does nothing when the running screen is no combat.
void CampaignPlayer::fight() {
    auto* c = dynamic_cast<CombatScene*>(driver_.runningScreen());
    if (c == nullptr) return;
    ++report_.fights;
    ++floorFights_;
    const CCombatDriver::Policy policy =
        BalancePolicy::sensible(db().skillHasEffectList, static_cast<unsigned>(o_.seed) + ++fightSerial_ * 7919u,
                                &db().itemList);
    // Read now because it is needed after the loop, when c may no longer exist.
    const bool boss = c->combat().isBossCombat();
    const bool trace = boss && std::getenv("MURKVALE_CAMPAIGN_TRACE") != nullptr;
    if (trace) std::printf("boss fight: %s\n", CCombatDriver::describe(c->combat()).c_str());
    int lastTurn = -1;
    int lastActor = -1;
    int repeats = 0;
    std::vector<bool> down(4, false);
    // The combat is reached through c, so each pass first makes sure that c is still the running
    // screen.
    while (driver_.runningScreen() == c && !driver_.ended()) {
        const CCombat& combat = c->combat();
        // Members who fell during the fight.
        for (int i = 0; i < 1 + combat.companionCount() && i < 4; ++i) {
            const bool now = combat.realHP(CombatantIndex::kHero + i) <= 0;
            // Counts the change from standing to fallen, so a member lying down for many passes
            // counts once, and one revived who falls again counts twice.
            if (now && !down[static_cast<std::size_t>(i)]) ++report_.deaths;
            down[static_cast<std::size_t>(i)] = now;
        }
        if (c->inputState() != State::Command || combat.getPhase() != CCombat::Phase::WaitingForInput ||
            !driver_.exists("34")) {
            if (c->inputState() != State::Idle && c->inputState() != State::Command) {
                tapNode("45/45");  // a choice left half made: cancel it
            }
            // Game time moves only through driver calls; without this wait the loop would poll the
            // same moment forever.
            driver_.wait(0.1);
            continue;
        }
        const int actor = combat.getCurrentActor();
        // The same actor in the same turn means that the last choice did not take effect.
        if (actor == lastActor && combat.getTurnCount() == lastTurn) {
            // The policy gets four tries for an actor and turn; from the fifth pass on, the plain
            // attack is used until either changes.
            if (++repeats > 3) {
                // The screen refused the policy's choice more than once: a plain attack.
                tapNode("34/35");
                for (int m = 0; m < combat.monsterCount(); ++m) {
                    // Stops at the first living monster whose name bar can be tapped.
                    if (combat.realHP(m) > 0 && tapNode(targetPath(m))) break;
                }
                driver_.wait(0.1);
                continue;
            }
        } else {
            repeats = 0;
        }
        lastActor = actor;
        lastTurn = combat.getTurnCount();
        const CCombatDriver::Choice choice = policy(combat, actor);
        if (trace) {
            std::printf("  turn %d actor %d kind %d skill %d target %d | %s\n", combat.getTurnCount(), actor,
                        static_cast<int>(choice.kind), choice.skillID, choice.target,
                        CCombatDriver::describe(combat).c_str());
        }
        using Kind = CCombatDriver::Choice::Kind;
        switch (choice.kind) {
            case Kind::Defend: tapNode("34/36"); break;
            case Kind::Escape: tapNode("34/39"); break;
            case Kind::Attack:
                // The target is tapped only if the attack button was, since otherwise the screen
                // is not asking for one.
                if (tapNode("34/35")) tapNode(targetPath(choice.target));
                break;
            case Kind::Skill: {
                const std::vector<CSkill> skills = combat.getActiveSkills(actor);
                auto at = std::find_if(skills.begin(), skills.end(),
                                       [&](const CSkill& s) { return s.getID() == choice.skillID; });
                // Leaving here taps nothing more; the next pass cancels an open choice and asks
                // the policy again.
                if (at == skills.end() || !tapNode("34/37")) break;
                const int order = static_cast<int>(at - skills.begin());
                // The position among the active skills gives page and button: position
                // kSkillButtons is the first button of the second page, one page tap away.
                const int page = order / CombatScene::kSkillButtons;
                for (int p = 0; p < page; ++p) tapNode("62/68");
                const std::string button = "62/" + std::to_string(CombatScene::kFirstSkillButtonTag +
                                                                  order % CombatScene::kSkillButtons);
                tapNode(button);
                tapNode(button);
                // A support skill for the whole party still waits for a member, an attack skill for a
                // monster: tap one of the kind the screen waits for.
                if (c->inputState() == State::SkillOnParty) {
                    // A target that is no party member is replaced by the caster, so the screen
                    // still gets an answer.
                    tapNode(targetPath(choice.target >= CombatantIndex::kHero ? choice.target : actor));
                } else if (c->inputState() == State::SkillTarget) {
                    // -1 marks a choice without a monster, and the loop then takes the first
                    // living one.
                    int target = choice.target < CombatantIndex::kHero ? choice.target : -1;
                    for (int m = 0; target < 0 && m < combat.monsterCount(); ++m) {
                        if (combat.realHP(m) > 0) target = m;
                    }
                    // With no living monster target is still -1, which would name a tag below the
                    // first name bar, so it is raised to 0.
                    tapNode(targetPath(std::max(0, target)));
                }
                break;
            }
            case Kind::Item: {
                const std::string cell = "151/91/" + std::to_string(CombatScene::kFirstItemButtonTag + choice.itemPosition);
                if (!tapNode("34/38") || !tapNode(cell)) break;
                // The second tap names the same bag position under another parent: position 3
                // gives "150/1/203".
                tapNode("150/1/" + std::to_string(200 + choice.itemPosition));
                // Only an item that asks for a target gets this tap; for others the state has
                // already moved on.
                if (c->inputState() == State::ItemTarget) tapNode(targetPath(choice.target));
                break;
            }
        }
        // Lets the game act on the taps before the state is read again.
        driver_.wait(0.05);
    }
    // Neither the combat screen nor a plain "Scene" counts as the next screen, so the check below
    // waits until a real one runs or the limit is reached.
    waitFor([&] { return driver_.runningKind() != "CombatScene" && driver_.runningKind() != "Scene"; }, 3);
    if (trace) std::printf("boss fight over: %s\n", driver_.runningKind().c_str());
    if (driver_.runningKind() == "GameOverScene") {
        const CDungeon& dungeon = db().dungeonList.getList()[static_cast<std::size_t>(dungeonIndex_)];
        // Builds a place such as "<dungeon> 3F, the boss"; the ending appears only for a boss
        // fight.
        report_.gameOverPlaces.push_back(dungeon.getName() + " " + std::to_string(floorNumber_) + "F" +
                                         (boss ? ", the boss" : ""));
    }
    // A finished fight counts as progress, whether won, lost or fled.
    lastProgress_ = driver_.gameSeconds();
}
