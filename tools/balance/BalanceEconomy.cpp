/*
 * Works out expected values in closed form instead of playing floors at random. The floor
 * calculation averages the event list and the dungeon's monster links, then scales these averages
 * by the number of events a player meets. A dungeon run adds up its floors, and the level forecast
 * feeds each floor's experience through the level table, carrying the remainder on. The pack
 * weights are a separate tally of the same event list.
 */
#include "BalanceEconomy.h"

#include <algorithm>

namespace {

constexpr double kEventRooms = 58.0;            // every room but the entrance and the exit
constexpr double kEventChance = 4.0 / 6.0;      // a room gets an event unless lrand48() % 6 is 0 or 1
constexpr double kRooms = 60.0;
constexpr double kHoursPerRoom = 1.25;          // doors walked per room visited, backtracking included

}  // namespace

// Counts outside 1 to 3 are pulled to the nearest end, so index 0 stays 0. Monster events with
// counts 1, 1, 2 and 5 give 0, 0.5, 0.25 and 0.25. Without monster events the weights are all 0.
std::vector<double> BalanceEconomy::packWeights() const {
    std::vector<double> weights(4, 0.0);
    double monsterEvents = 0;
    for (const CRoomEvent& event : db_.roomEventList) {
        if (event.getType() == ROOM_EVENT_MONSTER) {
            const int n = std::clamp(event.getNormalMonsterCount(), 1, 3);
            weights[static_cast<std::size_t>(n)] += 1.0;
            monsterEvents += 1.0;
        }
    }
    for (double& w : weights) {
        w = monsterEvents > 0 ? w / monsterEvents : 0.0;
    }
    return weights;
}

BalanceEconomy::Floor BalanceEconomy::floor(int dungeonID, double visitShare, bool lastFloor) const {
    // The event mix: every file event that is not a boss event is equally likely.
    double events = 0, monsterEvents = 0, monstersMet = 0, boxEvents = 0, boxValue = 0;
    const CDungeon dungeon = db_.dungeonList.getDungeonByID(dungeonID);
    for (const CRoomEvent& event : db_.roomEventList) {
        // Skipped events must stay out of the total as well, because it is the divisor for each
        // share below.
        if (event.getID() == 0 || event.getType() == ROOM_EVENT_BOSS) {
            continue;
        }
        events += 1;
        if (event.getType() == ROOM_EVENT_MONSTER) {
            monsterEvents += 1;
            monstersMet += event.getNormalMonsterCount();
        } else if (event.getType() == ROOM_EVENT_ITEM_BOX) {
            boxEvents += 1;
            // getDropItemByDropRate: each entry in turn passes with chance (rate - bonus) / 100.
            double reach = 1.0;
            // reach is the chance that no earlier entry has passed. With rates 30 and 50 and an
            // event rate of 0, the first item has 0.3, the second 0.7 * 0.5 = 0.35, and the box is
            // empty in the remaining 0.35.
            for (const CDropItem& drop : dungeon.getDropItemList()) {
                const double pass = std::clamp((drop.getDropRate() - event.getDropRate()) / 100.0, 0.0, 1.0);
                boxValue += reach * pass * db_.itemList.getItemByID(drop.getItemID()).getCost();
                reach *= 1.0 - pass;
            }
        }
    }
    // Average reward of the dungeon's normal monsters (encounters draw the normal links evenly).
    double exp = 0, gold = 0, normals = 0, bossExp = 0, bossGold = 0;
    for (const CDungeonHasMonster& link : db_.dungeonHasMonsterList) {
        if (link.getDungeonID() != dungeonID) {
            continue;
        }
        const CMonster monster = db_.monsterList.getMonsterByID(link.getMonsterID());
        if (link.getType() == MONSTER_TYPE_BOSS) {
            // Assigned and not summed: with several boss links the last one counts.
            bossExp = monster.getExp();
            bossGold = monster.getGold();
        } else {
            exp += monster.getExp();
            gold += monster.getGold();
            normals += 1;
        }
    }
    exp = normals > 0 ? exp / normals : 0;
    gold = normals > 0 ? gold / normals : 0;

    Floor f;
    // At a visit share of 0.5 this is 58 * 4/6 * 0.5, about 19.3 events.
    const double eventsMet = kEventRooms * kEventChance * visitShare;
    f.hours = kRooms * visitShare * kHoursPerRoom;
    f.fights = events > 0 ? eventsMet * monsterEvents / events : 0;
    f.kills = events > 0 ? eventsMet * monstersMet / events : 0;
    f.boxes = events > 0 ? eventsMet * boxEvents / events : 0;
    // boxValue was summed over the box events, so dividing by their number gives the value of an
    // average box.
    f.boxValue = boxEvents > 0 ? f.boxes * boxValue / boxEvents : 0;
    if (lastFloor) {
        f.fights += 1;
        f.kills += 3;
    }
    // The boss is one of the three extra kills and brings its own reward, so one kill is taken off
    // the average: 12 ordinary kills become 15, paid as 14 averages plus the boss.
    f.fightExp = (f.kills - (lastFloor ? 1 : 0)) * exp + (lastFloor ? bossExp : 0);
    f.gold = (f.kills - (lastFloor ? 1 : 0)) * gold + (lastFloor ? bossGold : 0);
    f.floorScore = f.hours * (f.kills + 1);
    return f;
}

BalanceEconomy::Floor BalanceEconomy::dungeonRun(int dungeonID, double visitShare) const {
    Floor run;
    const int depth = db_.dungeonList.getDungeonByID(dungeonID).getDepth();
    for (int floorNumber = 1; floorNumber <= depth; ++floorNumber) {
        // The floor whose number equals the depth gets the boss; a depth of 0 returns all zeros.
        const Floor f = floor(dungeonID, visitShare, floorNumber == depth);
        run.hours += f.hours;
        run.fights += f.fights;
        run.kills += f.kills;
        run.fightExp += f.fightExp;
        run.floorScore += f.floorScore;
        run.gold += f.gold;
        run.boxes += f.boxes;
        run.boxValue += f.boxValue;
    }
    return run;
}

std::vector<int> BalanceEconomy::levelsAfterDungeons(double visitShare) const {
    std::vector<int> levels;
    int level = 1;
    int exp = 0;
    for (const CDungeon& dungeon : db_.dungeonList) {
        for (int floorNumber = 1; floorNumber <= dungeon.getDepth(); ++floorNumber) {
            const Floor f = floor(dungeon.getID(), visitShare, floorNumber == dungeon.getDepth());
            // Fights are credited one by one and the floor score at the end; the sum is what counts.
            exp += static_cast<int>(f.fightExp + f.floorScore);
            // Both lookups need the level from before the rise, so it is added last. The remainder
            // carries over to the next floor and the next dungeon.
            const int up = db_.expTable.getLevelUpCount(level, exp);
            exp = db_.expTable.getLevelUpRestExp(level, exp);
            level += up;
        }
        levels.push_back(level);
    }
    return levels;
}
