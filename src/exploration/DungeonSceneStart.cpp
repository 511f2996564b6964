// A run started from the command line: the stack the dungeon selection builds, so that a bug report or
// a play script can reach a floor at once.

#include <cstdio>

#include "data/CGameDatabase.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/Director.h"
#include "frontend/flow/LoginScene.h"
#include "model/CDungeonList.h"
#include "village/DungeonSelectScene.h"
#include "village/VillageScene.h"

std::shared_ptr<engine::Scene> DungeonScene::startRunScene(int dungeonID) {
    auto login = LoginScene::create();
    auto scene = engine::Scene::wrap(login);
    LoginScene* start = login.get();
    login->runAction(engine::call([start, dungeonID] {
        CTitleSession& session = start->getSession();
        const CFileResult data = session.loadDatabase();
        if (!data) {
            std::fprintf(stderr, "murkvale: --start-dungeon: the game data could not be loaded: %s\n",
                         data.describe().c_str());
            return;
        }
        const CFileResult profile = session.loadPlayerInfo(ProfileGeneration::Current);
        if (!profile) {
            std::fprintf(stderr, "murkvale: --start-dungeon: no saved hero to send in: %s\n",
                         profile.describe().c_str());
            return;
        }
        CGameDatabase& db = session.getDatabase();
        const GameRefs refs{&session.getUser(),  &db.charactorList,  &db.dropItemList,
                            &db.expTable,        &db.itemList,       &db.monsterList,
                            &db.skillList,       &db.skillHasEffectList, &db.statusList,
                            &db.roomEventList,   &db.dungeonHasMonsterList, &db.dungeonList,
                            &db.hospitalItemList};
        engine::Director& director = engine::Director::get();
        auto hub = engine::Scene::wrap(VillageScene::create(refs));
        director.pushScene(hub);
        const CDungeon dungeon = db.dungeonList.getDungeonByID(dungeonID);
        if (dungeon.getID() == -1) {
            std::fprintf(stderr, "murkvale: --start-dungeon: no dungeon with id %d\n", dungeonID);
            return;
        }
        // The hub runs first (it saves on entry, as it does before any real run), then the selection and
        // the floor follow as choosing the dungeon there pushes them.
        engine::Node* hubScreen = hub->screen();
        hubScreen->runAction(engine::call([hubScreen, refs, dungeon, dungeonID] {
            engine::Director& director = engine::Director::get();
            director.pushScene(DungeonSelectScene::scene(hubScreen, refs));
            auto floor = DungeonScene::scene(hubScreen, dungeon, 1, refs);
            if (!floor) {
                std::fprintf(stderr, "murkvale: --start-dungeon: floor 1 of dungeon %d could not be set up\n",
                             dungeonID);
                return;
            }
            director.pushScene(floor, engine::Transition::fadeUp(0.5));
        }));
    }));
    return scene;
}
