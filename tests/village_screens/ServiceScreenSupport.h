#pragma once

// Pieces the tavern and hospital screen tests share: the packaged game data, the run-wide refs of a
// hero, touches on the rows and the confirmation layer of a service screen, and the saved files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "data/CProfileStore.h"
#include "flow/HeadlessScreen.h"
#include "frontend/engine/Label.h"
#include "frontend/engine/ScrollView.h"
#include "frontend/flow/GameRefs.h"
#include "model/CUser.h"
#include "village/ServiceScene.h"

namespace flow_test {

inline CGameDatabase packagedDatabase() {
    CGameDatabase db;
    const CFileResult loaded =
        CDatabaseLoader(db, CDatabaseLoader::directorySource(MURKVALE_ASSET_ROOT)).loadDatabase();
    EXPECT_TRUE(loaded.isOk()) << loaded.describe();
    return db;
}

inline GameRefs refsOf(CUser& hero, CGameDatabase& db) {
    return {&hero,        &db.charactorList,      &db.dropItemList,          &db.expTable,   &db.itemList,
            &db.monsterList, &db.skillList,       &db.skillHasEffectList,    &db.statusList, &db.roomEventList,
            &db.dungeonHasMonsterList, &db.dungeonList, &db.hospitalItemList};
}

inline engine::Node* rowNode(engine::Node* screen, int r) {
    auto* view = dynamic_cast<engine::ScrollView*>(screen->getChildByTag(ServiceScene::kListTag));
    return view == nullptr ? nullptr : view->getContainer()->getChildByTag(ServiceScene::kRowTag + r);
}

inline std::string rowText(engine::Node* screen, int r, int tag) {
    engine::Node* row = rowNode(screen, r);
    auto* label = row == nullptr ? nullptr : dynamic_cast<engine::Label*>(row->getChildByTag(tag));
    return label == nullptr ? "(no label)" : label->getString();
}

inline void tapRow(HeadlessScreen& h, engine::Node* screen, int r) {
    engine::Node* row = rowNode(screen, r);
    ASSERT_NE(row, nullptr) << "row " << r;
    // A tap outside the list's window would land on whatever lies there (the party bar).
    ASSERT_TRUE(screen->getChildByTag(ServiceScene::kListTag)->containsWorldPoint(row->getWorldBoundingBox().center()))
        << "row " << r << " is scrolled out of sight";
    h.tapNode(row);
}

// Drags the list up by rows (design units of 49 each), in small steps, from the middle of the list or
// from the middle of row fromRow. A drag that begins on the selected row is that row's second touch.
inline void scrollListUp(HeadlessScreen& h, engine::Node* screen, float rows, int fromRow = -1) {
    auto* view = screen->getChildByTag(ServiceScene::kListTag);
    ASSERT_NE(view, nullptr);
    engine::Vec2 from = view->getWorldBoundingBox().center();
    if (fromRow >= 0) {
        engine::Node* row = rowNode(screen, fromRow);
        ASSERT_NE(row, nullptr) << "row " << fromRow;
        from = row->getWorldBoundingBox().center();
        ASSERT_TRUE(view->containsWorldPoint(from)) << "row " << fromRow << " is scrolled out of sight";
    }
    const float distance = rows * ServiceScene::kRowPitch * h.director().scaleY();
    h.director().touchBegan(from);
    for (int step = 1; step <= 10; ++step) {
        h.director().touchMoved({from.x, from.y + distance * static_cast<float>(step) / 10});
        h.director().step();
    }
    h.director().touchEnded({from.x, from.y + distance});
    h.director().step();
}

// The OK button of the open confirmation layer (its tag is the row).
inline void tapOk(HeadlessScreen& h, engine::Node* screen, int r) {
    engine::Node* layer = screen->getChildByTag(ServiceScene::kConfirmLayerTag);
    ASSERT_NE(layer, nullptr) << "no confirmation layer";
    engine::Node* ok = layer->findDescendantByTag(r);
    ASSERT_NE(ok, nullptr);
    h.tapNode(ok);
}

inline std::string messageLines(engine::Node* screen) {
    std::string text;
    for (int tag : {24, 25}) {
        if (auto* line = dynamic_cast<engine::Label*>(screen->getChildByTag(tag))) {
            text += line->getString();
        }
    }
    return text;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// The three save files as one text, for comparing whole saves.
inline std::string savedProfile(const HeadlessScreen& h) {
    return readFile(h.saves().file("user.dat")) + "--\n" + readFile(h.saves().file("userhascharactor.dat")) + "--\n" +
           readFile(h.saves().file("userhasitem.dat"));
}

// Where a screen test's pictures go: docs/screens (MURKVALE_SCREENS_DIR) for the 960 x 640 ones when
// asked, else "service-shots/" in the working directory (the build tree), where the phone-size ones
// always go.
inline std::string shotFolder(engine::Size window) {
    const char* docs = std::getenv("MURKVALE_SCREENS_DIR");
    if (docs != nullptr && window.width == 960 && window.height == 640) {
        return std::string(docs) + "/";
    }
    std::filesystem::create_directories("service-shots");
    return "service-shots/";
}

inline std::int64_t generation(const HeadlessScreen& h) { return CProfileStore(h.saves().str()).currentGeneration(); }

}  // namespace flow_test
