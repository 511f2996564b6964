/*
 * Checks the progress rates of a floor against worked values. Discovery turns an array of 60 room
 * marks into the share of visited rooms, and the clear rate turns event counts into the share of
 * resolved events. The remaining count that the clear rate needs is gathered from the rooms' event
 * lists.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "exploration/CFloorRates.h"
#include "exploration/FloorFixture.h"

namespace {
// Pads the number to four characters, so rates below 10 carry a leading blank in the expected
// texts.
std::string percent(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%4.1f%%", static_cast<double>(value));
    return text;
}
}  // namespace

TEST(FloorRates, Discovery) {
    std::array<int, 60> marks;
    marks.fill(-1);
    EXPECT_EQ(percent(CFloorRates::discovery(marks, 60)), " 0.0%");
    marks[0] = 6;
    EXPECT_EQ(percent(CFloorRates::discovery(marks, 60)), " 1.7%");  // on arrival
    // A mark of 0 counts as visited: three marks other than -1 out of 60 give 5.0 %.
    marks[5] = 0;
    marks[9] = 5;
    EXPECT_EQ(percent(CFloorRates::discovery(marks, 60)), " 5.0%");
    marks.fill(0);
    EXPECT_EQ(percent(CFloorRates::discovery(marks, 60)), "100.0%");
    EXPECT_EQ(CFloorRates::discovery(marks, 0), 0.0f);
}

TEST(FloorRates, ClearCountsResolvedEventsButNotEscapes) {
    // Escapes lower the rate just as waiting events do: (10 - 1 - 4) / 10 gives 50 %.
    struct Case {
        int events, escapes, remaining;
        float clear;
    } cases[] = {
        {10, 0, 10, 0.0f}, {10, 0, 0, 100.0f}, {10, 1, 0, 90.0f}, {10, 1, 4, 50.0f}, {4, 0, 3, 25.0f},
        {0, 0, 0, 100.0f},  // a floor without events has nothing left to clear
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CFloorRates::clear(c.events, c.escapes, c.remaining), c.clear)
            << c.events << " " << c.escapes << " " << c.remaining;
    }
}

TEST(FloorRates, RemainingEventsCountEveryRoomsList) {
    CMap map = floor_test::makeThreeRooms();
    EXPECT_EQ(CFloorRates::remainingEvents(map), 0);
    map.getRoomList()[1].getEventList().insertRoomEvent(floor_test::makeEvent(1, ROOM_EVENT_MONSTER));
    map.getRoomList()[2].getEventList().insertRoomEvent(floor_test::makeEvent(2, ROOM_EVENT_TRAP));
    map.getRoomList()[2].getEventList().insertRoomEvent(floor_test::makeEvent(3, ROOM_EVENT_ITEM_BOX));
    EXPECT_EQ(CFloorRates::remainingEvents(map), 3);
}
