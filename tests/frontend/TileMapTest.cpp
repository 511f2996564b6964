// Tile-map views from TMX files, including those the floor generator writes.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "dungeon/TileMapWriter.h"
#include "frontend/engine/TileMapView.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class TileMaps : public EngineTest {
protected:
    // Writes the text under the Map folder and returns the full path for TileMapView::create. The
    // temporary stream is flushed and closed at the end of its statement, so the file is complete
    // when the path is returned. A repeated name overwrites the earlier file.
    std::string write(const std::string& name, const std::string& text) {
        std::string path = enginetest::testAssetRoot() + "/Map/" + name;
        std::ofstream(path) << text;
        return path;
    }

    // Draws a frame and counts the window pixels that differ from the map worked out cell by cell from its
    // gids and the tileset (pixel centres, nearest pixel, black where nothing is drawn); the first miss goes
    // to *first. Scale and position must keep pixel centres off cell edges (scale 1 or 2, whole pixels).
    int misses(const TileMapView& map, const std::vector<std::uint32_t>& gids, SDL_Surface* tileset, std::string* first) {
        draw();
        SDL_Surface* frame = backend_->surface();
        const int tile = map.tileWidth(), perRow = tileset->w / tile, tileCount = perRow * (tileset->h / tile);
        const double mapW = map.columns() * tile, mapH = map.rows() * tile;
        const double scale = map.getScaleX(), x0 = map.getPosition().x, y0 = map.getPosition().y;
        int count = 0;
        for (int y = 0; y < frame->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch);
            for (int x = 0; x < frame->w; ++x) {
                double mx = (x + 0.5 - x0) / scale, my = (frame->h - y - 0.5 - y0) / scale;
                std::uint32_t want = 0xFF000000u;
                if (mx >= 0 && mx < mapW && my >= 0 && my < mapH) {
                    int px = static_cast<int>(mx), py = static_cast<int>(std::floor(mapH - my));  // file pixels, y down
                    std::uint32_t gid = gids[static_cast<std::size_t>(py / tile * map.columns() + px / tile)] & 0x1FFFFFFFu;
                    int index = static_cast<int>(gid) - 1;
                    if (gid != 0 && index < tileCount) {
                        int sx = index % perRow * tile + px % tile, sy = index / perRow * tile + py % tile;
                        want = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(tileset->pixels) +
                                                                      sy * tileset->pitch)[sx];
                    }
                }
                std::uint32_t got = row[x] | 0xFF000000u;
                if (got != want && count++ == 0 && first)
                    *first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") from the top: got " +
                             std::to_string(got) + ", want " + std::to_string(want);
            }
        }
        return count;
    }
};

TEST_F(TileMaps, AFloorFileFromTheGeneratorShowsTileKMinusOneForGidK) {
    // The generator's tile list is indexed [x * size + y] for floor cell (x, y); it writes 75 x 75 maps.
    const int size = 75;
    std::vector<int> tiles(size * size, 0);
    // Four marked cells in an otherwise empty map. Their x and y differ in two of them, so swapped
    // indexes would show: tiles[2 * 75 + 7] is entry 157 and must come out at row 2, column 7, not
    // row 7, column 2.
    tiles[0 * size + 0] = 1;
    tiles[2 * size + 7] = 2;
    tiles[74 * size + 74] = 4;
    tiles[40 * size + 3] = 3;
    std::string path = write("floor.tmx", buildTMXText(tiles, size, 32, "imgsource.png", "tiles.png", 64, 64));
    std::string error;
    auto map = TileMapView::create(path, &error);
    ASSERT_NE(map, nullptr) << error;
    EXPECT_EQ(map->columns(), size);
    EXPECT_EQ(map->rows(), size);
    // 75 tiles of 32 pixels make 2400 on each side.
    EXPECT_EQ(map->getContentSize(), Size(2400, 2400));
    int nonEmpty = 0;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            // Floor cell (x, y) is row x, column y of the map.
            EXPECT_EQ(map->gidAt(y, x), static_cast<std::uint32_t>(tiles[x * size + y]));
            // The comparison adds 0 or 1, so the sum counts the cells that show a tile.
            nonEmpty += map->gidAt(y, x) != 0;
        }
    EXPECT_EQ(nonEmpty, 4);

    // Drawn at scale 1 from the window's bottom left: row r's top edge is at 2400 - 32 r.
    runLayer()->addChild(map);
    // Row 40 has its bottom edge at 2400 - 32 * 41 = 1088. Moving the map down by 1088 and left by
    // 96 puts the cell's corner at the window's origin, and (16, 16) is then its centre.
    map->setPosition(-32 * 3, -(2400 - 32 * 41) + 0);  // brings cell (row 40, column 3) to (16, 16)
    EXPECT_EQ(pixelAt(16, 16), enginetest::kTileColours[2]) << "gid 3 shows tile 2";
    // Row 2 has its bottom edge at 2400 - 96 = 2304. The pixel at (48, 16), tested below, falls in
    // the next column, 8, which holds gid 0.
    map->setPosition(-32 * 7, -(2400 - 32 * 3));        // cell (row 2, column 7)
    EXPECT_EQ(pixelAt(16, 16), enginetest::kTileColours[1]);
    EXPECT_EQ(pixelAt(48, 16), 0xFF000000u) << "gid 0 shows nothing";
    // Row 74 is the last one, with its bottom edge at 2400 - 32 * 75 = 0, so no vertical shift is
    // needed.
    map->setPosition(-32 * 74, 0);                      // cell (row 74, column 74): the bottom-right corner
    EXPECT_EQ(pixelAt(16, 16), enginetest::kTileColours[3]);
}

