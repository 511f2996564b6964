#pragma once

#include <array>
#include <span>
#include <string>

// The numbers of a floor's result table, from the floor's state when the party leaves it: discovery and
// clear rates, the floor score every member receives as experience, and its rank. The minimap and the
// cleared-dungeon record use the same rates.
class CFloorResult {
public:
    struct Input {
        int roomCount = 0;        // rooms of the floor
        int visitedRooms = 0;     // rooms whose mark is not -1
        int eventCount = 0;       // events right after the floor was made
        int escapeCount = 0;      // escapes from monster rooms
        int remainingEvents = 0;  // events still in the rooms
        int hour = 0;
        int killCount = 0;
    };

    explicit CFloorResult(const Input& input);

    // Rooms whose mark is not -1 (unvisited).
    static int countVisitedRooms(std::span<const int> roomMarks);
    // visited / rooms x 100; 0 for a floor without rooms.
    static float getDiscoveryRate(int visitedRooms, int roomCount);
    // (events - escapes - remaining) / events x 100. An escape lowers it although its event is gone.
    // A floor that never had an event counts as wholly cleared: 100.
    static float getClearRate(int eventCount, int escapeCount, int remainingEvents);
    // (int)(clear / 10) + (int)(discovery / 10).
    static int getRankNumber(float clear, float discovery);
    // "E" 10, "D" 11-12, "C" 13-14, "B" 15-16, "A" 17-18, "A+" 19-20, otherwise "F".
    static std::string getRankLetter(int rankNumber);
    static int getRankMultiplier(int rankNumber);
    // (12 r, 255 - 7 r, 255), each taken modulo 256 into 0..255.
    static std::array<int, 3> getRankColour(int rankNumber);
    // hour x (kills + 1) x Dv / Cl, multiplied left to right and divided last, Dv = (int)discovery and
    // Cl = (int)clear, each 1 when the rate is below 1. A lower clear rate raises the score. Kept within
    // the int range for very long stays.
    static int getFloorScore(int hour, int killCount, float discovery, float clear);

    float getDiscovery() const { return discovery_; }
    float getClear() const { return clear_; }
    int getRankNumber() const { return rankNumber_; }
    std::string getRankLetter() const { return getRankLetter(rankNumber_); }
    int getMultiplier() const { return getRankMultiplier(rankNumber_); }
    int getFloorScore() const { return floorScore_; }
    // multiplier x floor score, shown only (may pass the int range).
    long long getTotal() const { return static_cast<long long>(getMultiplier()) * floorScore_; }

    // The table's value texts: "%05.1f%", "%06d", "%07d", "%010lld".
    std::string getDiscoveryText() const;
    std::string getClearText() const;
    std::string getWalkText() const;
    std::string getKillText() const;
    std::string getExpText() const;
    std::string getTotalText() const;

private:
    Input input_;
    float discovery_;
    float clear_;
    int rankNumber_;
    int floorScore_;
};
