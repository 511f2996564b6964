#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/engine/Director.h"
#include "model/ModelBuilders.h"
#include "village/HospitalScene.h"
#include "village/ShopScene.h"
#include "village/TavernScene.h"
#include "village_screens/ServiceScreenSupport.h"

namespace {

using flow_test::HeadlessScreen;

using Factory = std::function<std::shared_ptr<engine::Scene>(engine::Node*, const GameRefs&)>;

struct ServiceCase {
    const char* name;
    Factory factory;
};

// Every service screen opens with its first row whole at the top of its list, at every window size:
// the list's start is the same number of layout points whatever the scale and however long the list.
TEST(ServiceList, FirstRowStandsWholeInsideTheListAtEverySize) {
    const ServiceCase screens[] = {
        {"shop", [](engine::Node* c, const GameRefs& r) { return ShopScene::scene(c, r); }},
        {"tavern", [](engine::Node* c, const GameRefs& r) { return TavernScene::scene(c, r); }},
        {"hospital", [](engine::Node* c, const GameRefs& r) { return HospitalScene::scene(c, r); }},
    };
    const engine::Size windows[] = {{480, 320}, {960, 640}, {1920, 1080}, {2400, 1080}, {1024, 768}};
    for (const ServiceCase& screen : screens) {
        for (const engine::Size window : windows) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(static_cast<int>(window.width)) + "x" +
                         std::to_string(static_cast<int>(window.height)));
            HeadlessScreen h("", window);
            CGameDatabase db = flow_test::packagedDatabase();
            CUser hero = model_test::makeHero(OCCUPATION_ARCHER, 3, Statpoint{5, 5, 5, 5});
            hero.getUserInventory().setGold(1000);
            auto scene = screen.factory(h.screen(), flow_test::refsOf(hero, db));
            h.director().pushScene(scene);
            h.wait(0.5);
            engine::Node* service = scene->screen();
            engine::Node* view = service->getChildByTag(ServiceScene::kListTag);
            engine::Node* first = flow_test::rowNode(service, 0);
            ASSERT_NE(view, nullptr);
            ASSERT_NE(first, nullptr);
            const engine::Rect list = view->getWorldBoundingBox();
            const engine::Rect row = first->getWorldBoundingBox();
            const float point = engine::Director::get().scaleY();  // one layout point in the window
            EXPECT_LE(row.maxY(), list.maxY() + 0.5f)
                << "first row cut at the top by " << (row.maxY() - list.maxY()) / point << " points";
            EXPECT_GE(row.minY(), list.minY());
            // Not pushed far down either: at most a few points of margin above it.
            EXPECT_LE((list.maxY() - row.maxY()) / point, 20.0f);
        }
    }
}

}  // namespace
