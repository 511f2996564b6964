// Room event records, the event lists and the distribution over a floor.
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/Random.h"
#include "dungeon/CMap.h"
#include "dungeon/CRoomEventList.h"
#include "dungeon/support/ReferenceFloor.h"
#include "model/CDropItemList.h"

namespace {

// Only id, type and drop rate vary. The rest is fixed at 10 HP and 5 MP decrease, 2 normal
// monsters, no boss monster and status -1.
CRoomEvent event(int id, RoomEventType type, int dropRate = 0) {
    return CRoomEvent(id, "event " + std::to_string(id), type, ROOM_EVENT_EFFECT_ACROSS, 10, 5,
                      dropRate, 2, 0, -1);
}

// Ids count up from 1 in the order given. As a new list already holds the default event at index
// 0, an event's id equals its index here, and the replay tests below rely on that.
CRoomEventList catalogue(std::initializer_list<RoomEventType> types) {
    CRoomEventList list;
    int id = 1;
    for (RoomEventType type : types) {
        list.insertRoomEvent(event(id++, type, 40));
    }
    return list;
}

TEST(RoomEvent, DefaultEventAndFullConstructor) {
    const CRoomEvent none;
    EXPECT_EQ(none.getID(), 0);
    EXPECT_EQ(none.getName(), "");
    EXPECT_EQ(none.getType(), ROOM_EVENT_NONE);
    EXPECT_EQ(none.getEffectType(), ROOM_EVENT_EFFECT_NONE);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(none.getRoomCommandRate(i), 0.0f);
    }
    EXPECT_EQ(none.getDecreaseHPRate() + none.getDecreaseMPRate() + none.getDropRate() +
                  none.getNormalMonsterCount() + none.getBossMonsterCount(),
              0);
    EXPECT_EQ(none.getStatusID(), -1);

    CRoomEvent trap(3, "Spear Trap", ROOM_EVENT_TRAP, ROOM_EVENT_EFFECT_FLOOR, 20, 10, 0, 0, 1, 7);
    EXPECT_EQ(trap.getRoomCommandRate(4), 0.0f) << "rates start at 0";
    trap.setRoomCommandRate(1.0f, 1.5f, 0.5f, 0.0f, -1.0f);
    EXPECT_EQ(trap.getRoomCommandRate(1), 1.5f);
    EXPECT_EQ(trap.getRoomCommandRate(4), -1.0f);
    EXPECT_EQ(trap.getRoomCommandRate(5), 0.0f) << "outside 0..4 reads as 0";
    EXPECT_EQ(trap.getRoomCommandRate(-1), 0.0f);
    trap.setRoomCommandRate(7, 9.0f);  // ignored
    EXPECT_EQ(trap.getName(), "Spear Trap");
    EXPECT_EQ(trap.getEffectType(), ROOM_EVENT_EFFECT_FLOOR);
    EXPECT_EQ(trap.getDecreaseHPRate(), 20);
    EXPECT_EQ(trap.getDecreaseMPRate(), 10);
    EXPECT_EQ(trap.getBossMonsterCount(), 1);
    EXPECT_EQ(trap.getStatusID(), 7);
}

TEST(RoomEventList, StartsWithTheDefaultEventAndLooksUpTheFirstMatch) {
    CRoomEventList list;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].getID(), 0);
    // Without a boss in the list the lookup falls back to the default event.
    EXPECT_EQ(list.getBossMonsterEvent().getID(), 0);
    EXPECT_EQ(list.getBossMonsterEvent().getType(), ROOM_EVENT_NONE);

    list.insertRoomEvent(event(4, ROOM_EVENT_TRAP));
    list.insertRoomEvent(event(5, ROOM_EVENT_BOSS));
    list.insertRoomEvent(event(6, ROOM_EVENT_BOSS));
    EXPECT_TRUE(list.isExistEvent(4));
    EXPECT_FALSE(list.isExistEvent(9));
    // Events 5 and 6 are both bosses; the one inserted first is returned.
    EXPECT_EQ(list.getBossMonsterEvent().getID(), 5);
    EXPECT_EQ(list.getEventByID(6).getType(), ROOM_EVENT_BOSS);
    EXPECT_EQ(list.getEventByID(9).getID(), 0) << "a miss gives the default event";
}

