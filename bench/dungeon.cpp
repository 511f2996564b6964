// Floor generation as the floor screen does it, beside libtcod's BSP dungeon generator.
//
//   BM_FloorGeneration   initMap(75, 3) .. CreateRoomEvent (no files)
//   BM_FloorWithTileMap  the same, then the tile list, base64 and the TMX write
//   BM_FloorSeedSweep    2,000 seeds one by one: median and slowest floor, and which seed
//   BM_LibtcodBSP        a 75 x 75 map split by BSP into about 60 rooms joined by corridors
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <fstream>
#include <vector>

#include "core/GameClock.h"
#include "dungeon/CMap.h"
#include "dungeon/CRoomEventList.h"
#include "dungeon/TileMapWriter.h"
#include "model/CDropItemList.h"

#ifdef MURKVALE_HAVE_LIBTCOD
#include <libtcod.h>
#endif

namespace {

// The floor benchmarks count upwards from this seed, so repeated runs generate the same sequence
// of floors.
constexpr long kFirstSeed = 1766448000;

// A catalogue shaped like the shipped one: monsters, traps, item boxes and a boss.
const CRoomEventList& catalogue() {
    // Built on the first call and then reused. That call comes from generate(), so the one-time
    // cost falls inside a timed iteration.
    static const CRoomEventList list = [] {
        CRoomEventList events;
        const RoomEventType types[] = {ROOM_EVENT_MONSTER, ROOM_EVENT_MONSTER, ROOM_EVENT_MONSTER,
                                       ROOM_EVENT_MONSTER, ROOM_EVENT_TRAP,    ROOM_EVENT_TRAP,
                                       ROOM_EVENT_TRAP,    ROOM_EVENT_ITEM_BOX, ROOM_EVENT_ITEM_BOX,
                                       ROOM_EVENT_BOSS};
        // Ids follow the array order from 1: monsters get 1 to 4, traps 5 to 7, item boxes 8 and
        // 9, and the boss 10.
        int id = 1;
        for (RoomEventType type : types) {
            events.insertRoomEvent(CRoomEvent(id, "event", type, ROOM_EVENT_EFFECT_ACROSS, 10, 5, 20, 2, 0, -1));
            ++id;
        }
        return events;
    }();
    return list;
}

const CDropItemList& drops() {
    static const CDropItemList list = [] {
        CDropItemList items;
        for (int i = 1; i <= 8; ++i) {
            items.insertDropItem(CDropItem(i, 100 + i, 5 + 10 * i));
        }
        return items;
    }();
    return list;
}

// Builds one floor in the given map. The clock is fixed before the first map step, so seeding from
// it gives the same floor for the same seed. The steps build on each other: rooms, the ways
// between them, the check of those ways, the entrance, then the events.
void generate(CMap& map, long seed) {
    GameClock::fix(seed);
    map.initMap(75, 3);
    map.CreateRoomToMap(60);
    map.CreateWayToMap();
    map.CheckWayForSource();
    map.CreateEntrance();
    map.CreateRoomEvent(catalogue(), drops());
}

// Each iteration builds a new map from the next seed, so the reported time is an average over
// different floors, not one floor repeated.
void BM_FloorGeneration(benchmark::State& state) {
    long seed = kFirstSeed;
    for (auto _ : state) {
        CMap map;
        generate(map, seed++);
        benchmark::DoNotOptimize(map.getRoomList().size());
    }
}
BENCHMARK(BM_FloorGeneration)->Unit(benchmark::kMicrosecond);

void BM_FloorWithTileMap(benchmark::State& state) {
    // The process id in the name keeps two benchmark processes running at once out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("murkvale-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string image = (dir / "tileset.png").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loop reads its path.
    std::ofstream(image, std::ios::binary) << std::string(2048, 'x');  // a tileset-sized file
    long seed = kFirstSeed;
    for (auto _ : state) {
        CMap map;
        generate(map, seed++);
        std::string target = dir.string() + "/";
        benchmark::DoNotOptimize(createTMX(map, 32, image, target, 1));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FloorWithTileMap)->Unit(benchmark::kMicrosecond);

// Each seed is timed on its own (best of three runs, to keep scheduler noise out).
void BM_FloorSeedSweep(benchmark::State& state) {
    const int seeds = static_cast<int>(state.range(0));
    std::vector<std::pair<double, long>> times;
    for (auto _ : state) {
        // Cleared so that the figures below describe a single pass, even if the benchmark is set
        // to run more than one.
        times.clear();
        for (int i = 0; i < seeds; ++i) {
            const long seed = kFirstSeed + i;
            // Starts far above any real time, so the first run always replaces it.
            double best = 1e30;
            for (int run = 0; run < 3; ++run) {
                // The clock starts before the map is constructed and is read again while the map
                // still exists. Construction is therefore timed and destruction is not.
                const auto start = std::chrono::steady_clock::now();
                CMap map;
                generate(map, seed);
                benchmark::DoNotOptimize(map.getRoomList().size());
                const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
                best = std::min(best, spent.count());
            }
            times.push_back({best, seed});
        }
    }
    // Pairs sort by time first and by seed on a tie, so the last element holds both the slowest
    // time and its seed. With 2,000 seeds the median is at index 1000 and p99 at 1980, which
    // leaves 19 slower entries. The list must not be empty, so the argument must be at least 1.
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2].first;
    state.counters["p99_us"] = times[times.size() * 99 / 100].first;
    state.counters["slowest_us"] = times.back().first;
    state.SetLabel("slowest seed " + std::to_string(times.back().second));
}
// One iteration is enough because the body takes its own times: 2,000 seeds at three runs each
// already make 6,000 floors.
BENCHMARK(BM_FloorSeedSweep)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef MURKVALE_HAVE_LIBTCOD
// The usual BSP dungeon: split the map, a random room in every leaf, each pair of sibling
// areas joined by an L-shaped corridor between their centres.
struct BspDungeon {
    // Indexed as x, then y. The cells are contiguous, which lets the benchmark refill the grid as
    // one flat range.
    char cells[75][75];
    TCOD_random_t rng;
    int rooms;
};

// Clears a rectangle with both corners included, accepting them in either order. A corridor is a
// rectangle one cell thick. Nothing is clipped here, so callers must keep coordinates within 0 to
// 74.
void dig(BspDungeon& d, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            d.cells[x][y] = '.';
        }
    }
}

