// murkvale-floor: builds one dungeon floor exactly as the floor screen does, with the clock
// fixed, prints it and writes its tile maps. For debugging, balance work and bug reports.
//
//   murkvale-floor --seed-time T --out DIR [--dungeon ID] [--assets DIR]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "data/CDatabaseLoader.h"
#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/TileMapWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitOk = 0;
// The mildest failure: the map files exist and only the picture they refer to is absent.
constexpr int kExitMissingImage = 1;  // tile maps written, a tileset image was not found
// Besides bad options, main returns this for an unknown dungeon id, for --dungeon without game
// data, for an output folder that cannot be created and for a tile map that cannot be written.
constexpr int kExitUsage = 2;

// The two flags record whether an option was given, because 0 is an acceptable seed time and an
// acceptable dungeon id and so cannot mean "absent". The strings need no flag: empty means not
// given.
struct Options {
    long long seedTime = 0;
    bool haveSeed = false;
    std::string outDir;
    int dungeonID = 0;
    bool haveDungeon = false;
    std::string assets;
};

void usage(std::ostream& out) {
    out << "usage: murkvale-floor --seed-time T --out DIR [--dungeon ID] [--assets DIR]\n"
           "  --seed-time T  clock value in seconds; the floor is the one the game builds at T\n"
           "  --out DIR      where currentTMXMap.tmx, minimapTMX.tmx and the tilesets go\n"
           "  --dungeon ID   dungeon whose events and item boxes to use (default: the first)\n"
           "  --assets DIR   game assets (DefaultData/, Map/); default: the source tree's\n";
}

// Accepts decimal text only if strtoll consumes all of it: "120" passes, "120s" stops at the s and
// fails. The output is written even when the result is false, so callers must test the result
// first.
bool parseInteger(const std::string& text, long long& value) {
    if (text.empty()) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number look out of range.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == '\0';
}

// Returns false both for an error and for a help request; an empty error text tells main that it
// was help. When an option is repeated, the last value wins.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            error.clear();
            return false;
        }
        // Every option other than help takes a value, so this test comes before the name is looked
        // at. An unknown word at the very end is therefore reported as missing its value.
        if (i + 1 >= argc) {
            error = "missing value after " + arg;
            return false;
        }
        const std::string value = argv[++i];
        long long number = 0;
        if (arg == "--seed-time") {
            if (!parseInteger(value, number)) {
                error = "--seed-time needs a whole number of seconds, not \"" + value + "\"";
                return false;
            }
            options.seedTime = number;
            options.haveSeed = true;
        } else if (arg == "--out") {
            options.outDir = value;
        } else if (arg == "--dungeon") {
            // The range is checked while the number is still a long long, so the cast to int below
            // cannot change it.
            if (!parseInteger(value, number) || number < -2147483647LL || number > 2147483647LL) {
                error = "--dungeon needs a dungeon id, not \"" + value + "\"";
                return false;
            }
            options.dungeonID = static_cast<int>(number);
            options.haveDungeon = true;
        } else if (arg == "--assets") {
            options.assets = value;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Tests the flag rather than the number, so "--seed-time 0" is accepted. Later code relies on
    // outDir not being empty.
    if (!options.haveSeed || options.outDir.empty()) {
        error = "--seed-time and --out are required";
        return false;
    }
    return true;
}

// Lists the folders to search, in order of preference. An explicit --assets is the only root, with
// no fallback to the defaults. The list is never empty, which findAsset needs.
std::vector<std::string> assetRoots(const Options& options, const char* program) {
    if (!options.assets.empty()) {
        return {options.assets};
    }
    std::vector<std::string> roots{std::string(MURKVALE_SOURCE_DIR) + "/assets"};
    // Generated art lands in the build directory's assets beside the programs.
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing; on failure the
    // search simply goes on with the source tree alone. A program at /b/murkvale-floor adds
    // /b/assets.
    const fs::path self = fs::weakly_canonical(fs::path(program), ec);
    if (!ec) {
        roots.push_back((self.parent_path() / "assets").string());
    }
    return roots;
}

// Returns the first root's copy that is a regular file. If none has it, the path under the first
// root is returned anyway, so the caller still has a name to pass on, and the later message names
// that same root.
std::string findAsset(const std::vector<std::string>& roots, const std::string& relative) {
    for (const std::string& root : roots) {
        const fs::path candidate = fs::path(root) / relative;
        if (fs::is_regular_file(candidate)) {
            return candidate.string();
        }
    }
    return (fs::path(roots.front()) / relative).string();
}

const char* eventTypeName(RoomEventType type) {
    switch (type) {
        case ROOM_EVENT_MONSTER: return "monsters";
        case ROOM_EVENT_TRAP: return "trap";
        case ROOM_EVENT_ITEM_BOX: return "item box";
        case ROOM_EVENT_BOSS: return "boss";
        default: return "none";
    }
}

