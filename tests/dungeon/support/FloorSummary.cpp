/*
 * Turns a finished floor into text that tests can compare, and works out from the corridor records
 * which rooms are joined. describeFloor writes out the whole floor; goldenEntry writes a short
 * entry that ends in an fnv1a hash of that long text, so a change the short lines do not show
 * still alters the entry. componentsByRecords labels the rooms by following the records, and
 * everyRoomJoined only reads those labels. The map is not changed.
 */
#include "dungeon/support/FloorSummary.h"

#include <sstream>

#include "dungeon/CMap.h"

std::string describeFloor(const CMap& map) {
    std::ostringstream out;
    out << "size " << map.getMapSize() << '\n';
    for (const CRoom& room : map.getRoomList()) {
        out << "room " << room.getID() << ' ' << room.getX() << ' ' << room.getY() << ' '
            << room.getSizeX() << ' ' << room.getSizeY() << '\n';
        for (const CPathData& edge : room.getEdges()) {
            out << "  to " << edge.getArriveRoomID() << ':';
            for (const CPoint& p : edge.getPath()) {
                out << ' ' << p.getX() << ',' << p.getY() << ',' << p.getRoomID();
            }
            out << '\n';
        }
    }
    for (int x = 0; x < map.getMapSize(); ++x) {
        for (int y = 0; y < map.getMapSize(); ++y) {
            const CMapData& cell = map.getMapByPos(x, y);
            out << cell.getValue();
            // Door data is written for door cells alone, so differences in it on other cells do
            // not count.
            if (cell.getValue() == CELL_DOOR) {
                out << '(' << cell.getDoorData().getID1() << ',' << cell.getDoorData().getID2() << ','
                    << cell.getDoorData().getDirection() << ')';
            }
            out << ' ';
        }
        out << '\n';
    }
    return out.str();
}

std::string goldenEntry(const CMap& map) {
    std::ostringstream out;
    std::size_t records = 0;
    out << "rooms";
    for (const CRoom& room : map.getRoomList()) {
        out << ' ' << room.getX() << ',' << room.getY() << ',' << room.getSizeX() << 'x'
            << room.getSizeY();
        records += room.getEdges().size();
    }
    // Both rooms of a corridor hold a record of it, so 12 records mean 6 corridors.
    out << "\ncorridors " << records / 2 << "\ndoors";
    for (int x = 0; x < map.getMapSize(); ++x) {
        for (int y = 0; y < map.getMapSize(); ++y) {
            const CMapData& cell = map.getMapByPos(x, y);
            if (cell.getValue() == CELL_DOOR) {
                out << ' ' << x << ',' << y << ':' << cell.getDoorData().getID1() << '>'
                    << cell.getDoorData().getID2() << '/' << cell.getDoorData().getDirection();
            }
        }
    }
    out << "\nhash " << fnv1a(describeFloor(map)) << '\n';
    return out.str();
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ULL;
    // The unsigned type keeps bytes above 127 from being sign-extended into the upper bits of the
    // hash. The product wraps modulo 2^64.
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

std::vector<int> componentsByRecords(const CMap& map) {
    const CRoomList& rooms = map.getRoomList();
    std::vector<int> label(rooms.size(), -1);
    // Starts go upwards, so a component is labelled with its lowest room: with rooms 0 and 1
    // joined and 2 alone the labels are 0, 0, 2.
    for (std::size_t start = 0; start < rooms.size(); ++start) {
        if (label[start] != -1) {
            continue;
        }
        std::vector<int> todo{static_cast<int>(start)};
        label[start] = static_cast<int>(start);
        while (!todo.empty()) {
            const int room = todo.back();
            todo.pop_back();
            for (const CPathData& edge : rooms[static_cast<std::size_t>(room)].getEdges()) {
                // Room ids serve as list positions. An id of -1 turns into a huge unsigned number
                // and fails the range test.
                const auto next = static_cast<std::size_t>(edge.getArriveRoomID());
                if (next < rooms.size() && label[next] == -1) {
                    // Labelling before pushing puts a room on the list once, which ends the walk
                    // although records lead both ways.
                    label[next] = static_cast<int>(start);
                    todo.push_back(static_cast<int>(next));
                }
            }
        }
    }
    return label;
}

bool everyRoomJoined(const CMap& map) {
    // Room 0 starts the first component, so any other label means a room it cannot reach. A floor
    // without rooms counts as joined.
    for (int label : componentsByRecords(map)) {
        if (label != 0) {
            return false;
        }
    }
    return true;
}