// Called for children before their parent, so a parent sees areas already shrunk to what was dug.
// Returning true keeps the traversal going.
bool visitNode(TCOD_bsp_t* node, void* data) {
    BspDungeon& d = *static_cast<BspDungeon*>(data);
    if (TCOD_bsp_is_leaf(node)) {
        // The inner max keeps the upper bound from falling below 5. A leaf 8 wide allows widths 5
        // to 6, and with width 6 the left edge can only be node->x + 1.
        const int w = TCOD_random_get_int(d.rng, 5, std::max(5, node->w - 2));
        const int h = TCOD_random_get_int(d.rng, 5, std::max(5, node->h - 2));
        const int x = TCOD_random_get_int(d.rng, node->x + 1, std::max(node->x + 1, node->x + node->w - w - 1));
        const int y = TCOD_random_get_int(d.rng, node->y + 1, std::max(node->y + 1, node->y + node->h - h - 1));
        dig(d, x, y, std::min(74, x + w - 1), std::min(74, y + h - 1));
        // The leaf takes on the room's own bounds, so the parent's corridor aims at the room's
        // centre and not at that of the larger leaf.
        TCOD_bsp_resize(node, x, y, w, h);
        ++d.rooms;
        return true;
    }
    TCOD_bsp_t* left = TCOD_bsp_left(node);
    TCOD_bsp_t* right = TCOD_bsp_right(node);
    const int lx = left->x + left->w / 2, ly = left->y + left->h / 2;
    const int rx = right->x + right->w / 2, ry = right->y + right->h / 2;
    // The corridor runs along the left area's centre row to the right area's centre column, then
    // along that column. Both legs include the corner (rx, ly), so they always meet.
    dig(d, lx, ly, rx, ly);
    dig(d, rx, ly, rx, ry);
    // The node becomes the box around both children, ready for its own parent. Children spanning x
    // 2 to 8 and 12 to 20 give x 2 and width 18, as the ends are exclusive.
    const int x1 = std::min(left->x, right->x), y1 = std::min(left->y, right->y);
    const int x2 = std::max(left->x + left->w, right->x + right->w);
    const int y2 = std::max(left->y + left->h, right->y + right->h);
    TCOD_bsp_resize(node, x1, y1, x2 - x1, y2 - y1);
    return true;
}

void BM_LibtcodBSP(benchmark::State& state) {
    BspDungeon d{};
    // One generator serves all iterations, so successive maps differ while each call of the
    // benchmark starts from the same sequence.
    d.rng = TCOD_random_new_from_seed(TCOD_RNG_MT, 1766448000u);
    long rooms = 0;
    long maps = 0;
    for (auto _ : state) {
        // The grid is reused, so it is filled with rock again before each map. Otherwise floor
        // from the last map would remain.
        std::fill(&d.cells[0][0], &d.cells[0][0] + 75 * 75, '#');
        d.rooms = 0;
        TCOD_bsp_t* root = TCOD_bsp_new_with_size(0, 0, 75, 75);
        TCOD_bsp_split_recursive(root, d.rng, 8, 7, 7, 1.5f, 1.5f);
        TCOD_bsp_traverse_inverted_level_order(root, visitNode, &d);
        // The tree is allocated anew per iteration and must be freed here, which puts both costs
        // in the measured time.
        TCOD_bsp_delete(root);
        benchmark::DoNotOptimize(d.cells[37][37]);
        rooms += d.rooms;
        ++maps;
    }
    TCOD_random_delete(d.rng);
    // Each leaf counts as one room, so 600 leaves over 10 maps give 60.
    state.counters["rooms_per_map"] = static_cast<double>(rooms) / static_cast<double>(maps);
}
BENCHMARK(BM_LibtcodBSP)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