TEST(RoomEventList, RemoveEventsErasesOnlyTheFirstMatch) {
    CRoomEventList list;
    list.insertRoomEvent(event(2, ROOM_EVENT_TRAP));
    list.insertRoomEvent(event(3, ROOM_EVENT_MONSTER));
    list.insertRoomEvent(event(2, ROOM_EVENT_ITEM_BOX));
    // An id that is not in the list removes nothing, so the default event and the three inserted
    // ones remain.
    list.removeEvents(8);
    ASSERT_EQ(list.size(), 4u);
    // Two events carry id 2. The trap goes and the later entries move down one place, which leaves
    // the item box with id 2 at index 2.
    list.removeEvents(2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].getID(), 3);
    EXPECT_EQ(list[2].getID(), 2);
    EXPECT_EQ(list[2].getType(), ROOM_EVENT_ITEM_BOX);
}

// The list's draws are collected first, then the generator is seeded again and the same draws are
// made by hand. Both sides must use up the same count of lrand48 values, redraws included, or
// every later comparison is shifted.
TEST(RoomEventList, NormalDrawsNeverGiveABossAndFollowTheGenerator) {
    const CRoomEventList list =
        catalogue({ROOM_EVENT_BOSS, ROOM_EVENT_MONSTER, ROOM_EVENT_BOSS, ROOM_EVENT_TRAP});
    Random::srand48(99);
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.push_back(list.getEventByNormalEvents().getID());
    }
    Random::srand48(99);
    for (int id : drawn) {
        // Five entries counting the default event, with bosses at 1 and 3, so 0, 2 and 4 are
        // accepted. A raw value of 7 gives index 2, the monster; 8 gives index 3, a boss, and
        // costs another draw.
        long index = Random::lrand48() % 5;
        while (list[static_cast<std::size_t>(index)].getType() == ROOM_EVENT_BOSS) {
            index = Random::lrand48() % 5;
        }
        ASSERT_EQ(id, list[static_cast<std::size_t>(index)].getID());
    }
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 0), drawn.end()) << "the default event can come up";

    // Only boss events (the default removed): no endless redraw, the default event comes back.
    CRoomEventList bosses = catalogue({ROOM_EVENT_BOSS});
    // With id 0 gone the list holds a single boss, so the id 0 returned next cannot be one of its
    // own entries.
    bosses.removeEvents(0);
    EXPECT_EQ(bosses.getEventByNormalEvents().getID(), 0);
}

// With the catalogue's bonus of 40, item 501 cannot drop, since the roll plus 40 is never below
// 30. Item 502 drops for rolls 0 to 59, because 59 + 40 is still below 100.
class EventDistribution : public ::testing::Test {
protected:
    void SetUp() override {
        drops.insertDropItem(CDropItem(1, 501, 30));
        drops.insertDropItem(CDropItem(2, 502, 100));
    }
    CDropItemList drops;
};