TEST_F(TileMaps, ScaledMapsAndTheirChildrenUseMapPixels) {
    // Gids run row by row from the top: 1 2 3 4 above, 4 3 2 1 below. At scale 2 each tile covers
    // 64 pixels and the map 256 x 128, so x 250 lies in the last column.
    std::vector<std::uint32_t> gids = {1, 2, 3, 4, 4, 3, 2, 1};  // 4 x 2
    auto map = TileMapView::create(write("small.tmx", enginetest::tmxText(4, 2, 32, gids, "tiles.png")));
    ASSERT_NE(map, nullptr);
    map->setScale(2);
    runLayer()->addChild(map);
    // Top row at y 64..128 on screen, bottom row 0..64.
    EXPECT_EQ(pixelAt(10, 100), enginetest::kTileColours[0]);
    EXPECT_EQ(pixelAt(250, 100), enginetest::kTileColours[3]);
    EXPECT_EQ(pixelAt(10, 10), enginetest::kTileColours[3]);
    // The map sits at the origin, so a point in its own space is only multiplied by the scale:
    // (48, 16) becomes (96, 32).
    EXPECT_EQ(map->convertToWorldSpace({48, 16}), Vec2(96, 32));
}

TEST_F(TileMaps, EveryPartOfTheMapShowsItsTilesWhereverItIsScrolled) {
    // Two maps: a floor-sized one with a whole 1024-pixel square of bare rock at the top (columns 32..63,
    // rows 0..31), scattered empty and flipped cells; and one of 40-pixel tiles, whose tiles straddle the
    // 1024-pixel lines, where gid 2 lies beyond the 64 x 64 tileset's single tile. Each is moved around in
    // the same view, so parts come into sight after others were drawn, including the maps' far edges.
    struct Map {
        int size, tile;
        std::uint32_t (*gid)(int column, int row);
    };
    const Map floorMap{75, 32, [](int c, int r) -> std::uint32_t {
        if ((c >= 32 && c < 64 && r < 32) || (c * 7 + r * 3) % 5 == 0) return 0;
        std::uint32_t g = 1 + static_cast<std::uint32_t>(c + 2 * r) % 4;
        return (c + r) % 11 == 0 ? g | 0x80000000u : g;
    }};
    const Map wideTiles{40, 40, [](int c, int r) -> std::uint32_t { return (c + r) % 3 == 0 ? 0 : c % 2 ? 1 : 2; }};
    struct Case {
        const char* what;
        const Map* map;
        float scale, x, y;  // the view's scale and position (its bottom-left corner in the window)
    };
    const Case cases[] = {
        {"top-left corner", &floorMap, 1, 0, 640 - 2400},
        {"where four 1024-pixel parts meet", &floorMap, 1, 480 - 1024, 320 - (2400 - 1024)},
        {"the square of bare rock and the part beside it", &floorMap, 1, -1100, 640 - 2300},
        {"bottom-right corner", &floorMap, 1, 960 - 2400, 0},
        {"the corner inside the window", &floorMap, 1, -1800, 200},
        {"back to the top-left corner", &floorMap, 1, 0, 640 - 2400},
        {"doubled, where four parts meet", &floorMap, 2, 480 - 2048, 320 - 2 * (2400 - 1024)},
        {"doubled, the right edge", &floorMap, 2, 860 - 4800, -2000},
        {"out of the window", &floorMap, 1, 1000, 0},
        {"tiles across the 1024-pixel lines", &wideTiles, 1, 480 - 1024, 320 - (1600 - 1024)},
        {"its bottom-right corner", &wideTiles, 1, 960 - 1600, 0},
        {"back across the lines", &wideTiles, 1, 480 - 1030, 320 - (1600 - 1020)},
    };
    SDL_Surface* tileset = IMG_Load((enginetest::testAssetRoot() + "/Map/tiles.png").c_str());
    ASSERT_NE(tileset, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(tileset, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(tileset);
    engine::Node* layer = runLayer();
    const Map* shown = nullptr;
    std::shared_ptr<TileMapView> view;
    std::vector<std::uint32_t> gids;
    for (const auto& c : cases) {
        if (c.map != shown) {
            shown = c.map;
            gids.clear();
            for (int r = 0; r < shown->size; ++r)
                for (int col = 0; col < shown->size; ++col) gids.push_back(shown->gid(col, r));
            if (view) view->removeFromParent();
            view = TileMapView::create(write("scrolled.tmx", enginetest::tmxText(shown->size, shown->size, shown->tile, gids, "tiles.png")));
            ASSERT_NE(view, nullptr) << c.what;
            layer->addChild(view);
        }
        view->setScale(c.scale);
        view->setPosition(c.x, c.y);
        std::string first;
        EXPECT_EQ(misses(*view, gids, argb, &first), 0) << c.what << ": " << first;
    }
    SDL_FreeSurface(argb);
}

TEST_F(TileMaps, AMapOfBareRockKeepsItsSizeAndDrawsNothing) {
    std::vector<std::uint32_t> none(40 * 30, 0);
    auto map = TileMapView::create(write("rock.tmx", enginetest::tmxText(40, 30, 32, none, "tiles.png")));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), Size(1280, 960));
    runLayer()->addChild(map);
    for (float x : {10.f, 500.f, 950.f}) EXPECT_EQ(pixelAt(x, 320), 0xFF000000u);
}

