// The floor: where to walk next, the item boxes, the traps, the stairs and the exits.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

#include "CampaignPlayer.h"
#include "FloorTaps.h"
#include "data/CGameDatabase.h"
#include "dungeon/CMap.h"
#include "dungeon/CRoom.h"
#include "dungeon/RoomEventType.h"
#include "exploration/CFloorView.h"
#include "exploration/CFloorWalk.h"
#include "exploration/DungeonScene.h"
#include "frontend/engine/Director.h"
#include "frontend/flow/CTitleSession.h"
#include "model/CUser.h"
#include "model/ItemType.h"

namespace {

using floor_taps::Hop;
using floor_taps::hopsFrom;
using floor_taps::tapPoint;

// A floor is left once this share of its rooms has been seen (the boss of the last floor first).
constexpr double kExploreShare = 0.55;
// Below this share of the party's HP the player heads for the way down (or the boss) at once.
constexpr double kLowHealth = 0.35;

// The first hop of a shortest walk from `from` to the nearest room `wanted` accepts; to = -1 when none.
Hop firstHopTo(const CMap& map, int from, const std::function<bool(int)>& wanted) {
    const int n = static_cast<int>(map.getRoomList().size());
    std::vector<int> previous(static_cast<std::size_t>(n), -2);
    std::vector<Hop> via(static_cast<std::size_t>(n));
    std::deque<int> queue{from};
    previous[static_cast<std::size_t>(from)] = -1;
    int found = -1;
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        if (room != from && wanted(room)) {
            found = room;
            break;
        }
        for (const auto& [next, hop] : hopsFrom(map, room)) {
            if (previous[static_cast<std::size_t>(next)] != -2) continue;
            previous[static_cast<std::size_t>(next)] = room;
            via[static_cast<std::size_t>(next)] = hop;
            queue.push_back(next);
        }
    }
    if (found < 0) return {};
    int room = found;
    while (previous[static_cast<std::size_t>(room)] != from) room = previous[static_cast<std::size_t>(room)];
    return via[static_cast<std::size_t>(room)];
}

const CRoomEvent* eventOf(const CRoom& room, RoomEventType type) {
    for (const CRoomEvent& e : room.getEventList()) {
        if (e.getType() == type) return &e;
    }
    return nullptr;
}

// The room command that loses least: the lowest rate of SLOWLY, QUICKLY, SEARCH, or WELL when half its rate
// (it is avoided one time in two) is lower still.
int safestCommand(const CRoomEvent& trap) {
    int best = 1;
    float bestRate = trap.getRoomCommandRate(0);
    for (int c = 2; c <= 3; ++c) {
        if (trap.getRoomCommandRate(c - 1) < bestRate) {
            best = c;
            bestRate = trap.getRoomCommandRate(c - 1);
        }
    }
    if (trap.getRoomCommandRate(3) / 2 < bestRate) best = 4;
    return best;
}

}  // namespace

void CampaignPlayer::floor() {
    auto* d = dynamic_cast<DungeonScene*>(driver_.runningScreen());
    if (d == nullptr) return;
    // Held for the step: the floor's address then names this floor only, even once a tap has left it
    // (the step's "still on this floor?" checks compare addresses).
    const std::shared_ptr<engine::Node> holding = d->shared_from_this();
    if (floorSeen_.isNew(*d)) {  // a new floor
        boxesTaken_.clear();
        unreachable_.clear();
        floorFights_ = floorKills_ = 0;
        drinkHour_ = -100;
        floorNumber_ = d->getFloorNumber();
        lastProgress_ = driver_.gameSeconds();
    }
    if (!floorStep(*d)) driver_.wait(0.1);
}

