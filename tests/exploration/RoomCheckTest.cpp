/*
 * Checks how entering a room uses up the events in its list. Each test fills a room, resolves it
 * and compares the returned outcomes, then looks at the list that is left. The default entry with
 * id 0 stays behind, so a resolved room has a list of size 1 and a second check reports nothing.
 * Draws come from the shared random generator, which is seeded first where an outcome may depend
 * on it.
 */
#include <gtest/gtest.h>

#include "core/Random.h"
#include "exploration/CRoomCheck.h"
#include "exploration/FloorFixture.h"

using Kind = CRoomCheck::Outcome::Kind;

namespace {
// Events are added behind the list's default entry, so one event makes a size of 2.
CRoom roomWith(std::initializer_list<CRoomEvent> events) {
    CRoom room(4, 0, 0, 5, 5);
    for (const CRoomEvent& e : events) {
        room.getEventList().insertRoomEvent(e);
    }
    return room;
}
}  // namespace

TEST(RoomCheck, WhatARoomHoldsIsResolvedOnceAndLeavesIt) {
    // The rates are picked by command number, starting at 1: command 3 reads the third, 2.0.
    const CRoomEvent trap =
        floor_test::makeTrap(3, "Spear Trap", 10, 0, -1, CRoomEvent::RoomCommandRates{0.0f, 1.0f, 2.0f, 0.5f, 1.0f});
    struct Case {
        const char* what;
        CRoom room;
        bool boss;
        int command;
        Kind kind;
        float factor;
        int monsters;
    } cases[] = {
        {"an empty room", roomWith({}), false, 0, Kind::Nothing, 0, 0},
        {"monsters", roomWith({floor_test::makeEvent(1, ROOM_EVENT_MONSTER)}), false, 0, Kind::Monsters, 0, 2},
        {"an item box", roomWith({floor_test::makeEvent(2, ROOM_EVENT_ITEM_BOX)}), false, 0, Kind::ItemBox, 0, 0},
        {"a trap entered QUICKLY", roomWith({trap}), false, 2, Kind::Trap, 1.0f, 0},
        {"a trap entered by SEARCH", roomWith({trap}), false, 3, Kind::Trap, 2.0f, 0},
        {"a trap entered SLOWLY", roomWith({trap}), false, 1, Kind::Trap, 0.0f, 0},
        {"the boss room drops its own event", roomWith({floor_test::makeEvent(1, ROOM_EVENT_MONSTER)}), true, 0,
         Kind::Boss, 0, 0},
        {"the boss in an empty room", roomWith({}), true, 0, Kind::Boss, 0, 0},
    };
    // Taken by non-const reference because resolve removes events from the room itself.
    for (Case& c : cases) {
        // Seeding anew for each case keeps the drawn monster count at 2, whatever ran before.
        Random::srand48(11);
        const auto outcomes = CRoomCheck::resolve(c.room, c.boss, c.command);
        ASSERT_EQ(outcomes.size(), 1u) << c.what;
        EXPECT_EQ(outcomes[0].kind, c.kind) << c.what;
        EXPECT_EQ(outcomes[0].factor, c.factor) << c.what;
        EXPECT_EQ(outcomes[0].monsters, c.monsters) << c.what;
        // The default entry stays alone: the room holds nothing any more.
        ASSERT_EQ(c.room.getEventList().size(), 1u) << c.what;
        EXPECT_EQ(c.room.getEventList()[0].getID(), 0) << c.what;
        // A second check finds nothing (the boss is met once: the caller clears the boss room).
        EXPECT_EQ(CRoomCheck::resolve(c.room, false, c.command)[0].kind, Kind::Nothing) << c.what;
    }
}

TEST(RoomCheck, SeveralEventsAreAllResolved) {
    CRoom room = roomWith({floor_test::makeEvent(1, ROOM_EVENT_ITEM_BOX), floor_test::makeEvent(2, ROOM_EVENT_MONSTER)});
    Random::srand48(5);
    const auto outcomes = CRoomCheck::resolve(room, false, 0);
    ASSERT_EQ(outcomes.size(), 2u);
    // The test leaves the order open and asks for two different kinds.
    EXPECT_NE(outcomes[0].kind, outcomes[1].kind);
    EXPECT_EQ(room.getEventList().size(), 1u);
}

TEST(RoomCheck, ARoomOfBossEventsOnlyIsNotDrawnForever) {
    CRoom room = roomWith({floor_test::makeEvent(8, ROOM_EVENT_BOSS)});
    const auto outcomes = CRoomCheck::resolve(room, false, 0);
    // An empty result differs from the single Nothing outcome of an empty room: a boss event is
    // passed over unless the boss flag is set.
    EXPECT_TRUE(outcomes.empty());
    const auto boss = CRoomCheck::resolve(room, true, 0);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0].kind, Kind::Boss);
}