TEST_F(TileMaps, BadFilesGiveNullAndSayWhy) {
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    std::vector<std::uint32_t> four = {1, 1, 1, 1};
    std::string good = enginetest::tmxText(2, 2, 32, four, "tiles.png");
    // Works on a copy, so good stays intact for the next case, and changes the first occurrence
    // only. The searched text must be present: otherwise find gives npos and std::string::replace
    // throws.
    auto replace = [&](std::string s, const std::string& from, const std::string& to) {
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Most rows damage one detail of a good 2 x 2 map. The 3 x 3 row declares nine cells but
    // supplies four gids, and 300 rows of 32 pixels make 9600, past the 8192 limit.
    const Case cases[] = {
        {"not XML", "<map", "cannot read"},
        {"too few tiles", enginetest::tmxText(3, 3, 32, four, "tiles.png"), "9 base64 tiles"},
        {"compressed", replace(good, "encoding=\"base64\"", "encoding=\"base64\" compression=\"zlib\""), "compressed"},
        {"isometric", replace(good, "orthogonal", "isometric"), "orthogonal"},
        {"no tileset image", replace(good, "tiles.png", "missing.png"), "missing.png"},
        {"huge tiles", enginetest::tmxText(2, 2, 70000, four, "tiles.png"), "larger than 8192 pixels"},
        {"too many rows", replace(good, "height=\"2\" tilewidth", "height=\"300\" tilewidth"), "larger than"},
        {"bad base64", replace(good, "<data encoding=\"base64\">\n", "<data encoding=\"base64\">\n*"), "base64"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(TileMapView::create(write("bad.tmx", c.text), &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_EQ(TileMapView::create("/nonexistent/floor.tmx", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/floor.tmx"), std::string::npos);
    // The returned reports are dropped, since this test checks the messages through the error
    // argument.
    director().takeAssetErrors();
}

TEST_F(TileMaps, TheTilesetIsTakenFromBesideTheMapWhateverFolderItNames) {
    std::vector<std::uint32_t> gids = {2};
    // Only the file name of the image path counts: its folders are discarded and tiles.png is
    // looked up in the folder of one.tmx.
    auto map = TileMapView::create(write("one.tmx", enginetest::tmxText(1, 1, 32, gids, "../../elsewhere/tiles.png")));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->tilesetImagePath(), enginetest::testAssetRoot() + "/Map/tiles.png");
}

}  // namespace
