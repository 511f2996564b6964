// The combat screen's playback of a resolved turn: each moment of the rules' plan is played when
// its time comes (messages, effects, sounds, HP and MP bars, deaths), then the end of the turn, and
// the three endings: victory, escape and game over.
#include "combat/CPlaybackOutput.h"
#include "combat/CombatScene.h"
#include "combat/CombatantIndex.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/engine/Label.h"
#include "frontend/flow/GameOverScene.h"
#include "frontend/flow/SaveReport.h"
#include "frontend/ui/CMessageManager.h"
#include "frontend/ui/CharactorBar.h"
#include "frontend/ui/Effects.h"

namespace {

constexpr float kRemovalPause = 0.5f;  // between the end of the playback and the removal of the dead
constexpr int kScreensPoppedOnGameOver = 3;  // the combat, the floor and the dungeon selection

// Where a cue plays on `screen`: a monster sprite, a party-bar entry (its menu moves, its button
// marks the place) or the centre of the window. Null node: nothing to play on.
struct CueTarget {
    engine::Node* node = nullptr;
    engine::Vec2 centre;
};

CueTarget findCueTarget(engine::Node* screen, int nodeTag) {
    CueTarget target;
    const engine::Size win = engine::Director::get().getWinSize();
    if (nodeTag == CEffectCue::kScreenCentre) {
        target.node = screen;
        target.centre = {win.width / 2, win.height / 2};
        return target;
    }
    engine::Node* node = screen->getChildByTag(nodeTag);
    if (node == nullptr) {
        return target;
    }
    target.node = node;
    engine::Node* marker = node->getChildByTag(nodeTag);  // the button of a party-bar entry
    target.centre = marker != nullptr ? marker->getWorldBoundingBox().center() : node->getPosition();
    return target;
}

}  // namespace

void CombatScene::playCue(engine::Node* screen, const CEffectCue& cue) {
    if (screen == nullptr) {
        return;
    }
    const CueTarget target = findCueTarget(screen, cue.nodeTag);
    if (target.node == nullptr) {
        return;
    }
    switch (cue.kind) {
        case CEffectCue::Kind::Animation:
            animationEffect(cue.delay, cue.sheet, cue.framePrefix, cue.frameCount, cue.secondsPerFrame, screen,
                            target.centre, [](engine::Node* sprite) { sprite->removeFromParent(); }, nullptr,
                            cue.backdrop);
            return;
        case CEffectCue::Kind::Shake:
            shakeEffect(cue.delay, target.node);
            return;
        case CEffectCue::Kind::Sway:
            feelEffect(cue.delay, target.node);
            return;
        case CEffectCue::Kind::Blink:
            blankEffect(cue.delay, target.node);
            return;
        case CEffectCue::Kind::FadeOut:
            removeEffect(cue.delay, target.node);
            return;
    }
}

// The last choice of the turn was made and the rules resolved the turn: no menu while it plays.
void CombatScene::startTurnPlayback() {
    state_ = InputState::Idle;
    removeChoiceNodes();
    disappearCommandMenu();
    const CTurnPlan& plan = combat_.getTurnPlan();
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTurnLabelTag))) {
        char text[16];
        std::snprintf(text, sizeof text, "%2d", plan.turn);
        label->setString(text);
    }
    drawMonsterHP();
    unselectedCharactorAll(this, refs_.user);
    for (const CEffectCue& cue : plan.turnStartTicks) {
        playCue(this, cue);
    }
    redrawCharactorHP(this, refs_.user);
    redrawCharactorMP(this, refs_.user);
    redrawMonsterHP();

    // One sequence holds the whole schedule: each moment's calls already come in the order of the six
    // playback tracks, so frames that share a time run them in that order.
    std::vector<engine::ActionPtr> steps;
    float clock = 0;
    for (std::size_t m = 0; m < plan.moments.size(); ++m) {
        steps.push_back(engine::delay(plan.moments[m].time - clock));
        steps.push_back(engine::call([this, m] { playMoment(m); }));
        clock = plan.moments[m].time;
    }
    steps.push_back(engine::delay(plan.endTime > clock ? plan.endTime - clock : 0));
    steps.push_back(engine::call([this] { endOfTurn(); }));
    runAction(engine::sequence(std::move(steps)));
}

