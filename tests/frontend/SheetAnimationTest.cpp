// Sprite sheets, frame animations, the loading indicator and the trap animation.

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "dungeon/CRoom.h"
#include "dungeon/CRoomEvent.h"
#include "frontend/engine/Actions.h"
#include "frontend/engine/FrameCache.h"
#include "frontend/engine/Sprite.h"
#include "frontend/ui/Effects.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Plays sprite-sheet and trap effects and samples them as time advances: which frame shows, when
// callbacks fire and where sprites stand. The effect functions add sprites to a given parent and
// drive them by actions, so nothing moves until frames or seconds is called. Time is compared to
// within one frame of 1/60 s, since a callback can only fire on a frame. Sheet problems are read
// from the director's error list. Trap tests use a map with 32-point cells whose rows count down
// from the top.
class SheetAnimation : public EngineTest {};

// Numbers are padded to at least two digits and never cut, so 7 gives 07 and 100 keeps its three
// digits.
TEST(EffectFrameName, TwoDigitsForEveryFrameNumber) {
    struct Case {
        const char* prefix;
        int frame;
        const char* name;
    };
    const Case cases[] = {{"Slash", 1, "Slash_01.png"},
                          {"Slash", 7, "Slash_07.png"},
                          {"Fire", 10, "Fire_10.png"},
                          {"Fire", 12, "Fire_12.png"},
                          {"loadingBar", 5, "loadingBar_05.png"},
                          {"Fire", 99, "Fire_99.png"},
                          {"Fire", 100, "Fire_100.png"},
                          {"Fire", 123, "Fire_123.png"}};
    for (const auto& c : cases) EXPECT_EQ(effectFrameName(c.prefix, c.frame), c.name);
}

// The delay of 0.1 s and 12 frames of 1/30 s end at 0.5 s, or 30 engine frames, so the loop of 40
// covers the whole run and the callback.
TEST_F(SheetAnimation, ATwelveFrameSheetPlaysFrames01To12InOrderThenRunsTheCallback) {
    Node* layer = runLayer();
    std::vector<std::string> shown;
    int doneCalls = 0;
    auto sprite = animationEffect(0.1, "Test/Twelve", "Twelve", 12, 1.0 / 30, layer, {480, 320},
                                  [&](Node* n) {
                                      ++doneCalls;
                                      n->removeFromParent();
                                  });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer);
    EXPECT_EQ(sprite->getZOrder(), 5);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2);
    for (int i = 0; i < 40; ++i) {
        // Stores a name only when it changes. A sheet frame lasts two engine frames, so looking
        // once per engine frame misses none, and a repeat or a wrong order would show up in the
        // list.
        if (shown.empty() || shown.back() != sprite->getFrame().name) shown.push_back(sprite->getFrame().name);
        frames(1);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back(effectFrameName("Twelve", i));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_TRUE(director().takeAssetErrors().empty());
}

TEST_F(SheetAnimation, TheSlashWithBackdropAndFurtherActions) {
    Node* layer = runLayer();
    double doneAt = -1, thenAt = -1;
    // The arguments after the done callback are a further action and a flag that asks for the
    // backdrop.
    auto sprite = animationEffect(0.2, "Default/Slash", "Slash", 7, 0.04, layer, {100, 100},
                                  [&](Node*) { doneAt = director().clock(); }, call([&] { thenAt = director().clock(); }),
                                  true);
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->getChildren().size(), 1u);
    auto* backdrop = dynamic_cast<Sprite*>(sprite->getChildren()[0].get());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getImagePath(), "Effect/Skill/background.png");
    // A negative z puts the backdrop behind the slash although it is the slash's child.
    EXPECT_EQ(backdrop->getZOrder(), -1);
    EXPECT_EQ(backdrop->getPosition(), Vec2(8, 8)) << "centred on the 16 x 16 frame";
    seconds(1);
    // The delay of 0.2 s plus 7 x 0.04 s gives 0.48 s.
    EXPECT_NEAR(doneAt, 0.2 + 7 * 0.04, 1.0 / 60 + 1e-9);
    // The further action follows the done callback within the same frame.
    EXPECT_NEAR(thenAt, doneAt, 1e-9);
}

