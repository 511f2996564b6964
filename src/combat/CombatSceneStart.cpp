// The quick way into a fight for play scripts and bug reports (`murkvale --start-combat ...`): the
// game data and the saved profile are loaded as the start screen loads them, the screens a dungeon
// run stacks up are pushed (village, dungeon selection, floor 1 of the dungeon) and the encounter a
// monster room (or the boss room) of that dungeon would draw is fought on top.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "combat/CombatScene.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/flow/CTitleSession.h"
#include "village/DungeonSelectScene.h"
#include "village/VillageScene.h"

namespace {

// The parsed form of the request. pushFight() reads count only when boss is false, so the default
// of 3 plays no part in a boss fight.
struct FightRequest {
    int dungeonID = 0;
    int count = 3;
    bool boss = false;
};

// Examples: "12" gives dungeon 12 with three monsters, "12,2" asks for two and "12,boss" sets
// boss, while "12,", "12,4" and "12x" are refused. On false, out may already hold the dungeon
// number, so the caller must drop it.
bool readRequest(const std::string& text, FightRequest& out) {
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    // An unmoved end means no digits were found. strtol clamps an overflowing number to the limits
    // of long, which the range test then refuses, so the cast to int below keeps the value.
    if (end == text.c_str() || id <= 0 || id > 1000000) {
        return false;
    }
    out.dungeonID = static_cast<int>(id);
    if (*end == '\0') {
        return true;
    }
    if (*end != ',') {
        return false;
    }
    const std::string rest(end + 1);
    if (rest == "boss") {
        out.boss = true;
        return true;
    }
    if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '3') {
        out.count = rest[0] - '0';
        return true;
    }
    return false;
}

// The bottom of the stack, as the start screen is in the game: it owns the hero and the catalogue.
class CombatRehearsalLayer : public engine::Layer {
public:
    explicit CombatRehearsalLayer(FightRequest request)
        : request_(request),
          session_(CDatabaseLoader::directorySource(engine::Director::get().files().assetRoot()),
                   engine::Director::get().files().writableDirectory()) {
        setTouchHandling(0, true);
    }
    const char* kindName() const override { return "CombatRehearsal"; }
    bool onTouchBegan(const engine::Touch&) override { return true; }

    void onBecameRunning() override {
        if (started_) {
            return;  // uncovered again: the run is over
        }
        // Set before any work is done. Without it, popping back down to this layer would load
        // everything anew and push a second fight.
        started_ = true;
        if (!load()) {
            engine::Director::get().end();
            return;
        }
        pushFight();
    }

private:
    // The database comes first, and the profile is tried only once that has worked. The first
    // failure is printed and stops the load, after which onBecameRunning() ends the director.
    bool load() {
        const CFileResult data = session_.loadDatabase();
        if (!data.isOk()) {
            std::cerr << "murkvale: --start-combat: the game data could not be loaded: " << data.describe() << "\n";
            return false;
        }
        const CFileResult profile = session_.loadPlayerInfo();
        if (!profile.isOk()) {
            std::cerr << "murkvale: --start-combat needs a saved game in the data directory: " << profile.describe()
                      << "\n";
            return false;
        }
        return true;
    }

    // Every lookup and every null or empty check comes before the first pushScene(), so a failing
    // exit ends the director with none of the four scenes pushed.
    void pushFight() {
        CGameDatabase& db = session_.getDatabase();
        // These are addresses inside session_, so this layer has to outlive the scenes that
        // receive them. The initialiser goes by position and must keep the member order of
        // GameRefs.
        const GameRefs refs{&session_.getUser(),    &db.charactorList,     &db.dropItemList,
                            &db.expTable,           &db.itemList,          &db.monsterList,
                            &db.skillList,          &db.skillHasEffectList, &db.statusList,
                            &db.roomEventList,      &db.dungeonHasMonsterList, &db.dungeonList,
                            &db.hospitalItemList};
        const CDungeon dungeon = db.dungeonList.getDungeonByID(request_.dungeonID);
        // An unknown dungeon comes back with ID -1. readRequest() lets only positive numbers
        // through, so a requested ID cannot be mistaken for that marker.
        if (dungeon.getID() == -1) {
            std::cerr << "murkvale: --start-combat: there is no dungeon " << request_.dungeonID << "\n";
            engine::Director::get().end();
            return;
        }
        const CDungeonHasMonsterList links = db.dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(dungeon.getID());
        CMonsterList encounter;
        if (request_.boss) {
            // One boss and the two random monsters asked for here fill the three monster places a
            // fight has (CombatantIndex::kMaxMonsters).
            encounter = CMonsterList::getBossMonster(db.monsterList, links);
            for (const CMonster& m : CMonsterList::getRandumMonsterList(db.monsterList, links, 2)) {
                encounter.insertMonster(m);
            }
        } else {
            encounter = CMonsterList::getRandumMonsterList(db.monsterList, links, request_.count);
        }
        if (encounter.empty()) {
            std::cerr << "murkvale: --start-combat: dungeon " << dungeon.getID() << " has no such monsters\n";
            engine::Director::get().end();
            return;
        }
        engine::Director& director = engine::Director::get();
        auto village = VillageScene::scene(refs.user, refs.charactorList, refs.dropItemList, refs.expTable,
                                           refs.itemList, refs.monsterList, refs.skillList, refs.skillHasEffectList,
                                           refs.statusList, refs.roomEventList, refs.dungeonHasMonsterList,
                                           refs.dungeonList, refs.hospitalItemList);
        // Each screen is built on the one beneath it: the selection takes the village's screen and
        // the floor takes the selection's, which fixes the order of construction.
        auto select = DungeonSelectScene::scene(village->screen(), refs);
        auto floor = DungeonScene::create(select->screen(), dungeon, 1, refs);
        if (!floor) {
            std::cerr << "murkvale: --start-combat: floor 1 of dungeon " << dungeon.getID() << " cannot be set up\n";
            director.end();
            return;
        }
        // Pushed from the bottom up, so that the fight ends on top and leaving it uncovers the
        // floor, then the selection, then the village.
        director.pushScene(village, engine::Transition::none());
        director.pushScene(select, engine::Transition::none());
        director.pushScene(engine::Scene::wrap(floor), engine::Transition::none());
        director.pushScene(CombatScene::scene(floor.get(), encounter, refs), engine::Transition::none());
    }

    FightRequest request_;
    CTitleSession session_;
    bool started_ = false;
};

}  // namespace

// Checks the spelling only. Whether the dungeon exists comes out later, in pushFight().
bool CombatScene::isFightRequest(const std::string& fight) {
    FightRequest request;
    return readRequest(fight, request);
}

// Gives null for text that readRequest() refuses. Otherwise the layer is only constructed here,
// and the game data is loaded when it starts running.
std::shared_ptr<engine::Scene> CombatScene::rehearsalScene(const std::string& fight) {
    FightRequest request;
    if (!readRequest(fight, request)) {
        return nullptr;
    }
    return engine::Scene::wrap(std::make_shared<CombatRehearsalLayer>(request));
}
