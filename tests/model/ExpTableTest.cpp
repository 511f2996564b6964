#include <gtest/gtest.h>

#include "model/CExpTable.h"

namespace {

CExpTable smallTable() {
    CExpTable table;
    table.setExpByLevel(2, 10);
    table.setExpByLevel(3, 20);
    table.setExpByLevel(4, 30);
    for (int level = 5; level <= 99; ++level) {
        table.setExpByLevel(level, 1000);
    }
    return table;
}

TEST(ExpTable, WalkCountsLevelsAndKeepsTheRest) {
    const CExpTable table = smallTable();
    struct Case {
        int level;
        int exp;
        int levels;
        int rest;
    };
    const Case cases[] = {
        {1, 35, 2, 5},     // 10 + 20 taken, 30 would overdraw
        {1, 9, 0, 9},      // not even the first
        {1, 10, 1, 0},     // exactly the entry
        {1, 60, 3, 0},     // three entries exactly
        {1, 1059, 3, 999}, // stops before level 5's 1000
        {3, 30, 1, 0},     // starts at level 4's entry
        {97, 5000, 2, 3000},
        {98, 5000, 1, 4000},  // at most one from 98
        {99, 5000, 0, 5000},  // 99 is the top
        {120, 5000, 0, 5000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.getLevelUpCount(c.level, c.exp), c.levels) << c.level << "/" << c.exp;
        EXPECT_EQ(table.getLevelUpRestExp(c.level, c.exp), c.rest) << c.level << "/" << c.exp;
    }
}

TEST(ExpTable, NeverPassesLevel99) {
    CExpTable zeroes;  // every entry 0: each step is free, but the walk ends at 99
    EXPECT_EQ(zeroes.getLevelUpCount(1, 0), 98);
    EXPECT_EQ(zeroes.getLevelUpCount(50, 7), 49);
    EXPECT_EQ(zeroes.getLevelUpRestExp(50, 7), 7);
}

TEST(ExpTable, EntriesOutsideTheTable) {
    CExpTable table = smallTable();
    EXPECT_EQ(table.getExpByLevel(3), 20);
    EXPECT_EQ(table.getExpByLevel(100), 0);
    EXPECT_EQ(table.getExpByLevel(-1), 0);
    table.setExpByLevel(100, 5);  // ignored, no write past the table
    table.setExpByLevel(-1, 5);
    EXPECT_EQ(table.getExpByLevel(0), 0);
    EXPECT_EQ(table.getLevelUpCount(-3, 100), 0);
}

}  // namespace