TEST_F(SheetAnimation, AMissingFrameOrSheetIsNamed) {
    Node* layer = runLayer();
    // The sheet holds 12 frames, so asking for 13 must create no sprite at all and name the
    // missing one.
    EXPECT_EQ(animationEffect(0, "Test/Twelve", "Twelve", 13, 0.1, layer, {0, 0}, nullptr), nullptr);
    auto errors = director().takeAssetErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Twelve_13.png"), std::string::npos) << errors[0];

    EXPECT_EQ(animationEffect(0, "Skill/Nowhere", "Nowhere", 3, 0.1, layer, {0, 0}, nullptr), nullptr);
    // The earlier call emptied the list, so this one holds only the missing sheet's error.
    errors = director().takeAssetErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Effect/Skill/Nowhere.plist"), std::string::npos) << errors[0];
}

TEST_F(SheetAnimation, SheetsWithIntegerFrameKeysLoadToo) {
    const std::string& root = enginetest::testAssetRoot();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before addSheet reads it.
    std::ofstream(root + "/Effect/Test/Keys.plist")
        << "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        << "<key>a.png</key><dict><key>x</key><integer>2</integer><key>y</key><integer>3</integer>"
        << "<key>width</key><integer>4</integer><key>height</key><integer>5</integer></dict>"
        << "</dict></dict></plist>\n";
    // The picture of another sheet is borrowed, as only the rectangle read from the keys is
    // checked.
    ASSERT_TRUE(director().frames().addSheet("Effect/Test/Keys.plist", "Effect/Test/Twelve.png"));
    auto f = director().frames().frame("a.png");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->source, Rect(2, 3, 4, 5));
}

// The loading indicator: three sprites 20 points apart, each pulsing 0.1 s after the one before.
TEST_F(SheetAnimation, LoadingBarSpritesPulseOneAfterAnother) {
    Node* layer = runLayer();
    loadingBarEffect(layer, {480, 320});
    std::vector<Sprite*> sprites;
    for (const auto& c : layer->getChildren()) sprites.push_back(dynamic_cast<Sprite*>(c.get()));
    ASSERT_EQ(sprites.size(), 3u);
    const float xs[] = {460, 480, 500};
    for (int j = 0; j < 3; ++j) {
        ASSERT_NE(sprites[j], nullptr);
        EXPECT_EQ(sprites[j]->getPosition(), Vec2(xs[j], 320));
        EXPECT_EQ(sprites[j]->getZOrder(), 5);
    }
    // "loadingBar_" has 11 characters, so the two digits of the frame number start at index 11.
    auto frameOf = [](Sprite* s) { return std::stoi(s->getFrame().name.substr(11, 2)); };
    // Each period is 1 s: sprite j waits 0.1 j s, plays 7 frames of 0.1 s, waits 0.1 (3 - j) s.
    struct Sample {
        double at;
        int frame[3];
    };
    // The sample times lie half-way between frame changes, so rounding to engine frames cannot
    // alter the result. At 0.65 s sprite 1 has played for 0.55 s and shows frame 6. At 1.05 s it
    // is waiting out its second period's first 0.1 s and still shows frame 7.
    const Sample samples[] = {
        {0.05, {1, 1, 1}}, {0.15, {2, 1, 1}}, {0.25, {3, 2, 1}}, {0.65, {7, 6, 5}},
        {0.75, {7, 7, 6}}, {0.95, {7, 7, 7}}, {1.05, {1, 7, 7}}, {1.15, {2, 1, 7}},
        {2.25, {3, 2, 1}},
    };
    double now = 0;
    for (const auto& s : samples) {
        // seconds advances by an amount, so the sample's absolute time is turned into the distance
        // from the previous one.
        seconds(s.at - now);
        now = s.at;
        for (int j = 0; j < 3; ++j) EXPECT_EQ(frameOf(sprites[j]), s.frame[j]) << "sprite " << j << " at " << s.at;
    }
}

