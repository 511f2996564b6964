/*
 * Checks what a sprung trap does to a party, from the chosen room command to the last member. The
 * command selects a factor, the factor scales the loss of HP and MP, and spring applies that loss
 * and the trap's status to the hero and his companions. A factor of 0 means the trap was avoided
 * and stops both effects. The command WELL also uses a random draw, so its test controls the
 * shared generator's state.
 */
#include <gtest/gtest.h>

#include "core/Random.h"
#include "exploration/CTrapRules.h"
#include "exploration/FloorFixture.h"
#include "model/CStatusList.h"
#include "model/ModelBuilders.h"

namespace {
const CRoomEvent::RoomCommandRates kRates{0.0f, 1.0f, 2.0f, 0.5f, 1.0f};

// Looks at the next draw and puts the generator back, so the code called afterwards receives that
// same draw.
long peekDraw() {
    const std::uint64_t state = Random::state();
    const long draw = Random::lrand48();
    Random::setState(state);
    return draw;
}

CUser partyOfTwo(int heroHP, int companionHP) {
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 1, Statpoint{0, 0, 0, 0}, 100, 50);
    hero.setHP(heroHP);
    CCharactor mate = model_test::makeCompanion(7, 1, companionHP);
    hero.setUserHasCharactor(mate, 0);
    // The companion count is kept apart from the slots, so it is set along with slot 0.
    hero.setUserHasCharactorCount(1);
    return hero;
}
}  // namespace

TEST(TrapRules, EachRoomCommandTakesItsRate) {
    const CRoomEvent trap = floor_test::makeTrap(3, "Arrow Trap", 10, 0, -1, kRates);
    EXPECT_EQ(CTrapRules::factor(trap, 1), 0.0f);  // SLOWLY: avoided
    EXPECT_EQ(CTrapRules::factor(trap, 2), 1.0f);
    EXPECT_EQ(CTrapRules::factor(trap, 3), 2.0f);  // SEARCH: twice the damage
    EXPECT_EQ(CTrapRules::factor(trap, 5), 1.0f);
    EXPECT_EQ(CTrapRules::factor(trap, 0), 0.0f);  // no command chosen
    // Counts the even draws, so the two checks after the loop prove that 40 seeds reached both
    // branches.
    int avoided = 0;
    for (long seed = 0; seed < 40; ++seed) {
        Random::srand48(seed);
        const bool even = peekDraw() % 2 == 0;
        const float f = CTrapRules::factor(trap, 4);  // WELL: half, or none on an even draw
        EXPECT_EQ(f, even ? 0.0f : 0.5f) << seed;
        avoided += even ? 1 : 0;
    }
    EXPECT_GT(avoided, 0);
    EXPECT_LT(avoided, 40);
}

TEST(TrapRules, MessageTexts) {
    struct Case {
        float factor;
        const char* text;
    } cases[] = {
        {0.0f, "Arrow Trap!!"},      {-1.0f, "Arrow Trap!!"},      {1.0f, "Arrow Trap!!(x1)"},
        {1.5f, "Arrow Trap!!(x1.5)"}, {2.0f, "Arrow Trap!!(x2)"}, {0.5f, "Arrow Trap!!(x0.5)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTrapRules::text("Arrow Trap", c.factor), c.text) << c.factor;
    }
}

TEST(TrapRules, LossIsAShareOfTheMaximumTruncatedAndKeptInRange) {
    // The loss is a percentage of the maximum, not of the current value, and truncation comes
    // after the subtraction: 333 x 10 % x 0.5 = 16.65, and 77 - 16.65 = 60.35 becomes 60.
    // Truncating the loss first would give 61.
    struct Case {
        int value, maximum, rate;
        float factor;
        int result;
    } cases[] = {
        {100, 100, 10, 1.0f, 90}, {100, 100, 10, 2.0f, 80}, {100, 100, 10, 0.5f, 95},
        {3, 100, 10, 1.0f, 0},    // never below 0
        {0, 100, 10, 1.0f, 0},    {77, 333, 10, 0.5f, 60},  // 77 - 16.65 truncated
        {50, 100, -20, 1.0f, 70},  // a negative rate heals
        {95, 100, -20, 1.0f, 100},  // never above the maximum
        {40, 100, 0, 2.0f, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTrapRules::lose(c.value, c.maximum, c.rate, c.factor), c.result)
            << c.value << "/" << c.maximum << " rate " << c.rate << " x" << c.factor;
    }
}

TEST(TrapRules, SpringHurtsEveryMemberTheDeadIncluded) {
    CUser party = partyOfTwo(100, 0);
    CStatusList catalogue;
    // Loses 10 % of HP and 20 % of MP; the status id -1 stands for none.
    const CRoomEvent trap = floor_test::makeTrap(3, "Arrow Trap", 10, 20, -1, kRates);
    const int heroMP = party.getMP();
    const auto cues = CTrapRules::spring(party, trap, 1.0f, catalogue, 0.1f);
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(party.getHP(), 100 - party.getMHP() / 10);
    EXPECT_EQ(party.getMP(), CTrapRules::lose(heroMP, party.getMMP(), 20, 1.0f));
    // The fallen companion takes the loss as well, and the lower bound holds him at 0.
    EXPECT_EQ(party.getUserHasCharactor()[0].getHP(), 0);
    EXPECT_TRUE(party.getStatusList().empty());  // status id -1: no status
    EXPECT_TRUE(party.getUserHasCharactor()[0].getStatusList().empty());
}

TEST(TrapRules, AnAvoidedTrapChangesNothing) {
    CUser party = partyOfTwo(100, 100);
    CStatusList catalogue;
    catalogue.insertStatus(model_test::makeStatus(9, 3));
    const CRoomEvent trap = floor_test::makeTrap(3, "Poison Trap", 50, 50, 9, kRates);
    // Both rates are 50 and the status is known, so the factor of 0 alone keeps the party
    // unchanged.
    CTrapRules::spring(party, trap, 0.0f, catalogue, 0.1f);
    EXPECT_EQ(party.getHP(), 100);
    EXPECT_TRUE(party.getStatusList().empty());
}

TEST(TrapRules, TheTrapsStatusReachesEveryMember) {
    CUser party = partyOfTwo(100, 100);
    CStatusList catalogue;
    catalogue.insertStatus(model_test::makeStatus(9, 3));
    // Loss rates of 0 leave the status as the one effect to observe.
    const CRoomEvent trap = floor_test::makeTrap(3, "Poison Trap", 0, 0, 9, kRates);
    CTrapRules::spring(party, trap, 2.0f, catalogue, 0.1f);
    ASSERT_EQ(party.getStatusList().size(), 1u);
    EXPECT_EQ(party.getStatusList()[0].getID(), 9);
    ASSERT_EQ(party.getUserHasCharactor()[0].getStatusList().size(), 1u);
    // A status the catalogue does not know changes no list.
    CUser other = partyOfTwo(100, 100);
    CTrapRules::spring(other, floor_test::makeTrap(3, "Poison Trap", 0, 0, 77, kRates), 1.0f, catalogue, 0.1f);
    EXPECT_TRUE(other.getStatusList().empty());
}
