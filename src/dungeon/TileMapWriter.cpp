/*
 * Converts a floor to a row-by-row array of tile numbers, wraps that in TMX text and writes it
 * with a copy of the tileset image. The full map and the minimap fill the array differently but
 * share the text building and file writing. Their dir argument is both input and output: file
 * names are appended to it directly, so it must already end in a separator, and after success it
 * holds the path of the written TMX.
 */
#include "dungeon/TileMapWriter.h"

#include <fstream>
#include <iterator>

#include "dungeon/Base64.h"
#include "dungeon/CMap.h"
#include "dungeon/TileIndexTable.h"

namespace {

// The names must match the tile table exactly, because a name it does not hold would be stored as
// -1.
struct FloorTiles {
    int entrance = getTileIndexByTileName("entrance");
    int doorUp = getTileIndexByTileName("door_u");
    int doorDown = getTileIndexByTileName("door_d");
    int doorLeft = getTileIndexByTileName("door_l");
    int doorRight = getTileIndexByTileName("door_r");
    int wayVertical = getTileIndexByTileName("way_vertical");
    int wayHorizontal = getTileIndexByTileName("way_horizontal");
    int wayLD = getTileIndexByTileName("way_ld");
    int wayLU = getTileIndexByTileName("way_lu");
    int wayRD = getTileIndexByTileName("way_rd");
    int wayRU = getTileIndexByTileName("way_ru");
    int roomLU = getTileIndexByTileName("room_lu");
    int roomU = getTileIndexByTileName("room_u");
    int roomRU = getTileIndexByTileName("room_ru");
    int roomL = getTileIndexByTileName("room_l");
    int roomFloor = getTileIndexByTileName("room_floor");
    int roomR = getTileIndexByTileName("room_r");
    int roomLD = getTileIndexByTileName("room_ld");
    int roomD = getTileIndexByTileName("room_d");
    int roomRD = getTileIndexByTileName("room_rd");
};

const FloorTiles& floorTiles() {
    // Built on the first call and kept, so the string lookups run once.
    static const FloorTiles tiles;
    return tiles;
}

// The door tile of a door whose corridor cell is `next`: below "door_d", above "door_u",
// to the left "door_r", to the right "door_l".
int doorTile(const CPoint& door, const CPoint& next, const FloorTiles& t) {
    if (next.getX() > door.getX()) {
        return t.doorDown;
    }
    if (next.getX() < door.getX()) {
        return t.doorUp;
    }
    return next.getY() < door.getY() ? t.doorRight : t.doorLeft;
}

// The piece of a corridor cell from its two neighbours on the path.
int wayTile(const CPoint& cell, const CPoint& prev, const CPoint& next, const FloorTiles& t) {
    // For a cell at (4,3), neighbours (4,2) and (4,4) share row 4 and give the horizontal piece;
    // (3,3) and (5,3) share column 3 and give the vertical one.
    if (prev.getX() == next.getX()) {
        return t.wayHorizontal;
    }
    if (prev.getY() == next.getY()) {
        return t.wayVertical;
    }
    bool left = false;
    bool right = false;
    bool above = false;
    bool below = false;
    // Looking at both neighbours makes the result independent of the path's direction. For cell
    // (5,5) with neighbours (5,4) and (6,5), left and below are set, which selects wayRU.
    for (const CPoint* n : {&prev, &next}) {
        left = left || n->getY() < cell.getY();
        right = right || n->getY() > cell.getY();
        above = above || n->getX() < cell.getX();
        below = below || n->getX() > cell.getX();
    }
    if (below) {
        return left ? t.wayRU : t.wayLU;  // ┐ or ┌
    }
    (void)above;
    return left ? t.wayRD : t.wayLD;  // ┘ or └
}

void resetTiles(const CMap& map, std::vector<int>& tiles) {
    const int size = map.getMapSize();
    // assign replaces whatever the caller's vector held. Both factors are widened first so that
    // the product is not computed in int.
    tiles.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // Stream buffer iterators copy every byte, whitespace included, which an image needs; an empty
    // file counts as a success.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write error that shows up only then is still caught by the
    // test below.
    out.close();
    return !out.fail();
}

// Writes the TMX, then copies the tileset image beside it.
int writeTMXWithImage(const std::string& tmxPath, const std::string& text,
                      const std::string& imagePath, const std::string& imageCopyPath) {
    // The first failure ends the sequence and earlier output stays in place, so an unreadable
    // image still leaves a new TMX behind.
    if (!writeFile(tmxPath, text)) {
        return TMX_FILE_UNWRITABLE;
    }
    std::string image;
    if (!readFile(imagePath, image)) {
        return TMX_IMAGE_UNREADABLE;
    }
    if (!writeFile(imageCopyPath, image)) {
        return TMX_FILE_UNWRITABLE;
    }
    return TMX_WRITE_OK;
}

}  // namespace