TEST_F(EventDistribution, EntranceAndExitStayEmptyAndEveryOtherRoomHoldsAtMostOneEvent) {
    const CRoomEventList events =
        catalogue({ROOM_EVENT_MONSTER, ROOM_EVENT_TRAP, ROOM_EVENT_ITEM_BOX});
    int withEvent = 0;
    int roomsSeen = 0;
    // Forty fixed seeds give enough rooms for a steady share and the same result on each run.
    for (long seed = 500; seed < 540; ++seed) {
        CMap map;
        buildFloor(map, seed);
        map.CreateRoomEvent(events, drops);
        const CRoomList& rooms = map.getRoomList();
        for (const CRoom& room : rooms) {
            const CRoomEventList& own = room.getEventList();
            // A room's own list also starts with the default event, so size 1 means no event and
            // size 2 means one.
            ASSERT_LE(own.size(), 2u);
            EXPECT_EQ(own[0].getID(), 0);
            // Ids run in list order, so the first and last id mark the entrance and exit rooms.
            if (room.getID() == 0 || room.getID() == static_cast<int>(rooms.size()) - 1) {
                EXPECT_EQ(own.size(), 1u);
                continue;
            }
            ++roomsSeen;
            if (own.size() == 2) {
                ++withEvent;
                EXPECT_NE(own[1].getID(), 0);
                EXPECT_NE(own[1].getType(), ROOM_EVENT_BOSS);
            }
            // The size test comes first because own[1] exists only when the room got an event.
            if (own.size() < 2 || own[1].getType() != ROOM_EVENT_ITEM_BOX) {
                EXPECT_EQ(room.getDropItemID(), -1);
            } else {
                // An item box may still end up with -1, when no drop wins its roll.
                EXPECT_TRUE(room.getDropItemID() == -1 || room.getDropItemID() == 501 ||
                            room.getDropItemID() == 502);
            }
        }
    }
    // 4 in 6 rooms get an event.
    EXPECT_NEAR(static_cast<double>(withEvent) / roomsSeen, 4.0 / 6.0, 0.05);
}

TEST_F(EventDistribution, DrawsFollowTheStatedOrder) {
    // Replays the generator after the floor is built: per room a sixth, then event draws
    // until a file event comes up, then the item box's drop rolls.
    const CRoomEventList events = catalogue({ROOM_EVENT_ITEM_BOX, ROOM_EVENT_TRAP});
    CMap map;
    buildFloor(map, 4242);
    // The state is taken after the floor is built and before the events are drawn, so the replay
    // starts at the very value CreateRoomEvent started from.
    const auto state = Random::state();
    map.CreateRoomEvent(events, drops);

    Random::setState(state);
    const CRoomList& rooms = map.getRoomList();
    // The first and last room use up no draws and are left out. Writing r + 1 < size avoids
    // subtracting from an unsigned size, which would wrap on an empty list.
    for (std::size_t r = 1; r + 1 < rooms.size(); ++r) {
        // Remainders 0 and 1 leave the room empty, 2 to 5 give it an event.
        if (Random::lrand48() % 6 < 2) {
            EXPECT_EQ(rooms[r].getEventList().size(), 1u) << "room " << r;
            continue;
        }
        // Index 0 is the default event, 1 the item box and 2 the trap. A 0 is drawn again, and
        // each redraw moves the generator on.
        long index = Random::lrand48() % 3;
        while (index == 0) {
            index = Random::lrand48() % 3;
        }
        ASSERT_EQ(rooms[r].getEventList().size(), 2u) << "room " << r;
        EXPECT_EQ(rooms[r].getEventList()[1].getID(), index);
        int expectedDrop = -1;
        if (index == 1) {  // the item box, drop rate 40 as bonus
            for (const CDropItem& drop : drops) {
                // Each drop tried costs one roll, and the first win ends the rolls. With a roll of
                // 25 the sum is 65: too high for item 501 at rate 30, low enough for item 502 at
                // rate 100.
                if (Random::lrand48() % 100 + 40 < drop.getDropRate()) {
                    expectedDrop = drop.getItemID();
                    break;
                }
            }
        }
        EXPECT_EQ(rooms[r].getDropItemID(), expectedDrop) << "room " << r;
    }
}

TEST_F(EventDistribution, ACatalogueWithoutNormalEventsLeavesEveryRoomEmpty) {
    CMap map;
    buildFloor(map, 77);
    // The list holds just the default event and a boss, neither of which may be placed. The call
    // has to return instead of redrawing for ever, and each room keeps its default event alone.
    map.CreateRoomEvent(catalogue({ROOM_EVENT_BOSS}), drops);
    for (const CRoom& room : map.getRoomList()) {
        EXPECT_EQ(room.getEventList().size(), 1u);
    }
}

}  // namespace
