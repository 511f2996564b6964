// Tile lists, base64 and the TMX files, read back with an XML parser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "dungeon/Base64.h"
#include "dungeon/CMap.h"
#include "dungeon/MapMemory.h"
#include "dungeon/TileIndexTable.h"
#include "dungeon/TileMapWriter.h"
#include "dungeon/support/ReferenceFloor.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(MURKVALE_FIXTURES) + "/dungeon/";
const std::string kFloorImage = kFixtures + "Map/room_type_1/room_type_1.png";
const std::string kMinimapImage = kFixtures + "Map/CheckingMap/CheckingMapImageSource.png";

int tile(const std::string& name) { return getTileIndexByTileName(name); }

// The tile list is flat and x picks the row: on a map of size 20, cell (2,12) is entry 2 * 20 + 12
// = 52.
int at(const std::vector<int>& tiles, int size, int x, int y) {
    return tiles[static_cast<std::size_t>(x * size + y)];
}

std::string readAll(const std::string& path) {
    // Binary mode keeps the bytes as they are, since PNG files are compared through this too.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Decoder for the read-back checks (independent of the encoder under test).
std::vector<unsigned char> decodeBase64(const std::string& text) {
    const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const auto pos = alphabet.find(c);
        if (pos == std::string::npos) {
            continue;  // fill characters and white space
        }
        buffer = (buffer << 6) | static_cast<unsigned>(pos);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

// Gives each test an empty directory of its own. Process id and test name form the path, so test
// processes running side by side do not meet, and leftovers under the same name are cleared first.
// The string dir ends in a slash because the writers put the file name straight after it.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() /
               ("murkvale-tmx-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(path);
        fs::create_directories(path);
        dir = path.string() + "/";
    }
    void TearDown() override { fs::remove_all(path); }
    fs::path path;
    std::string dir;
};

TEST(Base64, EncodesWithFillCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""},
        {"\xFB\xFF", "+/8="}, {"Murkvale", "TXVya3ZhbGU="},
    };
    for (const auto& [input, expected] : cases) {
        // The old content shows that the encoder replaces the output string and does not append to
        // it.
        std::string out = "stale";
        EXPECT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(input.data()), input.size(), out), 0);
        EXPECT_EQ(out, expected) << input;
    }
    // 75 * 75 * 4 = 22500 bytes divide evenly by 3, so the 30000 characters contain no fill.
    const std::vector<unsigned char> layer(75 * 75 * 4, 0);
    std::string out;
    base64_encode(layer.data(), layer.size(), out);
    EXPECT_EQ(out.size(), 75u * 75u * 4u / 3u * 4u) << "every 3 bytes become 4 characters";
}

// Names are matched whole: a capital letter, a trailing space or a mere prefix such as "room"
// gives -1, while a single space is a name of its own.
TEST(TileIndexTable, LooksUpExactNames) {
    const std::pair<const char*, int> cases[] = {
        {"entrance", 0}, {"door_u", 1}, {"room_lu", 10}, {"door_r", 16}, {"door_d", 24},
        {"room_floor", 27}, {"way_horizontal", 17}, {" ", 12},
        {"", -1}, {"Entrance", -1}, {"door_u ", -1}, {"room", -1}, {"wall", -1},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(getTileIndexByTileName(name), index) << '"' << name << '"';
    }
    EXPECT_STREQ(getTileNameByIndex(25), "way_rd");
    // An index without a name gives a null pointer, so callers have to test for it.
    EXPECT_EQ(getTileNameByIndex(32), nullptr);
}

// The 5 by 5 room fills rows and columns 0 to 4, so column 5 of each expected row is rock, index
// 0. CreateRoom and insertRoom are both called by hand in these tests, with the same rectangle.
TEST(FloorTiles, RoomBordersAndFloor) {
    CMap map(12, 3);
    map.CreateRoom(0, 0, 5, 5, 0);
    map.getRoomList().insertRoom(CRoom(0, 0, 0, 5, 5));
    std::vector<int> tiles;
    createMapList(map, tiles);
    ASSERT_EQ(tiles.size(), 144u);
    const std::vector<int> rows[] = {
        {10, 6, 6, 6, 5, 0},
        {4, 27, 27, 27, 19, 0},
        {4, 27, 0, 27, 19, 0},  // the centre is the entrance (index 0)
        {11, 3, 3, 3, 26, 0},
    };
    // Row 3 is left out because it would repeat row 1.
    const int rowIndex[] = {0, 1, 2, 4};
    for (int r = 0; r < 4; ++r) {
        for (int y = 0; y < 6; ++y) {
            EXPECT_EQ(at(tiles, 12, rowIndex[r], y), rows[r][static_cast<std::size_t>(y)])
                << "row " << rowIndex[r] << " column " << y;
        }
    }
}

