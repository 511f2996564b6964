// A catalogue of a few seeds' floors: any change to the generator that moves a room, a
// corridor or a door fails here. MURKVALE_UPDATE_GOLDEN=1 rewrites the catalogue (only
// after a deliberate change of the rules).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dungeon/CMap.h"
#include "dungeon/support/FloorSummary.h"
#include "dungeon/support/ReferenceFloor.h"

namespace {

const std::string kCatalogue = std::string(MURKVALE_FIXTURES) + "/dungeon/golden_floors.txt";
constexpr long kSeeds[] = {0, 1, 1700000000, 1766448000, 2147483647, 4294967296 + 5};

std::string catalogueText(bool plainPasses) {
    std::ostringstream out;
    for (long seed : kSeeds) {
        CMap map;
        buildFloor(map, seed, plainPasses);
        out << "seed " << seed << '\n' << goldenEntry(map);
    }
    return out.str();
}

std::vector<std::string> entries(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("seed ", 0) == 0) {
            result.emplace_back();
        }
        if (!result.empty()) {
            result.back() += line + '\n';
        }
    }
    return result;
}

TEST(GoldenFloors, SeedsGiveTheCataloguedFloors) {
    const std::string now = catalogueText(false);
    if (std::getenv("MURKVALE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(kCatalogue) << now;
        GTEST_SKIP() << "catalogue rewritten";
    }
    std::ifstream in(kCatalogue);
    ASSERT_TRUE(in) << kCatalogue;
    std::stringstream stored;
    stored << in.rdbuf();
    const auto expected = entries(stored.str());
    // The plain passes give the catalogued floors too, so the catalogue holds the rules'
    // floors and not merely whatever the faster passes once produced.
    for (bool plain : {false, true}) {
        const auto actual = entries(plain ? catalogueText(true) : now);
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i], expected[i]) << (plain ? "plain passes" : "CMap passes");
        }
    }
}

TEST(GoldenFloors, SameClockSameFloor) {
    CMap first;
    CMap second;
    buildFloor(first, 1766448123);
    buildFloor(second, 1766448123);
    EXPECT_EQ(describeFloor(first), describeFloor(second));
    CMap other;
    buildFloor(other, 1766448124);
    EXPECT_NE(describeFloor(first), describeFloor(other));
}

}  // namespace
