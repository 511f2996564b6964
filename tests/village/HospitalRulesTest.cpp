/*
 * Checks the village hospital: what a service costs, when it is refused and what it does to each
 * member of the party. A test builds a party with party(), takes services() and statuses() as
 * catalogues, and constructs a CHospital over them. Services are then chosen by their position in
 * the list, through price, check and buy. A purchase changes the hero and companions passed in, so
 * results are read back from the hero and not from the hospital. HP of 0 or less counts as fallen
 * throughout, which decides who pays for a revival and who is healed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "model/ModelBuilders.h"
#include "village/CHospital.h"

namespace {

using Answer = CHospital::Answer;
using model_test::makeCompanion;
using model_test::makeHero;
using model_test::makeStatus;

// The first four are positions in the list that services() builds, not the IDs of the items:
// kRevive is 1 while the revival item has ID 5. Reordering the inserts breaks them. The last two
// are status IDs.
constexpr int kHeal = 0;
constexpr int kRevive = 1;
constexpr int kCure = 2;
constexpr int kBlessing = 3;
constexpr int kBlessingStatus = 120;
constexpr int kPoison = 7;

// After the description come HP, MP, the cure flag, the revival flag and the ID of the status
// given, -1 for none. Revival carries 500 HP and 500 MP on purpose for the tests: revived members
// must still end with 1 HP and no added MP. The charm at position 4 names status 999, which
// statuses() does not hold.
CHospitalItemList services() {
    CHospitalItemList list;
    list.insertHospitalItem(CHospitalItem(1, "First Aid", 3, "Restores 120 HP.", 120, 40, 0, 0, -1));
    list.insertHospitalItem(CHospitalItem(5, "Revival", 25, "Revives fallen members.", 500, 500, 0, 1, -1));
    list.insertHospitalItem(CHospitalItem(4, "Purify", 4, "Cures every debuff.", 0, 0, 1, 0, -1));
    list.insertHospitalItem(CHospitalItem(6, "Temple Blessing", 12, "Up for a while.", 0, 0, 0, 0, kBlessingStatus));
    list.insertHospitalItem(CHospitalItem(7, "Unknown Charm", 1, "Names no known status.", 0, 0, 0, 0, 999));
    return list;
}

// The blessing has a type other than STATUS_TYPE_DEBUFF, and poison is the debuff that a cure has
// to remove.
CStatusList statuses() {
    CStatusList list;
    list.insertStatus(makeStatus(kBlessingStatus, 5, static_cast<StatusType>(1)));
    list.insertStatus(makeStatus(kPoison, 5, STATUS_TYPE_DEBUFF));
    return list;
}

// A level-5 hero (HP 125 of 125, MP 80 of 80) and companions of the given levels and HPs
// (max HP 125, MP 50 of 80).
CUser party(int gold, int heroHP, const std::vector<std::pair<int, int>>& mates) {
    // The level of 5 enters every price below: with a level 3 companion the whole party counts 8
    // levels.
    CUser hero = makeHero(OCCUPATION_FIGHTER, 5, Statpoint{5, 5, 5, 5});
    hero.setHP(heroHP);
    int slot = 0;
    for (const auto& [level, hp] : mates) {
        hero.setUserHasCharactor(makeCompanion(slot + 1, level, hp), slot);
        ++slot;
    }
    hero.setUserHasCharactorCount(slot);
    hero.getUserInventory().setGold(gold);
    return hero;
}

TEST(HospitalPrice, CostTimesTheLevelsOfTheWholePartyOrOfTheFallen) {
    struct Case {
        const char* what;
        int heroHP;
        std::vector<std::pair<int, int>> mates;
        int service;
        int price;
    };
    // A revival multiplies its cost by the levels of the fallen alone. In the sixth case that is 5
    // + 3 + 9 = 17, in the fifth only 3, since -4 HP is fallen and 1 HP is not. With nobody fallen
    // the sum is 0, and so is the price.
    const Case cases[] = {
        {"heal: hero 5 and companion 3 pay 8 x cost", 100, {{3, 50}}, kHeal, 8 * 3},
        {"heal: the dead count too", 0, {{3, 0}}, kHeal, 8 * 3},
        {"heal: hero alone", 100, {}, kHeal, 5 * 3},
        {"revival: only the fallen hero", 0, {{3, 50}}, kRevive, 5 * 25},
        {"revival: only the fallen companion", 100, {{3, -4}, {9, 1}}, kRevive, 3 * 25},
        {"revival: everyone fallen", 0, {{3, 0}, {9, 0}}, kRevive, 17 * 25},
        {"revival: nobody fallen", 100, {{3, 50}}, kRevive, 0},
    };
    const CHospitalItemList list = services();
    const CStatusList known = statuses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUser hero = party(0, c.heroHP, c.mates);
        const CHospital hospital(hero, list, known);
        EXPECT_EQ(hospital.price(c.service), c.price);
    }
}

TEST(HospitalPrice, AHugeProductSaturatesAndCannotBeAfforded) {
    CHospitalItemList list;
    // Half of INT_MAX times 8 levels does not fit an int. A wrapped product could come out small
    // or negative and make the service nearly free, so the price must stop at INT_MAX. The party's
    // gold is one less than that, and the purchase is refused.
    list.insertHospitalItem(CHospitalItem(1, "Gilded Rest", INT_MAX / 2, "", 10, 10, 0, 0, -1));
    const CStatusList known = statuses();
    CUser hero = party(INT_MAX - 1, 100, {{3, 50}});
    CHospital hospital(hero, list, known);
    EXPECT_EQ(hospital.price(0), INT_MAX);
    EXPECT_EQ(hospital.buy(0), Answer::NotEnoughMoney);
    EXPECT_EQ(hero.getUserInventory().getGold(), INT_MAX - 1);
}

TEST(HospitalBuy, GoldExactlyThePriceIsEnoughAndOneLessIsRefusedWithNothingChanged) {
    const CHospitalItemList list = services();
    const CStatusList known = statuses();
    // The price is 3 x (5 + 3) = 24. With exactly 24 gold, buy can succeed after check only if
    // check itself takes nothing. The heal gives 10 + 120 = 130, which is cut to the hero's
    // maximum of 125.
    for (const int gold : {24, 23}) {
        SCOPED_TRACE(gold);
        CUser hero = party(gold, 10, {{3, 20}});
        CHospital hospital(hero, list, known);
        const bool enough = gold >= 24;
        EXPECT_EQ(hospital.check(kHeal), enough ? Answer::Done : Answer::NotEnoughMoney);
        EXPECT_EQ(hospital.buy(kHeal), enough ? Answer::Done : Answer::NotEnoughMoney);
        EXPECT_EQ(hero.getUserInventory().getGold(), enough ? 0 : gold);
        EXPECT_EQ(hero.getHP(), enough ? 125 : 10);
    }
}

TEST(HospitalBuy, HealsLivingMembersUpToTheirMaximaAndSkipsTheFallen) {
    struct Case {
        int hp;
        int mp;
        int hpAfter;
        int mpAfter;
    };
    // Companions: max HP 125, max MP 80; the service heals 120 HP and 40 MP.
    const Case cases[] = {
        {1, 10, 121, 50},     // plain heal
        {100, 70, 125, 80},   // both capped
        {125, 80, 125, 80},   // already full
        {0, 10, 0, 10},       // fallen: nothing, not even MP
        {-3, 10, -3, 10},     // below zero is fallen too
        {130, 10, 130, 50},   // above the maximum (a status raise): not pulled down
    };
    const CHospitalItemList list = services();
    const CStatusList known = statuses();
    for (const Case& c : cases) {
        SCOPED_TRACE("HP " + std::to_string(c.hp) + ", MP " + std::to_string(c.mp));
        CUser hero = party(1000, 100, {{3, c.hp}});
        // A reference into the hero's own companions, so it shows the effect of buy without being
        // fetched again.
        CCharactor& mate = hero.getUserHasCharactor()[0];
        mate.setMP(c.mp);
        CHospital hospital(hero, list, known);
        ASSERT_EQ(hospital.buy(kHeal), Answer::Done);
        EXPECT_EQ(mate.getHP(), c.hpAfter);
        EXPECT_EQ(mate.getMP(), c.mpAfter);
    }
}

TEST(HospitalBuy, RevivalRaisesTheFallenToExactlyOneHPAndPaysForThemOnly) {
    const CHospitalItemList list = services();
    const CStatusList known = statuses();
    CUser hero = party(1000, 0, {{3, 70}, {9, -12}});
    // MP starts at 0 for both fallen members, so that any MP given by the revival would show.
    // Levels 5 and 9 pay, 25 x 14 = 350 of the 1000 gold.
    hero.setMP(0);
    hero.getUserHasCharactor()[1].setMP(0);
    CHospital hospital(hero, list, known);

    ASSERT_EQ(hospital.buy(kRevive), Answer::Done);
    EXPECT_EQ(hero.getUserInventory().getGold(), 1000 - 25 * (5 + 9));
    EXPECT_EQ(hero.getHP(), 1);
    EXPECT_EQ(hero.getMP(), 0) << "no MP from a revival";
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 70) << "the living are not healed";
    EXPECT_EQ(hero.getUserHasCharactor()[1].getHP(), 1);
    EXPECT_EQ(hero.getUserHasCharactor()[1].getMP(), 0);
    EXPECT_EQ(hospital.price(kRevive), 0) << "nobody is fallen any more";
}

TEST(HospitalBuy, RevivalWithNobodyFallenIsRefusedEvenForFree) {
    const CHospitalItemList list = services();
    const CStatusList known = statuses();
    // No gold and a price of 0, so the money rule alone would let this through. The refusal has to
    // come from the separate test for fallen members.
    CUser hero = party(0, 100, {{3, 70}});
    CHospital hospital(hero, list, known);
    EXPECT_EQ(hospital.check(kRevive), Answer::NobodyToRevive);
    EXPECT_EQ(hospital.buy(kRevive), Answer::NobodyToRevive);
    EXPECT_EQ(hero.getUserInventory().getGold(), 0);
}

TEST(HospitalBuy, CuresAndStatusesReachEveryMemberDeadOrAlive) {
    struct Case {
        const char* what;
        int service;
        bool poisonLeft;
        bool blessed;
    };
    // The flags tell which statuses each member should hold afterwards. Position 4 is the charm
    // with the unknown status: the purchase is still answered with Done, yet nobody gains a
    // status.
    const Case cases[] = {
        {"a cure removes the debuff, keeps the buff", kCure, false, false},
        {"a service status is given to all", kBlessing, true, true},
        {"a status the catalogue does not know gives nothing", 4, true, false},
        {"a plain heal touches no status", kHeal, true, false},
    };
    const CHospitalItemList list = services();
    const CStatusList known = statuses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUser hero = party(100000, 100, {{3, 0}, {4, 60}});
        // One living hero, one fallen companion and one living companion, so each service is
        // checked on both states. The gold is far above any price here.
        std::vector<CPartyMember*> members{&hero, &hero.getUserHasCharactor()[0], &hero.getUserHasCharactor()[1]};
        for (CPartyMember* m : members) {
            m->insertStatus(known.getStatusByID(kPoison));
            // Status 55 is not a debuff and no service gives it. It serves as the control that
            // must survive every purchase, the cure included.
            m->insertStatus(makeStatus(55, 3, static_cast<StatusType>(1)));
        }
        CHospital hospital(hero, list, known);
        ASSERT_EQ(hospital.buy(c.service), Answer::Done);
        for (std::size_t i = 0; i < members.size(); ++i) {
            SCOPED_TRACE("member " + std::to_string(i));
            const CStatusList& held = members[i]->getStatusList();
            // Not found means the end iterator. Both iterators must come from the same list, which
            // is why it is bound once to held.
            EXPECT_EQ(held.getStatusItByID(kPoison) != held.end(), c.poisonLeft);
            EXPECT_EQ(held.getStatusItByID(kBlessingStatus) != held.end(), c.blessed);
            EXPECT_NE(held.getStatusItByID(55), held.end());
        }
    }
}

}  // namespace