// The rooms cover rows 0 to 4 and 8 to 12 in the same columns, so the corridor can run straight
// down through rows 5 to 7.
TEST(FloorTiles, StraightCorridorDownFromABottomWallDoor) {
    CMap map(20, 3);
    map.CreateRoom(0, 0, 5, 5, 0);
    map.getRoomList().insertRoom(CRoom(0, 0, 0, 5, 5));
    map.CreateRoom(8, 0, 5, 5, 1);
    map.getRoomList().insertRoom(CRoom(1, 8, 0, 5, 5));
    map.CreateWayToMap();
    std::vector<int> tiles;
    createMapList(map, tiles);
    const CPathData& path = map.getRoomList()[0].getEdges().at(0);
    // The last point of the path is room 0's own door. Its column is read from the path, because
    // the corridor search decides which one it is.
    const int y = path.getPath().back().getY();
    EXPECT_EQ(path.getPath().back().getX(), 4);
    EXPECT_EQ(at(tiles, 20, 4, y), tile("door_d"));
    for (int x = 5; x <= 7; ++x) {
        EXPECT_EQ(at(tiles, 20, x, y), tile("way_vertical"));
    }
    EXPECT_EQ(at(tiles, 20, 8, y), tile("door_u"));
}

// The paths are made by hand, so each piece is chosen from the neighbouring points alone. At (2,1)
// the path comes from (1,1) above and goes on to (2,2) on the right, which gives way_ld. An end
// point has one neighbour and becomes a door on that side: (0,1) continues to (1,1) below, so it
// is door_d.
TEST(FloorTiles, CornerPiecesDoorSidesAndTheLastCorridorWins) {
    CMap map(20, 3);
    map.CreateRoom(10, 10, 5, 5, 0);
    CRoom holder(0, 10, 10, 5, 5);
    CPathData bends;
    for (const auto& [x, y] : {std::pair{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {2, 4}}) {
        bends.insertPath(CPoint(x, y));
    }
    CPathData sideways;
    for (const auto& [x, y] : {std::pair{5, 0}, {5, 1}, {5, 2}}) {
        sideways.insertPath(CPoint(x, y));
    }
    // The first path passes (2,2) sideways and this one passes it from below to above. The
    // way_vertical expected there shows that the later edge overwrites the earlier.
    CPathData crossing;  // drawn last, over (2,2)
    for (const auto& [x, y] : {std::pair{3, 2}, {2, 2}, {1, 2}}) {
        crossing.insertPath(CPoint(x, y));
    }
    holder.insertEdge(bends);
    holder.insertEdge(sideways);
    holder.insertEdge(crossing);
    map.getRoomList().insertRoom(holder);
    std::vector<int> tiles;
    createMapList(map, tiles);
    struct Case {
        int x, y;
        const char* name;
    };
    // Cell (0,0) is on none of the paths. It stays 0, which is also the index of "entrance".
    const Case cases[] = {
        {0, 1, "door_d"}, {1, 1, "way_vertical"}, {2, 1, "way_ld"}, {2, 2, "way_vertical"},
        {2, 3, "way_rd"}, {1, 3, "way_lu"},       {1, 4, "way_ru"}, {2, 4, "door_u"},
        {5, 0, "door_l"}, {5, 1, "way_horizontal"}, {5, 2, "door_r"}, {3, 2, "door_u"},
        {1, 2, "door_d"}, {0, 0, "entrance"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(tiles, 20, c.x, c.y), tile(c.name)) << c.name << " at " << c.x << "," << c.y;
    }
}

TEST(FloorTiles, EntranceAndExitShowTheSameIndex) {
    CMap map;
    buildFloor(map, 31337);
    std::vector<int> tiles;
    createMapList(map, tiles);
    const CRoomList& rooms = map.getRoomList();
    const CRoom& first = rooms[0];
    const CRoom& last = rooms[rooms.size() - 1];
    EXPECT_EQ(map.getMapByPos(last.getCenterX(), last.getCenterY()).getValue(), CELL_EXIT);
    EXPECT_EQ(at(tiles, 75, first.getCenterX(), first.getCenterY()), 0);
    // The map itself tells CELL_EXIT from the entrance, but the tile list does not: both are 0,
    // like rock. Code that needs the exit has to ask the map.
    EXPECT_EQ(at(tiles, 75, last.getCenterX(), last.getCenterY()), 0);
    for (int x = 0; x < 75; ++x) {
        for (int y = 0; y < 75; ++y) {
            if (map.getMapByPos(x, y).getValue() == CELL_EMPTY) {
                ASSERT_EQ(at(tiles, 75, x, y), 0) << "rock stays blank";
            }
        }
    }
}

// Three indices occur: 0 for what has not been seen, 1 for the room the party is in, 2 for other
// visited rooms and walked corridor cells. A mark of -1 means never visited. Room 2 has a mark
// too, but being the current room it shows 1 and not 2.
TEST(MinimapTiles, CurrentRoomVisitedRoomsAndWalkedCorridors) {
    CMap map(20, 3);
    const int rects[3][4] = {{0, 0, 5, 5}, {0, 10, 5, 5}, {10, 0, 5, 7}};
    for (int id = 0; id < 3; ++id) {
        map.CreateRoom(rects[id][0], rects[id][1], rects[id][2], rects[id][3], id);
        map.getRoomList().insertRoom(CRoom(id, rects[id][0], rects[id][1], rects[id][2], rects[id][3]));
    }
    map.getMapByPos(6, 2).setValue(CELL_WAY);   // walked
    map.getMapByPos(7, 2).setValue(CELL_WAY);   // never walked
    // The grid must have the map's size, and DeleteMemory needs that same size to free it.
    int** walked = MemoryAllocation(20, 0);
    walked[6][2] = 1;
    walked[8][8] = 1;  // walked rock is not a corridor
    std::vector<int> tiles;
    createMapListbyMiniMap(map, {4, -1, 7}, walked, 2, tiles);
    EXPECT_EQ(at(tiles, 20, 0, 0), 2);
    EXPECT_EQ(at(tiles, 20, 4, 4), 2);
    EXPECT_EQ(at(tiles, 20, 2, 12), 0) << "room never visited";
    EXPECT_EQ(at(tiles, 20, 12, 6), 1) << "the party stands here";
    EXPECT_EQ(at(tiles, 20, 6, 2), 2);
    EXPECT_EQ(at(tiles, 20, 7, 2), 0);
    EXPECT_EQ(at(tiles, 20, 8, 8), 0);
    // Marks shorter than the room list: missing rooms count as never visited.
    createMapListbyMiniMap(map, {-1}, nullptr, 0, tiles);
    // Room 0 is passed as the current room, yet it stays blank because its mark is -1. A null grid
    // counts as no corridor walked. The total of exactly 400 also shows that the list from the
    // call before was replaced.
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), 0), 400);
    DeleteMemory(walked, 20);
}