void createMapList(const CMap& map, std::vector<int>& tiles) {
    resetTiles(map, tiles);
    const int size = map.getMapSize();
    const FloorTiles& t = floorTiles();
    const auto at = [&tiles, size](int x, int y) -> int& {
        return tiles[static_cast<std::size_t>(x) * static_cast<std::size_t>(size) +
                     static_cast<std::size_t>(y)];
    };
    // The at helper does no bounds check, so each write below is preceded by this test and cells
    // outside the grid are skipped.
    const auto inside = [size](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size; };
    const CRoomList& rooms = map.getRoomList();
    for (const CRoom& room : rooms) {
        const int top = room.getX();
        const int left = room.getY();
        const int bottom = top + room.getSizeX() - 1;
        const int right = left + room.getSizeY() - 1;
        for (int x = top; x <= bottom; ++x) {
            for (int y = left; y <= right; ++y) {
                if (!inside(x, y)) {
                    continue;
                }
                int tile = t.roomFloor;
                // Rows are tested before columns, so the corners are settled there. For a 5x7 room
                // at (2,3), (2,3) gets roomLU, (6,9) roomRD, (4,3) roomL and (4,6) the floor.
                if (x == top) {
                    tile = y == left ? t.roomLU : (y == right ? t.roomRU : t.roomU);
                } else if (x == bottom) {
                    tile = y == left ? t.roomLD : (y == right ? t.roomRD : t.roomD);
                } else if (y == left) {
                    tile = t.roomL;
                } else if (y == right) {
                    tile = t.roomR;
                }
                at(x, y) = tile;
            }
        }
    }
    // Runs after the rooms so that door tiles replace the wall tiles under them. A path read from
    // either end gives the same tiles, so a corridor stored by both of its rooms can be drawn
    // twice.
    for (const CRoom& room : rooms) {
        for (const CPathData& edge : room.getEdges()) {
            const std::vector<CPoint>& path = edge.getPath();
            const std::size_t n = path.size();
            // A door tile is chosen from the neighbouring path cell, so a single cell cannot be
            // drawn.
            if (n < 2) {
                continue;
            }
            for (std::size_t i = 0; i < n; ++i) {
                const CPoint& p = path[i];
                if (!inside(p.getX(), p.getY())) {
                    continue;
                }
                // With n = 2 both cells are doors, each facing the other, and wayTile is not
                // reached.
                if (i == 0) {
                    at(p.getX(), p.getY()) = doorTile(p, path[1], t);
                } else if (i + 1 == n) {
                    at(p.getX(), p.getY()) = doorTile(p, path[n - 2], t);
                } else {
                    at(p.getX(), p.getY()) = wayTile(p, path[i - 1], path[i + 1], t);
                }
            }
        }
    }
    // The empty test also keeps rooms.size() - 1 from wrapping around. With one room, both entries
    // point to it.
    if (!rooms.empty()) {
        for (const CRoom* room : {&rooms[0], &rooms[rooms.size() - 1]}) {
            if (inside(room->getCenterX(), room->getCenterY())) {
                at(room->getCenterX(), room->getCenterY()) = t.entrance;
            }
        }
    }
}

void createMapListbyMiniMap(const CMap& map, const std::vector<int>& roomMarks,
                            const int* const* visitedCells, int currentRoom,
                            std::vector<int>& tiles) {
    resetTiles(map, tiles);
    const int size = map.getMapSize();
    const auto index = [size](int x, int y) {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(size) + static_cast<std::size_t>(y);
    };
    const CRoomList& rooms = map.getRoomList();
    // Marks and currentRoom both go by position in the list, not by room id. Rooms beyond the end
    // of roomMarks stay blank, and -1 hides even the current room.
    for (std::size_t i = 0; i < rooms.size() && i < roomMarks.size(); ++i) {
        if (roomMarks[i] == -1) {
            continue;
        }
        const CRoom& room = rooms[i];
        const int value = static_cast<int>(i) == currentRoom ? 1 : 2;
        for (int x = room.getX(); x < room.getX() + room.getSizeX(); ++x) {
            for (int y = room.getY(); y < room.getY() + room.getSizeY(); ++y) {
                if (map.isInside(x, y)) {
                    tiles[index(x, y)] = value;
                }
            }
        }
    }
    // Without cell marks, the minimap shows rooms only.
    if (visitedCells == nullptr) {
        return;
    }
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            // The CELL_WAY test keeps marks on other cells from overwriting the values set for
            // rooms.
            if (visitedCells[x][y] != 0 && map.getMapByPos(x, y).getValue() == CELL_WAY) {
                tiles[index(x, y)] = 2;
            }
        }
    }
}