// Groups of rooms joined over the corridor records.
int countRoomGroups(const CMap& map) {
    // Flood fill from each room not yet seen; each new start is one more group. With five rooms
    // and corridors 0-1, 1-2 and 3-4, starts at 0 and 3 give 2 groups. Arrival ids are used as
    // positions in the room list, and edges are followed only from the room that holds them, so a
    // corridor must be recorded at both ends.
    const CRoomList& rooms = map.getRoomList();
    std::vector<int> seen(rooms.size(), 0);
    int groups = 0;
    for (std::size_t start = 0; start < rooms.size(); ++start) {
        if (seen[start] != 0) {
            continue;
        }
        ++groups;
        std::vector<std::size_t> todo{start};
        // A room is marked when it is queued, not when it is taken out, so it enters the list once
        // even if several corridors lead to it.
        seen[start] = 1;
        while (!todo.empty()) {
            const std::size_t room = todo.back();
            todo.pop_back();
            for (const CPathData& edge : rooms[room].getEdges()) {
                const auto next = static_cast<std::size_t>(edge.getArriveRoomID());
                // The cast turns a negative id into a huge unsigned number, so this one comparison
                // rejects ids below zero as well as those past the end.
                if (next < rooms.size() && seen[next] == 0) {
                    seen[next] = 1;
                    todo.push_back(next);
                }
            }
        }
    }
    return groups;
}

