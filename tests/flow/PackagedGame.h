#pragma once

// The packaged catalogue of the build's assets and a hero, bundled as the pointers every screen
// receives, for headless screen tests of the game-loop screens.

#include <gtest/gtest.h>

#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "frontend/flow/GameRefs.h"
#include "model/CUser.h"

namespace flow_test {

struct PackagedGame {
    CGameDatabase db;
    CUser hero;

    explicit PackagedGame(CUser player) : hero(std::move(player)) {
        CDatabaseLoader loader(db, CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT));
        const CFileResult loaded = loader.loadDatabase();
        EXPECT_TRUE(loaded.isOk()) << loaded.describe();
    }
    PackagedGame(const PackagedGame&) = delete;
    PackagedGame& operator=(const PackagedGame&) = delete;

    GameRefs refs() {
        return {&hero,          &db.charactorList,      &db.dropItemList,          &db.expTable,
                &db.itemList,   &db.monsterList,        &db.skillList,             &db.skillHasEffectList,
                &db.statusList, &db.roomEventList,      &db.dungeonHasMonsterList, &db.dungeonList,
                &db.hospitalItemList};
    }
};

}  // namespace flow_test
