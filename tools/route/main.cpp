// murkvale-route: the taps that walk a party across a floor, for writing play scripts.
//
//   murkvale-route --seed-time T --to ROOM[,ROOM...] [--dungeon ID] [--from ROOM] [--enter KINDS]
//                  [--assets DIR]
//   murkvale-route --seed-time T --neighbours ROOM [--dungeon ID]
//
// Builds the floor the floor screen builds at clock T (as murkvale-floor does), finds the shortest walk
// from room to room through doors that can be tapped on a 960 x 640 window while the current room is
// centred, and prints it as script lines: a comment per hop, "tap X Y" on the door (480 x 320 layout
// space) and a "wait" long enough for the walk and the centring. Rooms with events are only passed
// through when their kind is listed in --enter (monsters, trap, item); the target rooms may hold
// anything. When a target is the last room, the tap on its exit follows. --neighbours lists the rooms
// one tappable door away from ROOM with their events.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FloorTaps.h"
#include "core/GameClock.h"
#include "data/CDatabaseLoader.h"
#include "data/CGameDatabase.h"
#include "dungeon/CMap.h"
#include "dungeon/CMapData.h"
#include "dungeon/CRoom.h"
#include "dungeon/RoomEventType.h"
#include "exploration/CFloorView.h"
#include "exploration/CFloorWalk.h"

namespace {

using floor_taps::Hop;
using floor_taps::hopsFrom;
using floor_taps::tapPoint;

struct Options {
    long long seedTime = -1;
    int dungeonID = 1;
    int from = 0;
    std::vector<int> targets;
    std::string enter;
    bool neighbours = false;
    std::string assets = MURKVALE_ASSET_ROOT;
};

std::vector<int> numbers(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(std::atoi(part.c_str()));
    return out;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--seed-time") o.seedTime = std::atoll(v.c_str());
        else if (a == "--dungeon") o.dungeonID = std::atoi(v.c_str());
        else if (a == "--from") o.from = std::atoi(v.c_str());
        else if (a == "--to") o.targets = numbers(v);
        else if (a == "--enter") o.enter = v;
        else if (a == "--assets") o.assets = v;
        else if (a == "--neighbours") { o.neighbours = true; o.from = std::atoi(v.c_str()); }
        else return false;
    }
    return o.seedTime >= 0 && (!o.targets.empty() || o.neighbours);
}

std::string kindOf(const CRoom& room) {
    if (room.getEventList().size() <= 1) return "";
    switch (room.getEventList()[1].getType()) {
        case ROOM_EVENT_MONSTER: return "monsters";
        case ROOM_EVENT_TRAP: return "trap";
        case ROOM_EVENT_ITEM_BOX: return "item";
        default: return "boss";
    }
}

std::vector<Hop> route(const CMap& map, int from, int to, const std::string& enter) {
    const int n = static_cast<int>(map.getRoomList().size());
    std::vector<int> previous(static_cast<std::size_t>(n), -2);
    std::vector<Hop> via(static_cast<std::size_t>(n));
    std::deque<int> queue{from};
    previous[static_cast<std::size_t>(from)] = -1;
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        if (room == to) break;
        const std::string kind = kindOf(map.getRoomList()[static_cast<std::size_t>(room)]);
        if (room != from && !kind.empty() && enter.find(kind) == std::string::npos) continue;
        for (const auto& [next, hop] : hopsFrom(map, room)) {
            if (previous[static_cast<std::size_t>(next)] != -2) continue;
            previous[static_cast<std::size_t>(next)] = room;
            via[static_cast<std::size_t>(next)] = hop;
            queue.push_back(next);
        }
    }
    std::vector<Hop> hops;
    if (previous[static_cast<std::size_t>(to)] == -2) return hops;
    for (int room = to; room != from; room = previous[static_cast<std::size_t>(room)]) {
        hops.insert(hops.begin(), via[static_cast<std::size_t>(room)]);
    }
    return hops;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: murkvale-route --seed-time T --to ROOM[,ROOM...] [--dungeon ID] [--from ROOM]\n"
                     "                      [--enter monsters,trap,item] [--assets DIR]\n"
                     "       murkvale-route --seed-time T --neighbours ROOM [--dungeon ID] [--assets DIR]\n";
        return 2;
    }
    CGameDatabase db;
    CDatabaseLoader loader(db, CDatabaseLoader::directorySource(o.assets));
    if (!loader.loadDatabase()) {
        std::cerr << "murkvale-route: the game data in " << o.assets << " could not be loaded\n";
        return 2;
    }
    const CDungeon dungeon = db.dungeonList.getDungeonByID(o.dungeonID);
    GameClock::fix(o.seedTime);
    CMap map;
    map.initMap(75, 3);
    map.CreateRoomToMap(60);
    map.CreateWayToMap();
    map.CheckWayForSource();
    map.CreateEntrance();
    map.CreateRoomEvent(db.roomEventList, dungeon.getDropItemList());

    if (o.neighbours) {
        for (const auto& [next, hop] : hopsFrom(map, o.from)) {
            const CRoom& room = map.getRoomList()[static_cast<std::size_t>(next)];
            std::string what = kindOf(room);
            if (!what.empty()) what += " " + room.getEventList()[1].getName();
            std::printf("room %d: tap %.0f %.0f %s\n", next, hop.x, hop.y, what.c_str());
        }
        return 0;
    }
    int at = o.from;
    for (int target : o.targets) {
        const std::vector<Hop> hops = route(map, at, target, o.enter);
        if (hops.empty() && target != at) {
            std::cerr << "murkvale-route: no tappable walk from room " << at << " to room " << target << "\n";
            return 1;
        }
        for (const Hop& hop : hops) {
            const std::string kind = kindOf(map.getRoomList()[static_cast<std::size_t>(hop.to)]);
            std::printf("# room %d -> %d%s%s\ntap %.0f %.0f\nwait %.2f\n", at, hop.to, kind.empty() ? "" : ": ",
                        kind.c_str(), hop.x, hop.y, hop.cells * 0.08 + 0.5);
            at = hop.to;
        }
        if (target == static_cast<int>(map.getRoomList().size()) - 1) {
            const CRoom& exit = map.getRoomList()[static_cast<std::size_t>(target)];
            float x = 0, y = 0;
            tapPoint(exit, exit.getCenterX(), exit.getCenterY(), x, y);
            std::printf("# the exit\ntap %.0f %.0f\nwait 0.5\n", x, y);
        }
    }
    return 0;
}
