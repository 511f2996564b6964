/*
 * Derives a floor's result table from one Input snapshot. The constructor computes the two rates
 * first, then the rank number and score from them; letter, multiplier, total and texts are worked
 * out on request from those stored values. The static functions hold the rules and can be used
 * without an object.
 */
#include "exploration/CFloorResult.h"

#include <cstdio>
#include <limits>

#include "exploration/CFloorRates.h"
#include "model/ModelMath.h"

namespace {

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Takes long long, so every format passed here needs an lld conversion, even for int values.
std::string printedInt(const char* format, long long value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The integer a rate counts as in the score: its truncation, or 1 below 1 (so nothing divides by 0).
long long scoreFactor(float rate) { return rate < 1.0f ? 1 : truncateToInt(rate); }

}  // namespace

// Members are initialised in declaration order, so discovery_ and clear_ must stay declared before
// rankNumber_ and floorScore_, which read them.
CFloorResult::CFloorResult(const Input& input)
    : input_(input),
      discovery_(getDiscoveryRate(input.visitedRooms, input.roomCount)),
      clear_(getClearRate(input.eventCount, input.escapeCount, input.remainingEvents)),
      rankNumber_(getRankNumber(clear_, discovery_)),
      floorScore_(getFloorScore(input.hour, input.killCount, discovery_, clear_)) {}

int CFloorResult::countVisitedRooms(std::span<const int> roomMarks) {
    int visited = 0;
    for (int mark : roomMarks) {
        if (mark != -1) ++visited;
    }
    return visited;
}

float CFloorResult::getDiscoveryRate(int visitedRooms, int roomCount) {
    if (roomCount <= 0) return 0.0f;
    return static_cast<float>(visitedRooms) / static_cast<float>(roomCount) * 100.0f;
}

float CFloorResult::getClearRate(int eventCount, int escapeCount, int remainingEvents) {
    // One rule for the table, the minimap and the cleared-dungeon record.
    return CFloorRates::clear(eventCount, escapeCount, remainingEvents);
}

int CFloorResult::getRankNumber(float clear, float discovery) {
    // Each rate is cut to whole tens before adding: 95 and 87 give 9 + 8 = 17, while 99.9 twice
    // gives only 18.
    return truncateToInt(clear / 10.0f) + truncateToInt(discovery / 10.0f);
}

std::string CFloorResult::getRankLetter(int rankNumber) {
    switch (rankNumber) {
        case 10: return "E";
        case 11: case 12: return "D";
        case 13: case 14: return "C";
        case 15: case 16: return "B";
        case 17: case 18: return "A";
        case 19: case 20: return "A+";
        default: return "F";
    }
}

int CFloorResult::getRankMultiplier(int rankNumber) {
    switch (rankNumber) {
        case 10: return 50;
        case 11: case 12: return 60;
        case 13: case 14: return 70;
        case 15: case 16: return 80;
        case 17: case 18: return 90;
        case 19: case 20: return 99;
        default: return 40;
    }
}

std::array<int, 3> CFloorResult::getRankColour(int rankNumber) {
    // The remainder of a negative value is negative in C++, so 256 is added and the modulo taken
    // again. Rank 20 gives 240, 115, 255.
    auto channel = [](long long v) { return static_cast<int>(((v % 256) + 256) % 256); };
    const long long r = rankNumber;
    return {channel(12 * r), channel(255 - 7 * r), channel(255)};
}

int CFloorResult::getFloorScore(int hour, int killCount, float discovery, float clear) {
    const long long walked = static_cast<long long>(hour) * (static_cast<long long>(killCount) + 1);
    long long product = 0;
    // The first product fits 64 bits, but the second may not. As the factor is at least 1, the
    // sign of walked tells which int limit to return.
    if (__builtin_mul_overflow(walked, scoreFactor(discovery), &product)) {
        return walked < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // Dividing last keeps precision: 600 x 75 / 70 gives 642, whereas dividing first would give 8
    // x 75 = 600.
    return saturateToInt(product / scoreFactor(clear));
}

// The width of 5 includes the point, so 87.5 prints as 087.5 and 100 as 100.0.
std::string CFloorResult::getDiscoveryText() const { return printed("%05.1f", discovery_) + "%"; }
std::string CFloorResult::getClearText() const { return printed("%05.1f", clear_) + "%"; }
std::string CFloorResult::getWalkText() const { return printedInt("%06lld", input_.hour); }
std::string CFloorResult::getKillText() const { return printedInt("%06lld", input_.killCount); }
std::string CFloorResult::getExpText() const { return printedInt("%07lld", floorScore_); }
std::string CFloorResult::getTotalText() const { return printedInt("%010lld", getTotal()); }