// The eleven lines, with the layer decoded back into the tile list.
void expectTMX(const std::string& path, const std::vector<int>& tiles, const std::string& lines234) {
    const std::string text = readAll(path);
    // Everything before the data line is compared word for word, and the layer size in it is
    // fixed, so this helper fits only 75 by 75 floors.
    const std::size_t dataStart = text.find("<data encoding=\"base64\">\n");
    ASSERT_NE(dataStart, std::string::npos);
    EXPECT_EQ(text.substr(0, dataStart), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + lines234 +
                                             "</tileset>\n<layer name=\"Tile Layer 1\" width=\"75\" height=\"75\">\n");
    // The closing text is 25 characters long, counting the line break that ends the layer data.
    EXPECT_EQ(text.substr(text.size() - 25), "\n</data>\n</layer>\n</map>\n");
    // Seven lines up to the data tag, one with the whole layer, and three closing tags.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    const pugi::xml_node data = doc.child("map").child("layer").child("data");
    EXPECT_STREQ(data.attribute("encoding").value(), "base64");
    const std::vector<unsigned char> bytes = decodeBase64(data.child_value());
    // Each tile takes four bytes, so 5625 tiles give 22500.
    ASSERT_EQ(bytes.size(), tiles.size() * 4);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The lowest byte comes first: 27 0 0 0 reads as 27. The top byte is cast because a plain
        // unsigned char becomes an int, where a shift by 24 can reach the sign bit.
        const unsigned gid = bytes[i * 4] | bytes[i * 4 + 1] << 8 | bytes[i * 4 + 2] << 16 |
                             static_cast<unsigned>(bytes[i * 4 + 3]) << 24;
        ASSERT_EQ(gid, static_cast<unsigned>(tiles[i])) << "entry " << i;
    }
}