// Supplies a map of 2400 x 2400 points, or 75 cells of 32 each way. The centre of column c is at x
// 32c + 16, and the centre of row r at y 2384 - 32r, where 2384 is 2400 - 16.
class TrapAnimation : public EngineTest {
protected:
    // Starts the layer itself, so a test calls this once. The layer owns the map, and the returned
    // pointer is only borrowed.
    Node* map() {
        runLayer();
        auto m = Node::create();
        m->setContentSize({2400, 2400});
        layer_->addChild(m, 1, 1);
        return m.get();
    }
    // Keeps the order of the children, which lets two maps be compared sprite by sprite. The
    // pointers are valid only while the sprites remain owned, so they are read before time moves
    // on.
    std::vector<Sprite*> trapSprites(Node* m) {
        std::vector<Sprite*> out;
        for (const auto& c : m->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(c.get())) out.push_back(s);
        return out;
    }
};

TEST_F(TrapAnimation, VolleysCrossTheInnerRowsThreeTimes) {
    Node* m = map();
    int finished = 0;
    double endAt = -1;
    // Room at row 10, column 20, 5 rows by 6 columns: inner rows 11..13, inner columns 21..24.
    trapEffect(0.5, "spike", 0, m, {10, 20, 5, 6}, [&](Node* n) {
        ++finished;
        n->removeFromParent();
    }, call([&] { endAt = director().clock(); }));
    auto sprites = trapSprites(m);
    // Three waves, three inner rows and one sprite at either end of a row. They exist from the
    // start and stay invisible until their wave begins.
    ASSERT_EQ(sprites.size(), 3u * 3u * 2u);
    std::set<std::pair<float, float>> starts;
    for (auto* s : sprites) {
        EXPECT_EQ(s->getOpacity(), 0) << "starts invisible";
        EXPECT_EQ(s->getImagePath(), "Effect/Trap/spike.png");
        EXPECT_EQ(s->getZOrder(), 5);
        starts.insert({s->getPosition().x, s->getPosition().y});
        // The right-hand inner column is 24, so its sprites start at x 32 x 24 + 16 = 784.
        EXPECT_EQ(s->isFlippedX(), s->getPosition().x == 32 * 24 + 16) << "right-hand sprites are mirrored";
    }
    EXPECT_TRUE(starts.count({32 * 21 + 16, 2384 - 32 * 11}));
    EXPECT_TRUE(starts.count({32 * 24 + 16, 2384 - 32 * 13}));
    // The waves reuse the same start points, so 18 sprites give only 6 distinct positions.
    EXPECT_EQ(starts.size(), 6u);
    // Travel (6 - 2) x 0.2 = 0.8 s; the last wave starts at 1.5 s and ends at 1.5 + 0.05 + 0.8 + 0.05.
    seconds(2.3);
    // Two waves of 6 have ended by 2.3 s, and the third needs until 2.4 s.
    EXPECT_EQ(finished, 12) << "the third wave is still under way";
    seconds(0.2);
    EXPECT_EQ(finished, 18);
    EXPECT_NEAR(endAt, 2.4, 1.0 / 60 + 1e-9);
}

// Records when and where each strike ends. The two inner rows of a column strike together, so the
// records come in pairs.
TEST_F(TrapAnimation, FloorStrikesSweepLeftToRightAndBack) {
    Node* m = map();
    std::vector<std::pair<double, float>> done;  // time, column x
    trapEffect(0, "spike", 1, m, {0, 0, 4, 5}, [&](Node* n) {
        done.push_back({director().clock(), n->getPosition().x});
    });
    // Inner rows 1..2, inner columns 1..3: 6 sprites per sweep, two sweeps.
    EXPECT_EQ(trapSprites(m).size(), 12u);
    seconds(2);
    ASSERT_EQ(done.size(), 12u);
    // Column k of the sweep ends at 0.2 k + 0.45 s: columns 1, 2, 3 then 3, 2, 1.
    const float order[] = {48, 80, 112, 112, 80, 48};
    for (int k = 0; k < 6; ++k) {
        // Index 2k picks the first record of pair k.
        EXPECT_EQ(done[2 * k].second, order[k]) << k;
        EXPECT_NEAR(done[2 * k].first, 0.2 * k + 0.45, 1.0 / 60 + 1e-9) << k;
    }
}