bool CampaignPlayer::floorStep(DungeonScene& d) {
    const int state = d.getScreenState();
    const CMap& map = d.getMap();
    const int room = d.getCurrentRoom();
    const int rooms = static_cast<int>(map.getRoomList().size());
    const CDungeon dungeon = db().dungeonList.getList()[static_cast<std::size_t>(dungeonIndex_)];
    const bool lastFloor = d.getFloorNumber() >= dungeon.getDepth();
    switch (state) {
        case 3:  // the combat result table: a touch takes it away (once the table listens)
            driver_.wait(1.5);
            for (int tries = 0; tries < 20 && d.getScreenState() == 3 && driver_.runningScreen() == &d; ++tries) {
                tapAt(240, 160);
                driver_.wait(0.5);
            }
            return true;
        case 2: {  // the floor result table: this floor is over
            FloorLine line;
            line.dungeon = dungeonIndex_ + 1;
            line.floor = d.getFloorNumber();
            line.hours = d.getDuringHour();
            line.fights = floorFights_;
            line.kills = d.getKillCount();
            line.gold = user().getUserInventory().getGold();
            line.level = user().getLevel();
            line.cleared = lastFloor && d.isBossDefeated();
            report_.floorLines.push_back(line);
            ++report_.floors;
            report_.hours += line.hours;
            if (o_.progress) {
                std::printf("%s seed %lld  floor %3d: %s %dF  %3d h  %2d fights  %2d kills  lv %2d  party %d  gold %6d%s\n",
                            getOccupationName(o_.job), static_cast<long long>(o_.seed), report_.floors,
                            dungeon.getName().c_str(), line.floor, line.hours, line.fights, line.kills, line.level,
                            partySize(), line.gold, line.cleared ? "  boss beaten" : "");
                std::fflush(stdout);
            }
            driver_.wait(2.5);
            tapAt(240, 160);
            if (line.cleared) {
                report_.clears.push_back(dungeon.getName() + " after " + std::to_string(report_.floors) +
                                         " floors, level " + std::to_string(user().getLevel()));
                noteGold(dungeon.getName() + " cleared");
                report_.levelsOverTime.emplace_back(dungeon.getName() + " cleared", user().getLevel());
                if (dungeonIndex_ + 1 >= o_.lastDungeon) report_.finished = true;
            }
            waitFor([&] { return driver_.runningScreen() != &d; }, 6);
            lastProgress_ = driver_.gameSeconds();
            return true;
        }
        case 4: {  // at the door of a trap room
            const CRoomEvent* trap = eventOf(map.getRoomList()[static_cast<std::size_t>(room)], ROOM_EVENT_TRAP);
            const int command = trap == nullptr ? 3 : safestCommand(*trap);
            if (!tapNode("73/" + std::to_string(72 + command))) driver_.wait(0.2);
            waitFor([&] { return d.getScreenState() != 4 && d.getScreenState() != 5; }, 5);
            return true;
        }
        case 1:
            tapNode("60/61");
            return true;
        case 0:
            break;
        default:
            // Walking, the encounter wipe, a question we did not ask: let it play.
            if (driver_.exists("1024/1/1") && d.getScreenState() == 6 && driver_.gameSeconds() - lastProgress_ > 30) {
                tapNode("1024/1/2");  // a question left open: no
            }
            return false;
    }

    // Exploring. An item box in this room first.
    const std::string box = "1/999/" + std::to_string(room + 1000);
    if (!boxesTaken_.count(room) && driver_.exists(box)) {
        boxesTaken_.insert(room);
        tapNode(box);
        driver_.wait(1.2);
        lastProgress_ = driver_.gameSeconds();
        return true;
    }

    int seen = 0;
    bool anyLeft = false;
    for (int r = 0; r < rooms; ++r) {
        seen += d.getRoomMark(r) != -1 ? 1 : 0;
        if (d.getRoomMark(r) == -1 && !unreachable_.count(r) && r != rooms - 1) anyLeft = true;
    }
    const bool done = !anyLeft || seen >= kExploreShare * rooms || d.getDuringHour() > 150;
    const bool bossAlive = lastFloor && !d.isBossDefeated() && d.getBossRoom() >= 0;
    // A potion break: before the boss, or when the party runs low.
    if (d.getDuringHour() >= drinkHour_ + 5 &&
        ((done && bossAlive && partyHealth() < 0.8) || partyHealth() < kLowHealth)) {
        drinkHour_ = d.getDuringHour();
        if (drinkPotions(done && bossAlive ? 0.8 : 0.5, 0.35)) return true;
    }
    const int exitRoom = rooms - 1;
    std::function<bool(int)> wanted;
    if (done && bossAlive) {
        const int boss = d.getBossRoom();
        wanted = [boss](int r) { return r == boss; };
    } else if (done) {
        if (room == exitRoom) {
            // The stairs down (or the last exit) at the room's centre, then yes.
            const CRoom& exit = map.getRoomList()[static_cast<std::size_t>(exitRoom)];
            float x = 0, y = 0;
            tapPoint(exit, exit.getCenterX(), exit.getCenterY(), x, y);
            tapAt(x, y);
            if (waitFor([&] { return driver_.exists("1024/1/1"); }, 2)) {
                tapNode("1024/1/1");
                waitFor([&] { return d.getScreenState() == 2 || driver_.runningScreen() != &d; }, 5);
            }
            return true;
        }
        wanted = [exitRoom](int r) { return r == exitRoom; };
    } else {
        wanted = [&](int r) { return d.getRoomMark(r) == -1 && !unreachable_.count(r) && r != exitRoom; };
    }
    const Hop hop = firstHopTo(map, room, wanted);
    if (hop.to < 0) {
        if (!done) {
            // Nothing more can be reached to explore: leave.
            for (int r = 0; r < rooms; ++r) {
                if (d.getRoomMark(r) == -1) unreachable_.insert(r);
            }
            return false;
        }
        fail("no walk to the " + std::string(bossAlive ? "boss" : "exit") + " on " + dungeon.getName() + " " +
             std::to_string(d.getFloorNumber()) + "F from room " + std::to_string(room));
        return true;
    }
    const int hoursBefore = d.getDuringHour();
    tapAt(hop.x, hop.y);
    // The walk, then whatever the room holds.
    waitFor([&] {
        return driver_.runningScreen() != &d ||
               (d.getScreenState() != 5 && (d.getCurrentRoom() != room || d.getDuringHour() != hoursBefore));
    }, 8);
    if (driver_.runningScreen() == &d && d.getCurrentRoom() == room && d.getScreenState() == 0) {
        unreachable_.insert(hop.to);  // the tap did not start a walk
    } else {
        lastProgress_ = driver_.gameSeconds();
    }
    driver_.wait(0.4);  // the map centres the new room
    return true;
}