TEST(TMXText, ElevenLinesWhateverTheNamesAndSizes) {
    // Long tileset names and large sizes must come out whole, never cut short.
    const std::string longName(700, 'n');
    // Four entries fill the 2 by 2 layer, so the length of the text comes from the names.
    const std::vector<int> tiles(4, 3);
    const std::string text = buildTMXText(tiles, 2, 123456789, longName, longName + ".png", 256, 128);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    EXPECT_NE(text.find("<tileset firstgid=\"1\" name=\"" + longName +
                        "\" tilewidth=\"123456789\" tileheight=\"123456789\">\n"),
              std::string::npos);
    EXPECT_NE(text.find("<image source=\"" + longName + ".png\" width=\"256\" height=\"128\"/>\n"),
              std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    EXPECT_EQ(doc.child("map").child("tileset").attribute("name").value(), longName);
}

using TMXFiles = TempDir;

TEST_F(TMXFiles, FloorMapIsWrittenWithItsTilesetAndTheDirectoryGetsTheFileName) {
    CMap map;
    buildFloor(map, 1700000000);
    std::string target = dir;
    // The target goes in as a directory and comes back as the full path of the TMX file. The last
    // argument becomes part of the copied image's name, imgsource1.png, while the tileset's name
    // attribute stays without it.
    ASSERT_EQ(createTMX(map, 32, kFloorImage, target, 1), 0);
    EXPECT_EQ(target, dir + "currentTMXMap.tmx");
    std::vector<int> tiles;
    createMapList(map, tiles);
    expectTMX(target, tiles,
              "<map version=\"1.0\" orientation=\"orthogonal\" width=\"75\" height=\"75\" tilewidth=\"32\" tileheight=\"32\">\n"
              "<tileset firstgid=\"1\" name=\"imgsource.png\" tilewidth=\"32\" tileheight=\"32\">\n"
              "<image source=\"imgsource1.png\" width=\"256\" height=\"128\"/>\n");
    EXPECT_EQ(readAll(dir + "imgsource1.png"), readAll(kFloorImage));
}

TEST_F(TMXFiles, MinimapIsWrittenWithItsTileset) {
    CMap map;
    buildFloor(map, 1700000001);
    std::vector<int> marks(60, -1);
    marks[0] = 6;
    // Room 3 is the current room below and needs a mark, or it would stay blank and no tile would
    // be 1.
    marks[3] = 1;
    // A grid filled with 1 counts each corridor cell as walked.
    int** walked = MemoryAllocation(75, 1);
    std::string target = dir;
    ASSERT_EQ(createTMXbyMiniMap(map, marks, walked, 3, kMinimapImage, target), 0);
    EXPECT_EQ(target, dir + "minimapTMX.tmx");
    std::vector<int> tiles;
    createMapListbyMiniMap(map, marks, walked, 3, tiles);
    // Makes sure the current room is in the list, so the comparison that follows is not between
    // two blank layers.
    EXPECT_GT(std::count(tiles.begin(), tiles.end(), 1), 0);
    expectTMX(target, tiles,
              "<map version=\"1.0\" orientation=\"orthogonal\" width=\"75\" height=\"75\" tilewidth=\"4\" tileheight=\"4\">\n"
              "<tileset firstgid=\"1\" name=\"checkmap_imgsource.png\" tilewidth=\"4\" tileheight=\"4\">\n"
              "<image source=\"checkmap_imgsource.png\" width=\"8\" height=\"4\"/>\n");
    EXPECT_EQ(readAll(dir + "checkmap_imgsource.png"), readAll(kMinimapImage));
    DeleteMemory(walked, 75);
}

// It is the directory string in target that stays as it was; the folder itself does gain a TMX
// file. Code 1 stands for a source image that is missing, code 2 for an output that cannot be
// written.
TEST_F(TMXFiles, FailuresReturnTheirCodeAndLeaveTheDirectoryUnchanged) {
    CMap map;
    buildFloor(map, 99);
    const std::vector<int> marks(60, 2);

    std::string target = dir;
    EXPECT_EQ(createTMX(map, 32, kFixtures + "missing.png", target, 2), 1);
    EXPECT_EQ(target, dir);
    EXPECT_TRUE(fs::exists(dir + "currentTMXMap.tmx")) << "the TMX stays when the image is missing";
    EXPECT_EQ(createTMXbyMiniMap(map, marks, nullptr, 0, kFixtures + "missing.png", target), 1);
    EXPECT_EQ(target, dir);

    // The writers do not create missing directories, so this path gives 2 and the string keeps its
    // value for the second call.
    std::string nowhere = dir + "no/such/dir/";
    EXPECT_EQ(createTMX(map, 32, kFloorImage, nowhere, 1), 2);
    EXPECT_EQ(nowhere, dir + "no/such/dir/");
    EXPECT_EQ(createTMXbyMiniMap(map, marks, nullptr, 0, kMinimapImage, nowhere), 2);

    // The tileset copy cannot be written (a directory has its name): a failure, not success.
    fs::create_directories(path / "imgsource3.png");
    // The earlier failures left target equal to dir, so it can be used again here as a directory.
    EXPECT_EQ(createTMX(map, 32, kFloorImage, target, 3), 2);
    EXPECT_EQ(target, dir);
}

}  // namespace