std::string buildTMXText(const std::vector<int>& tiles, int mapSize, int tileWidth,
                         const std::string& tilesetName, const std::string& imageSource,
                         int imageWidth, int imageHeight) {
    // Each entry as a 32-bit little-endian gid.
    std::string layer(tiles.size() * 4, '\0');
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto gid = static_cast<unsigned>(tiles[i]);
        // Shifting fixes the byte order on any host: 300 becomes the bytes 2C 01 00 00.
        layer[i * 4] = static_cast<char>(gid & 0xFFu);
        layer[i * 4 + 1] = static_cast<char>((gid >> 8) & 0xFFu);
        layer[i * 4 + 2] = static_cast<char>((gid >> 16) & 0xFFu);
        layer[i * 4 + 3] = static_cast<char>((gid >> 24) & 0xFFu);
    }
    std::string encoded;
    base64_encode(reinterpret_cast<const unsigned char*>(layer.data()), layer.size(), encoded);

    // Assembled piece by piece: names of any length come out whole.
    const auto quoted = [](int value) { return "\"" + std::to_string(value) + "\""; };
    std::string text;
    text.reserve(encoded.size() + 512 + 2 * tilesetName.size() + imageSource.size());
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<map version=\"1.0\" orientation=\"orthogonal\" width=" + quoted(mapSize) +
            " height=" + quoted(mapSize) + " tilewidth=" + quoted(tileWidth) +
            " tileheight=" + quoted(tileWidth) + ">\n";
    // With firstgid 1, gid 1 is the image's first tile and gid 0 an empty cell.
    text += "<tileset firstgid=\"1\" name=\"" + tilesetName + "\" tilewidth=" + quoted(tileWidth) +
            " tileheight=" + quoted(tileWidth) + ">\n";
    text += "<image source=\"" + imageSource + "\" width=" + quoted(imageWidth) +
            " height=" + quoted(imageHeight) + "/>\n";
    text += "</tileset>\n";
    text += "<layer name=\"Tile Layer 1\" width=" + quoted(mapSize) + " height=" + quoted(mapSize) +
            ">\n";
    text += "<data encoding=\"base64\">\n";
    text += encoded;
    text += "\n</data>\n</layer>\n</map>\n";
    return text;
}

int createTMX(const CMap& map, int tileWidth, const std::string& imagePath, std::string& dir,
              int dungeonType) {
    std::vector<int> tiles;
    createMapList(map, tiles);
    // Type 3 gives imgsource3.png, so the copies of different types do not replace each other. The
    // TMX refers to the image by this bare name, so the two must stay in the same directory.
    const std::string imageName = "imgsource" + std::to_string(dungeonType) + ".png";
    const std::string text =
        buildTMXText(tiles, map.getMapSize(), tileWidth, "imgsource.png", imageName, 256, 128);
    const int code = writeTMXWithImage(dir + kFloorTMXFileName, text, imagePath, dir + imageName);
    // After an error dir is still the directory the caller passed.
    if (code == TMX_WRITE_OK) {
        dir += kFloorTMXFileName;
    }
    return code;
}

int createTMXbyMiniMap(const CMap& map, const std::vector<int>& roomMarks,
                       const int* const* visitedCells, int currentRoom,
                       const std::string& imagePath, std::string& dir) {
    std::vector<int> tiles;
    createMapListbyMiniMap(map, roomMarks, visitedCells, currentRoom, tiles);
    // An 8 by 4 image cut into 4-pixel tiles holds two tiles, matching the values 1 and 2 that
    // createMapListbyMiniMap writes.
    const std::string text = buildTMXText(tiles, map.getMapSize(), 4, kMinimapTilesetName,
                                          kMinimapTilesetName, 8, 4);
    const int code =
        writeTMXWithImage(dir + kMinimapTMXFileName, text, imagePath, dir + kMinimapTilesetName);
    if (code == TMX_WRITE_OK) {
        dir += kMinimapTMXFileName;
    }
    return code;
}
