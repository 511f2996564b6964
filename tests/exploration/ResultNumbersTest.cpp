/*
 * Works through the numbers behind the two result tables. The first half feeds room, event, hour
 * and kill counts into a floor result and compares its rates, rank, score and total; the second
 * half feeds a level, an experience value and a gain into the gauge calculation. Both truncate to
 * whole numbers at fixed points, so many cases sit right at a boundary. Computing a gain changes
 * nobody: a hero's level and points move when the gain is applied to him.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "exploration/CExpGain.h"
#include "exploration/CFloorResult.h"
#include "model/CExpTable.h"
#include "model/CUser.h"

namespace {

// The room count is fixed at 60, so the visited count converts easily: 27 rooms are 45 %.
CFloorResult floorOf(int visited, int events, int escapes, int remaining, int hour, int kills) {
    CFloorResult::Input in;
    in.roomCount = 60;
    in.visitedRooms = visited;
    in.eventCount = events;
    in.escapeCount = escapes;
    in.remainingEvents = remaining;
    in.hour = hour;
    in.killCount = kills;
    return CFloorResult(in);
}

TEST(FloorResult, MeasuresScoreAndRank) {
    struct Case {
        const char* what;
        int visited, events, escapes, remaining, hour, kills;
        const char* discovery;
        const char* clear;
        int rankNumber;
        const char* letter;
        int score;
        const char* total;
    };
    // The score is hour x (kills + 1) x discovery / clear, truncated, with both rates raised to at
    // least 1. Second case: 40 x 4 x 45 / 95 = 75.8, so 75. The total is the score times the
    // rank's multiplier, 75 x 70 = 5250, padded to ten digits.
    const Case cases[] = {
        {"all seen, all cleared", 60, 40, 0, 0, 30, 7, "100.0%", "100.0%", 20, "A+", 240, "0000023760"},
        {"clear 95, discovery 45", 27, 20, 0, 1, 40, 3, "045.0%", "095.0%", 13, "C", 75, "0000005250"},
        {"clear below 1 divides by 1", 60, 200, 0, 199, 10, 0, "100.0%", "000.5%", 10, "E", 1000, "0000050000"},
        {"clear 0 divides by 1", 30, 10, 0, 10, 10, 1, "050.0%", "000.0%", 5, "F", 1000, "0000040000"},
        {"one room of sixty", 1, 10, 0, 0, 3, 0, "001.7%", "100.0%", 10, "E", 0, "0000000000"},
        {"discovery below 1 counts 1", 0, 10, 0, 5, 50, 1, "000.0%", "050.0%", 5, "F", 2, "0000000080"},
        {"score 0 grants nothing", 6, 10, 0, 0, 5, 0, "010.0%", "100.0%", 11, "D", 0, "0000000000"},
        {"an escape lowers the clear rate", 60, 10, 1, 0, 20, 4, "100.0%", "090.0%", 19, "A+", 111, "0000010989"},
        {"lower clear, higher score", 60, 10, 0, 5, 20, 4, "100.0%", "050.0%", 15, "B", 200, "0000016000"},
        {"a floor without events is cleared", 12, 0, 0, 0, 8, 0, "020.0%", "100.0%", 12, "D", 1, "0000000060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CFloorResult r = floorOf(c.visited, c.events, c.escapes, c.remaining, c.hour, c.kills);
        EXPECT_EQ(r.getDiscoveryText(), c.discovery);
        EXPECT_EQ(r.getClearText(), c.clear);
        EXPECT_EQ(r.getRankNumber(), c.rankNumber);
        EXPECT_EQ(r.getRankLetter(), c.letter);
        EXPECT_EQ(r.getFloorScore(), c.score);
        EXPECT_EQ(r.getTotalText(), c.total);
    }
}

TEST(FloorResult, RankLettersAndMultipliers) {
    struct Case {
        int rankNumber;
        const char* letter;
        int multiplier;
    };
    // Numbers outside 10 to 20 fall back to the lowest letter and multiplier, 21 included,
    // although it lies above the best rank.
    const Case cases[] = {{-3, "F", 40}, {0, "F", 40}, {9, "F", 40},  {10, "E", 50},  {11, "D", 60},
                          {12, "D", 60}, {13, "C", 70}, {14, "C", 70}, {15, "B", 80},  {16, "B", 80},
                          {17, "A", 90}, {18, "A", 90}, {19, "A+", 99}, {20, "A+", 99}, {21, "F", 40}};
    for (const Case& c : cases) {
        EXPECT_EQ(CFloorResult::getRankLetter(c.rankNumber), c.letter) << c.rankNumber;
        EXPECT_EQ(CFloorResult::getRankMultiplier(c.rankNumber), c.multiplier) << c.rankNumber;
    }
}

TEST(FloorResult, RankNumberTruncatesEachRateOnItsOwn) {
    // 99.9 and 59.9 give 9 + 5, not (int)(15.98).
    EXPECT_EQ(CFloorResult::getRankNumber(99.9f, 59.9f), 14);
    EXPECT_EQ(CFloorResult::getRankNumber(95.0f, 45.0f), 13);
    // A rate just under 10 adds nothing, because it is truncated and not rounded.
    EXPECT_EQ(CFloorResult::getRankNumber(9.99f, 0.0f), 0);
}

TEST(FloorResult, RankColourWrapsEachChannel) {
    struct Case {
        int rankNumber;
        std::array<int, 3> colour;
    };
    // Red is 12 x rank and green 255 - 7 x rank, each kept modulo 256; blue stays at 255. Rank 25
    // gives red 300 - 256 = 44, and rank -2 gives green 269 - 256 = 13.
    const Case cases[] = {
        {0, {0, 255, 255}},    {13, {156, 164, 255}}, {20, {240, 115, 255}},
        {25, {44, 80, 255}},   {40, {224, 231, 255}}, {-2, {232, 13, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFloorResult::getRankColour(c.rankNumber), c.colour) << c.rankNumber;
    }
}

TEST(FloorResult, CountsVisitedRoomsByMark) {
    std::array<int, 60> marks{};
    marks.fill(-1);
    marks[0] = 6;
    marks[5] = 0;
    marks[59] = 7;
    // Whatever differs from -1 is a visited room, the mark 0 and the last slot included.
    EXPECT_EQ(CFloorResult::countVisitedRooms(marks), 3);
    EXPECT_FLOAT_EQ(CFloorResult::getDiscoveryRate(3, 60), 5.0f);
    EXPECT_EQ(CFloorResult::getDiscoveryRate(0, 0), 0.0f);
}

TEST(FloorResult, LongStaysStayInsideTheIntRange) {
    const int big = std::numeric_limits<int>::max();
    EXPECT_EQ(CFloorResult::getFloorScore(big, big, 100.0f, 1.0f), big);
    EXPECT_EQ(CFloorResult::getFloorScore(100000, 100000, 100.0f, 100.0f), big);
    // 3000000 x 1001 is about 3.0 thousand million, beyond the int maximum of 2147483647, so the
    // score stops there. The total needs a wider type, and its text grows past ten digits.
    const CFloorResult r = floorOf(60, 10, 0, 0, 3000000, 1000);
    EXPECT_EQ(r.getFloorScore(), big);
    EXPECT_EQ(r.getTotalText(), "212600881053");  // 99 x the int maximum, shown whole
}

// Entry L is the cost of climbing from level L - 1 to L: 10, 20, 30, then 1000 for each later
// level.
CExpTable expTable() {
    CExpTable table;
    table.setExpByLevel(2, 10);
    table.setExpByLevel(3, 20);
    table.setExpByLevel(4, 30);
    for (int level = 5; level <= 99; ++level) {
        table.setExpByLevel(level, 1000);
    }
    return table;
}

TEST(ExpGain, GaugeAndLevelUps) {
    const CExpTable table = expTable();
    struct Case {
        const char* what;
        int level, exp, gained;
        int levelUps, rest, barStart, barEnd;
        bool animated;
    };
    // Several level-ups: 5 + 45 = 50, less 10 and 20, leaves 20 of 30, shown as 66. Landing
    // exactly on a level still animates, although the bar starts and ends at 0. Level 99 pins the
    // bar at 100. In the last case 50 of 30 is capped at 100 for the start, and the stored surplus
    // alone brings the level-up.
    const Case cases[] = {
        {"inside one level", 1, 2, 5, 0, 7, 20, 70, true},
        {"one level-up", 1, 4, 10, 1, 4, 40, 20, true},
        {"several level-ups in one gain", 1, 5, 45, 2, 20, 50, 66, true},
        {"exactly to the next level", 2, 0, 20, 1, 0, 0, 0, true},
        {"nothing gained", 3, 12, 0, 0, 12, 40, 40, false},
        {"level 98 reaching the top", 98, 500, 700, 1, 200, 50, 100, true},
        {"level 98 short of the top", 98, 500, 100, 0, 600, 50, 60, true},
        {"level 99 keeps its full gauge", 99, 40, 500, 0, 540, 100, 100, false},
        {"level 99 with nothing gained", 99, 0, 0, 0, 0, 100, 100, false},
        {"experience beyond the next entry", 3, 50, 0, 1, 20, 100, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CExpGain g(table, c.level, c.exp, c.gained);
        EXPECT_EQ(g.getLevelBefore(), c.level);
        EXPECT_EQ(g.getLevelUps(), c.levelUps);
        EXPECT_EQ(g.getRestExp(), c.rest);
        EXPECT_EQ(g.getBarStart(), c.barStart);
        EXPECT_EQ(g.getBarEnd(), c.barEnd);
        EXPECT_EQ(g.isAnimated(), c.animated);
    }
}

TEST(ExpGain, GaugeSecondsAtOneHundredPercentPerSecond) {
    CExpTable table;
    for (int level = 1; level <= 99; ++level) table.setExpByLevel(level, 10);
    // 40 % to 30 % over one level-up: 0.6 s, 0.2 s, 0.3 s.
    EXPECT_DOUBLE_EQ(CExpGain(table, 5, 4, 9).getAnimationSeconds(), 1.1);
    // Two level-ups add a whole 0 -> 100 fill and its pause.
    EXPECT_DOUBLE_EQ(CExpGain(table, 5, 4, 19).getAnimationSeconds(), 2.3);
    EXPECT_DOUBLE_EQ(CExpGain(table, 5, 4, 2).getAnimationSeconds(), 0.2);
    // At level 99 the gauge stands still, so there is no time to wait for.
    EXPECT_DOUBLE_EQ(CExpGain(table, 99, 4, 2).getAnimationSeconds(), 0.0);
}

TEST(ExpGain, AppliedGainRaisesLevelPointsAndKeepsTheRest) {
    const CExpTable table = expTable();
    CUser hero(1, "Ann2", OCCUPATION_FIGHTER, 3, 1, 5, 1, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, true);
    const int mhp = hero.getMHP();
    // The same numbers as the case with several level-ups: two levels and 20 left over.
    const CExpGain g(table, hero.getLevel(), hero.getExp(), 45);
    g.applyTo(hero);
    EXPECT_EQ(hero.getLevel(), 3);
    EXPECT_EQ(hero.getExp(), 20);
    // Each level-up brings three bonus points and one skill point; the maximum HP does not move.
    EXPECT_EQ(hero.getBonusStat(), 3 + 6);
    EXPECT_EQ(hero.getSkillPoint(), 1 + 2);
    EXPECT_EQ(hero.getMHP(), mhp);
    EXPECT_EQ(g.getLevelAfter(), 3);
}

TEST(ExpGain, SumsNearTheIntLimitDoNotWrap) {
    const CExpTable table = expTable();
    const int big = std::numeric_limits<int>::max();
    // The plain int sum would pass the maximum by 95, so the rest must be capped before it is
    // stored.
    const CExpGain g(table, 99, big - 5, 100);
    EXPECT_EQ(g.getRestExp(), big);
    EXPECT_EQ(g.getLevelUps(), 0);
}

TEST(ExpGain, TheFallenTakeNothingFromAFight) {
    // The first argument is the member's HP: a single point is enough for the whole share, and 0
    // gives nothing.
    EXPECT_EQ(CExpGain::getCombatShare(1, 120), 120);
    EXPECT_EQ(CExpGain::getCombatShare(0, 120), 0);
    EXPECT_EQ(CExpGain::getLevelText(7), " 7");
    EXPECT_EQ(CExpGain::getLevelText(42), "42");
}

}  // namespace