void printReport(const CMap& map, std::ostream& out) {
    const CRoomList& rooms = map.getRoomList();
    std::size_t records = 0;
    int eventCount = 0;
    // An ordered map, so the types print alphabetically and two runs can be compared line by line.
    std::map<std::string, int> byType;
    for (const CRoom& room : rooms) {
        records += room.getEdges().size();
        const CRoomEventList& events = room.getEventList();
        // Entry 0 of a room's list is not counted as an event; the loop below starts at 1 for the
        // same reason.
        eventCount += static_cast<int>(events.size()) - 1;
        for (std::size_t i = 1; i < events.size(); ++i) {
            ++byType[eventTypeName(events[i].getType())];
        }
    }
    int corridorCells = 0;
    int doors = 0;
    for (int x = 0; x < map.getMapSize(); ++x) {
        for (int y = 0; y < map.getMapSize(); ++y) {
            corridorCells += map.getMapByPos(x, y).getValue() == CELL_WAY ? 1 : 0;
            doors += map.getMapByPos(x, y).getValue() == CELL_DOOR ? 1 : 0;
        }
    }
    const int groups = countRoomGroups(map);
    // Each corridor is counted from both of its rooms, so the records are halved: 14 records are 7
    // corridors.
    out << "rooms: " << rooms.size() << "\n"
        << "corridors: " << records / 2 << " (" << corridorCells << " corridor cells, " << doors
        << " doors)\n"
        << "events: " << eventCount;
    // The first type printed opens the bracket and later ones get a comma, giving for example "
    // (boss 1, trap 3)". With no types, neither bracket appears.
    const char* separator = " (";
    for (const auto& [name, count] : byType) {
        out << separator << name << ' ' << count;
        separator = ", ";
    }
    out << (byType.empty() ? "" : ")") << "\n";
    for (const CRoom& room : rooms) {
        const CRoomEventList& events = room.getEventList();
        // Fewer than two entries means the room holds nothing beyond entry 0.
        if (events.size() < 2) {
            continue;
        }
        // Shows the entry at index 1 only, whereas the totals above include any further ones.
        out << "  room " << room.getID() << " at " << room.getX() << "," << room.getY() << ": "
            << events[1].getName() << " (" << eventTypeName(events[1].getType()) << ")";
        if (events[1].getType() == ROOM_EVENT_ITEM_BOX) {
            out << ", item " << room.getDropItemID();
        }
        out << "\n";
    }
    // One group means all rooms are connected; a map with no rooms also counts as yes.
    out << "every room reaches every other: "
        << (groups <= 1 ? "yes" : "no (" + std::to_string(groups) + " separate groups)") << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        if (!error.empty()) {
            std::cerr << "murkvale-floor: " << error << "\n";
        }
        // Requested help goes to standard output with exit code 0; after an error the same text
        // goes to standard error with code 2.
        usage(error.empty() ? std::cout : std::cerr);
        return error.empty() ? kExitOk : kExitUsage;
    }
    const std::vector<std::string> roots = assetRoots(options, argv[0]);

    // The catalogue, when the game's data is there; a floor without it still gets its rooms.
    CGameDatabase database;
    bool haveData = false;
    for (const std::string& root : roots) {
        if (!fs::is_directory(fs::path(root) / "DefaultData")) {
            continue;
        }
        CDatabaseLoader loader(database, CDatabaseLoader::directorySource(root));
        const CFileResult loaded = loader.loadDatabase();
        if (loaded) {
            haveData = true;
        } else {
            std::cerr << "murkvale-floor: game data not loaded (" << loaded.describe()
                      << "); the floor gets no events\n";
        }
        // The first root that has a DefaultData folder decides the matter, whether or not it
        // loaded. A broken database is reported instead of being hidden by a copy in a later root.
        break;
    }
    if (!haveData && options.haveDungeon) {
        std::cerr << "murkvale-floor: --dungeon needs the game data\n";
        return kExitUsage;
    }
    CDungeon dungeon;
    // When this block is skipped, the default-constructed dungeon stays in place; the code below
    // treats an id of -1 as "no dungeon".
    if (haveData && !database.dungeonList.empty()) {
        dungeon = options.haveDungeon ? database.dungeonList.getDungeonByID(options.dungeonID)
                                      : database.dungeonList[0];
        // An id of -1 after the lookup is taken as "not found", and the known ids are listed to
        // help the user choose.
        if (dungeon.getID() == -1) {
            std::cerr << "murkvale-floor: no dungeon with id " << options.dungeonID << "; known:";
            for (const CDungeon& known : database.dungeonList) {
                std::cerr << ' ' << known.getID();
            }
            std::cerr << "\n";
            return kExitUsage;
        }
    }
    // The type selects the tileset folder, so a floor without a dungeon still needs one and uses
    // type 1.
    const int dungeonType = dungeon.getID() == -1 ? 1 : dungeon.getType();

    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    // Tests the outcome rather than ec, so a folder that already existed is as good as a new one.
    if (!fs::is_directory(options.outDir)) {
        std::cerr << "murkvale-floor: cannot create the directory " << options.outDir << "\n";
        return kExitUsage;
    }

    // The floor, in the order and with the clock the floor screen uses.
    GameClock::fix(options.seedTime);
    CMap map;
    // These steps build on the same map, rooms first, then the ways between them, then the
    // entrance. Changing their order or arguments would give a floor that differs from the game's
    // for the same seed time.
    map.initMap(75, 3);
    map.CreateRoomToMap(60);
    map.CreateWayToMap();
    map.CheckWayForSource();
    map.CreateEntrance();
    // Events are drawn from the loaded catalogue, so without game data the step is skipped and the
    // rooms stay without them.
    if (haveData) {
        map.CreateRoomEvent(database.roomEventList, dungeon.getDropItemList());
    }

    map.PrintMap(std::cout, CMap::GlyphEncoding::Utf8);
    std::cout << "seed time: " << options.seedTime << "\n";
    if (dungeon.getID() != -1) {
        std::cout << "dungeon: " << dungeon.getID() << " " << dungeon.getName() << " (type "
                  << dungeon.getType() << ")\n";
    } else {
        std::cout << "dungeon: none (no game data: rooms and corridors only)\n";
    }
    printReport(map, std::cout);

    // Tile maps: the floor, and the minimap as if every room and corridor had been walked,
    // with the party in the entrance room.
    std::string base = options.outDir;
    // File names are appended directly to this prefix, so "out" becomes "out/". Calling back() is
    // valid because parseOptions refuses an empty folder.
    if (base.back() != '/') {
        base += '/';
    }
    int status = kExitOk;
    const std::string floorImage = "Map/room_type_" + std::to_string(dungeonType) + "/room_type_" +
                                   std::to_string(dungeonType) + ".png";
    // Each writer gets its own copy of the prefix, so base stays unchanged for the second map and
    // the messages below.
    std::string floorPath = base;
    const int floorCode = createTMX(map, 32, findAsset(roots, floorImage), floorPath, dungeonType);
    // One mark per room, in line with the room list's size.
    const std::vector<int> marks(map.getRoomList().size(), 2);
    int** walked = MemoryAllocation(map.getMapSize(), 1);
    std::string minimapPath = base;
    const int minimapCode = createTMXbyMiniMap(map, marks, walked, 0,
                                               findAsset(roots, "Map/CheckingMap/CheckingMapImageSource.png"),
                                               minimapPath);
    // The grid is released with the same size it was allocated with, and only after the minimap
    // writer has finished with it.
    DeleteMemory(walked, map.getMapSize());
    // Both results go through the same reporting, so a problem with the floor map does not
    // suppress the message about the minimap.
    for (const auto& [code, name, image] :
         {std::tuple{floorCode, kFloorTMXFileName, floorImage},
          std::tuple{minimapCode, kMinimapTMXFileName, std::string("Map/CheckingMap/CheckingMapImageSource.png")}}) {
        if (code == TMX_WRITE_OK) {
            std::cout << "wrote " << base << name << "\n";
        } else if (code == TMX_IMAGE_UNREADABLE) {
            std::cerr << "murkvale-floor: wrote " << base << name << " but its tileset " << image
                      << " was not found under " << roots.front() << "\n";
            // Taking the maximum keeps a more serious code: if the floor map could not be written
            // (2), a missing minimap image (1) does not lower it.
            status = std::max(status, kExitMissingImage);
        } else {
            std::cerr << "murkvale-floor: cannot write " << base << name << "\n";
            status = kExitUsage;
        }
    }
    return status;
}
