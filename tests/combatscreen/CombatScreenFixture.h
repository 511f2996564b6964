#pragma once

// The combat screen over the packaged assets and game data, headless: a party loaded from one of
// the play-script profiles (tests/combat/saves/), the screens a dungeon run stacks up below the
// fight (two stand-ins for the village and the dungeon selection, the floor screen), and taps on
// the screen's own nodes.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "combat/CombatScene.h"
#include "core/GameClock.h"
#include "exploration/DungeonScene.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/Menu.h"
#include "frontend/flow/CTitleSession.h"
#include "frontend/ui/CharactorBar.h"

namespace combat_screen_test {

constexpr std::int64_t kSeedTime = 1000;

class CombatScreen {
public:
    explicit CombatScreen(const std::string& save = "party", engine::Size window = {960, 640})
        : h_("", window),
          session_(CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT), h_.saves().str()) {
        for (const auto& file : std::filesystem::directory_iterator(std::string(MURKVALE_SOURCE_DIR) +
                                                                     "/tests/combat/saves/" + save)) {
            std::filesystem::copy_file(file.path(), h_.saves().file(file.path().filename().string()));
        }
        databaseOk_ = session_.loadDatabase().isOk();
        profileOk_ = session_.loadPlayerInfo().isOk();
        CGameDatabase& db = session_.getDatabase();
        refs_ = GameRefs{&session_.getUser(), &db.charactorList,   &db.dropItemList,       &db.expTable,
                         &db.itemList,        &db.monsterList,     &db.skillList,          &db.skillHasEffectList,
                         &db.statusList,      &db.roomEventList,   &db.dungeonHasMonsterList, &db.dungeonList,
                         &db.hospitalItemList};
        GameClock::fix(kSeedTime);
    }
    ~CombatScreen() { GameClock::release(); }

    bool loaded() const { return databaseOk_ && profileOk_; }
    flow_test::HeadlessScreen& headless() { return h_; }
    engine::Director& director() { return h_.director(); }
    GameRefs& refs() { return refs_; }
    CUser& hero() { return session_.getUser(); }
    CGameDatabase& db() { return session_.getDatabase(); }

    // An ordinary encounter of the dungeon, drawn as a monster room draws it.
    CMonsterList encounter(int dungeonID, int count) {
        return CMonsterList::getRandumMonsterList(
            db().monsterList, db().dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(dungeonID), count);
    }

    // Pushes two stand-ins, the floor and the fight, and lets the pushes happen.
    CombatScene* startFight(const CMonsterList& monsters, int dungeonID = 1) {
        director().pushScene(engine::Scene::wrap(engine::Layer::create()));
        director().pushScene(engine::Scene::wrap(engine::Layer::create()));
        floor_ = DungeonScene::create(nullptr, db().dungeonList.getDungeonByID(dungeonID), 1, refs_);
        director().pushScene(engine::Scene::wrap(floor_));
        combat_ = CombatScene::create(floor_.get(), monsters, refs_);
        director().pushScene(engine::Scene::wrap(combat_));
        director().step();
        return combat_.get();
    }
    CombatScene* combat() { return combat_.get(); }
    DungeonScene* floor() { return floor_.get(); }
    bool combatRunning() { return director().getRunningScene()->screen() == combat_.get(); }

    // A node by a path of tags below the combat screen, or null.
    engine::Node* node(std::initializer_list<int> path) {
        engine::Node* at = combat_.get();
        for (int tag : path) {
            at = at == nullptr ? nullptr : at->getChildByTag(tag);
        }
        return at;
    }
    // Taps the node at that path; false when there is none.
    bool tap(std::initializer_list<int> path) {
        engine::Node* target = node(path);
        if (target == nullptr) {
            return false;
        }
        h_.tapNode(target);
        return true;
    }
    std::string label(std::initializer_list<int> path) {
        auto* l = dynamic_cast<engine::Label*>(node(path));
        return l == nullptr ? "(no label)" : l->getString();
    }
    // The HP number of party-bar entry i ("%3d").
    std::string partyHP(int i) {
        return label({charactor_bar::kEntryTag + i, charactor_bar::kEntryTag + i, charactor_bar::kHPNumberTag + i});
    }
    std::string partyMP(int i) {
        return label({charactor_bar::kEntryTag + i, charactor_bar::kEntryTag + i, charactor_bar::kMPNumberTag + i});
    }
    // Frames until the screen waits for a command (true) or the fight has left the screen.
    bool untilCommand(int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!combatRunning()) {
                return false;
            }
            if (combat_->inputState() == CombatScene::InputState::Command) {
                return true;
            }
            director().step();
        }
        return false;
    }

private:
    flow_test::HeadlessScreen h_;
    CTitleSession session_;
    GameRefs refs_;
    bool databaseOk_ = false;
    bool profileOk_ = false;
    std::shared_ptr<DungeonScene> floor_;
    std::shared_ptr<CombatScene> combat_;
};

inline std::string threeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

}  // namespace combat_screen_test