// Draws the same trap through both overloads, one taking the event and room and one taking a name,
// a type number and cells, and expects identical sprites.
TEST_F(TrapAnimation, TheFloorsRoomAndEventDrawWhatTheirCellsAndNameDraw) {
    // CRoom(id, x = top row, y = left column, sizeX = rows, sizeY = columns).
    struct Case {
        RoomEventEffectType type;
        CRoom room;
        std::size_t sprites;
    };
    // The counts follow from the inner cells, rows and columns less 2 each. Across takes 3 rows x
    // 2 sides x 3 waves = 18; floor takes 2 x 3 cells x 2 sweeps = 12, and 4 x 1 x 2 = 8 for the
    // narrow room.
    const Case cases[] = {{ROOM_EVENT_EFFECT_ACROSS, CRoom(3, 10, 20, 5, 6), 18},
                          {ROOM_EVENT_EFFECT_FLOOR, CRoom(7, 30, 2, 4, 5), 12},
                          {ROOM_EVENT_EFFECT_FLOOR, CRoom(8, 30, 2, 6, 3), 8},
                          {ROOM_EVENT_EFFECT_NONE, CRoom(9, 0, 0, 4, 5), 0}};
    Node* viaRoom = map();
    auto viaCellsNode = Node::create();
    layer_->addChild(viaCellsNode);
    Node* viaCells = viaCellsNode.get();
    for (const auto& c : cases) {
        // Both maps are emptied so that leftovers of the previous case are not counted.
        viaRoom->removeAllChildren();
        viaCells->removeAllChildren();
        CRoomEvent trap(2, "spike", ROOM_EVENT_TRAP, c.type, 10, 0, 0, 0, 0, -1);
        int done = 0;
        trapEffect(0.1, trap, viaRoom, c.room, [&](Node*) { ++done; });
        // The order is top row, left column, rows, columns. A room's x is a row, so swapping the
        // pairs would turn the room on its side.
        ui::TrapRoomCells cells{c.room.getX(), c.room.getY(), c.room.getSizeX(), c.room.getSizeY()};
        trapEffect(0.1, "spike", static_cast<int>(c.type), viaCells, cells, nullptr);
        auto a = trapSprites(viaRoom), b = trapSprites(viaCells);
        // The sizes must match before the loop below, which indexes b by the length of a.
        ASSERT_EQ(a.size(), c.sprites) << c.room.getID();
        ASSERT_EQ(b.size(), c.sprites) << c.room.getID();
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->getPosition(), b[i]->getPosition()) << c.room.getID() << " sprite " << i;
            EXPECT_EQ(a[i]->isFlippedX(), b[i]->isFlippedX());
            EXPECT_EQ(a[i]->getImagePath(), "Effect/Trap/spike.png");
        }
        // Every sprite lies over the room's inner cells.
        for (auto* s : a) {
            // The room at row 30, column 2 with 4 x 5 cells has inner columns 3..5, x 112 to 176,
            // and inner rows 31..32, y 1392 down to 1360. As y falls while rows rise, the first
            // row gives the upper limit.
            Vec2 p = s->getPosition();
            EXPECT_GE(p.x, 32 * (c.room.getY() + 1) + 16);
            EXPECT_LE(p.x, 32 * (c.room.getY() + c.room.getSizeY() - 2) + 16);
            EXPECT_LE(p.y, 2384 - 32 * (c.room.getX() + 1));
            EXPECT_GE(p.y, 2384 - 32 * (c.room.getX() + c.room.getSizeX() - 2));
        }
        // Long enough for the slowest effect to finish. The callback holds a reference to done, so
        // it must have fired before this pass of the loop ends.
        seconds(4);
        EXPECT_EQ(done, static_cast<int>(c.sprites)) << c.room.getID();
    }
}

// An effect number other than across or floor adds no sprites, and a null callback is accepted.
TEST_F(TrapAnimation, OtherTypesShowNothing) {
    Node* m = map();
    trapEffect(0, "spike", 2, m, {0, 0, 4, 5}, nullptr);
    EXPECT_TRUE(trapSprites(m).empty());
}

}  // namespace