void CombatScene::playMoment(std::size_t momentIndex) {
    if (leaving_) {
        return;
    }
    for (const CPlaybackOutput& out : combat_.playMoment(momentIndex)) {
        showOutput(out);
        if (out.escape == CPlaybackOutput::Escape::Succeeded) {
            escaped(out);
            return;
        }
    }
}

void CombatScene::showOutput(const CPlaybackOutput& out) {
    if (out.hasMessage) {
        showMessage(out.message);
    }
    for (const CEffectCue& cue : out.effects) {
        playCue(this, cue);
    }
    for (const std::string& sound : out.sounds) {
        sound_.playSFX(sound);
    }
    if (out.redrawPartyHP) {
        redrawCharactorHP(this, refs_.user);
    }
    if (out.redrawPartyMP) {
        redrawCharactorMP(this, refs_.user);
    }
    if (out.redrawMonsterHP) {
        redrawMonsterHP();
    }
}

// The final sequence of a turn: game over, or the HP bars go and the dead are removed 0.5 s later.
void CombatScene::endOfTurn() {
    if (leaving_) {
        return;
    }
    if (combat_.checkingGameOverByScene()) {
        gameOver();
        return;
    }
    disappearMonsterHP();
    runAction(engine::sequence(engine::delay(kRemovalPause), engine::call([this] { closeTurn(); })));
}

void CombatScene::closeTurn() {
    if (leaving_) {
        return;
    }
    const int before = shownMonsterCount_;
    combat_.closeTurn();
    if (combat_.getPhase() == CCombat::Phase::Ended) {
        if (combat_.getOutcome() == CCombat::Outcome::Victory) {
            victory();
        }
        return;
    }
    if (combat_.monsterCount() != before) {
        redrawNormalMonster();
    }
    showCommandPhase();
}

// Victory and escape: the closing tick shows on the floor screen, the music stops, the combat pops
// and the floor's own sound comes back.
void CombatScene::leaveCombat() {
    leaving_ = true;
    state_ = InputState::Idle;
    stopAllActions();
    sound_.stopBGMusic();
    if (dungeon_ != nullptr) {
        for (const CEffectCue& cue : combat_.getEndTicks()) {
            playCue(dungeon_, cue);
        }
        redrawCharactorHP(dungeon_, refs_.user);
        redrawCharactorMP(dungeon_, refs_.user);
    }
    engine::Director::get().popScene();
    if (dungeon_ != nullptr) {
        dungeon_->playDungeonBackgroundSFX();
    }
}

void CombatScene::victory() {
    leaveCombat();
    if (dungeon_ != nullptr) {
        const CCombat::VictoryReport& report = combat_.getVictoryReport();
        dungeon_->increaseCombatInfoForResultTable(report.turns, report.monstersAtStart, report.totalExp,
                                                   report.totalGold);
    }
}

void CombatScene::escaped(const CPlaybackOutput& out) {
    if (dungeon_ != nullptr) {
        changeMessageSmart(dungeon_, out.dungeonMessage);
        dungeon_->setEscapeCurrentRoomFromMonsterRoom();
    }
    leaveCombat();
}

// The whole party is down: the rules left the hero at 1 HP; the profile is saved, the combat, the
// floor and the dungeon selection are popped and the game-over picture is pushed over the village.
void CombatScene::gameOver() {
    leaving_ = true;
    state_ = InputState::Idle;
    stopAllActions();
    sound_.stopBGMusic();
    std::shared_ptr<engine::Scene> over =
        GameOverScene::scene(refs_.user, refs_.charactorList, refs_.dropItemList, refs_.expTable, refs_.itemList,
                             refs_.monsterList, refs_.skillList, refs_.skillHasEffectList, refs_.statusList,
                             refs_.roomEventList, refs_.dungeonHasMonsterList);
    // A failed save is reported on the game-over picture: this screen is about to leave.
    save_report::saveProfile(over->screen() != nullptr ? over->screen() : this, *refs_.user);
    engine::Director& director = engine::Director::get();
    for (int i = 0; i < kScreensPoppedOnGameOver; ++i) {
        director.popScene();
    }
    director.pushScene(over, engine::Transition::fade(0.5));
}