bool CampaignPlayer::drinkPotions(double hpBelow, double mpBelow) {
    const auto* floorScreen = driver_.runningScreen();
    bool drunk = false;
    for (int i = 0; i < partySize(); ++i) {
        auto thirsty = [&]() -> int {  // the bag entry to drink now, or -1
            const CPartyMember* m = member(i);
            const auto& bag = user().getUserInventory().getItemList().getList();
            const bool fallen = m->getHP() <= 0;
            const bool lowHP = fallen || m->getHP() < hpBelow * m->getMHP();
            const bool lowMP = !fallen && m->getMP() < mpBelow * m->getMMP();
            for (std::size_t k = 0; k < bag.size() && k < 30; ++k) {
                const CUserHasItem& e = bag[k];
                if (e.getItemType() != ITEM_TYPE_USE) continue;
                if (fallen != e.getIsUseableToDieTarget()) continue;
                const bool heals = e.getHealthPoint() > 0 || e.getHealthRate() > 0;
                const bool restores = e.getManaPoint() > 0 || e.getManaRate() > 0;
                if ((lowHP && heals) || (lowMP && restores && !heals)) return static_cast<int>(k);
            }
            return -1;
        };
        if (thirsty() < 0) continue;
        const std::string entry = std::to_string(46 + i) + "/" + std::to_string(46 + i);
        if (!tapNode(entry) || !waitForKind("StatusScene", 5)) {
            fail("the status screen on a floor: " + driver_.lastError());
            return drunk;
        }
        driver_.wait(0.8);
        for (int sips = 0; sips < 6; ++sips) {
            const int b = thirsty();
            if (b < 0) break;
            const std::size_t before = user().getUserInventory().getItemList().getList()[static_cast<std::size_t>(b)].getCount();
            const std::size_t entries = user().getUserInventory().getItemList().size();
            const std::string slot = std::to_string(92 + b);
            if (!tapNode("0/" + slot + "/" + slot) || !tapNode("150/1/" + std::to_string(200 + b))) break;
            driver_.wait(0.3);
            const auto& bag = user().getUserInventory().getItemList().getList();
            const bool used = bag.size() < entries ||
                              static_cast<std::size_t>(bag[static_cast<std::size_t>(b)].getCount()) < before;
            if (!used) {
                if (driver_.exists("150")) tapNode("150/1/231");
                break;
            }
            ++report_.potionsDrunk;
            drunk = true;
        }
        tapNode("45/45");
        if (!waitFor([&] { return driver_.runningScreen() == floorScreen; }, 5)) {
            fail("back from the status screen on a floor");
            return drunk;
        }
        driver_.wait(0.5);
    }
    return drunk;
}
