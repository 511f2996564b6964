/*
 * Plays short sessions of spending bonus points on party members, then checks stats, points left
 * and the maximum HP and MP. Spending is a static call that changes the member at once, while the
 * draft object supplies the state to go back to. That state is taken when the draft is
 * constructed, moved forward by keep and put back by restore. So each test sets points and
 * equipment first and constructs the draft last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelBuilders.h"
#include "village/CBagActions.h"
#include "village/CBonusStatDraft.h"

namespace {

using model_test::makeHero;

// Steps of a panel session: S V D I a "+", k apply (keep), r reset or cancel (restore).
void play(CBonusStatDraft& draft, CPartyMember& member, const std::string& steps, int* refused) {
    // FAIL leaves play only, so the caller's checks still run after an unknown letter. The refused
    // counter is added to and not cleared here, so the caller must start it at 0.
    for (char step : steps) {
        switch (step) {
            case 'S': *refused += !CBonusStatDraft::spendPoint(member, CBonusStatDraft::STAT_STR); break;
            case 'V': *refused += !CBonusStatDraft::spendPoint(member, CBonusStatDraft::STAT_VIT); break;
            case 'D': *refused += !CBonusStatDraft::spendPoint(member, CBonusStatDraft::STAT_DEX); break;
            case 'I': *refused += !CBonusStatDraft::spendPoint(member, CBonusStatDraft::STAT_INT); break;
            case 'k': draft.keep(member); break;
            case 'r': draft.restore(member); break;
            default: FAIL() << "unknown step " << step;
        }
    }
}

TEST(BonusStatDraft, PlusApplyResetAndCancel) {
    struct Case {
        const char* steps;
        Statpoint stats;  // from 5/5/5/5 with 3 points, defaultMHP 100, defaultMMP 50
        int points;
        int refused;      // "+" presses that found no point
        int mhp, mmp;
    };
    // Stats stand in the order STR, VIT, DEX, INT. A point of VIT is worth 5 maximum HP and a
    // point of INT 6 maximum MP: the start is 100 + 5 x 5 = 125 and 50 + 6 x 5 = 80, and "VVI"
    // gives 100 + 5 x 7 = 135 and 50 + 6 x 6 = 86.
    const std::vector<Case> cases = {
        {"", {5, 5, 5, 5}, 3, 0, 125, 80},
        {"V", {5, 6, 5, 5}, 2, 0, 130, 80},
        {"VVI", {5, 7, 5, 6}, 0, 0, 135, 86},
        {"SDVV", {6, 6, 6, 5}, 0, 1, 130, 80},  // the fourth "+" has no point left
        {"VVr", {5, 5, 5, 5}, 3, 0, 125, 80},   // reset before apply: back to the opening
        {"VkIr", {5, 6, 5, 5}, 2, 0, 130, 80},  // reset goes back to the last apply only
        {"VkIkr", {5, 6, 5, 6}, 1, 0, 130, 86},
        {"SSSrSSS", {8, 5, 5, 5}, 0, 0, 125, 80},  // points given back can be spent again
        {"SSSkr", {8, 5, 5, 5}, 0, 0, 125, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        CUser hero = makeHero(OCCUPATION_MAGICIAN, 4, Statpoint{5, 5, 5, 5});
        hero.setBonusStat(3);
        // Must come after setBonusStat: a reset with no earlier apply returns to what the hero had
        // here, all 3 points included.
        CBonusStatDraft draft(hero);
        int refused = 0;
        play(draft, hero, c.steps, &refused);
        EXPECT_EQ(hero.getStatpoint(), c.stats);
        EXPECT_EQ(hero.getBonusStat(), c.points);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(hero.getMHP(), c.mhp);
        EXPECT_EQ(hero.getMMP(), c.mmp);
    }
}

TEST(BonusStatDraft, PointsOnVitalityKeepAWornMaximumBonusAndResetKeepsHPInRange) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 4, Statpoint{5, 5, 5, 5});
    hero.setBonusStat(2);
    hero.getUserInventory().insertItem(model_test::own(model_test::makePiece(7, 10, 4, {}, 20)));
    ASSERT_EQ(CBagActions::equip(hero, 0, 0).result, CBagActions::Result::Done);
    // 100 + 5 x 5 from VIT + 20 from the armour. If this baseline were off, the 150 and 145 below
    // would prove nothing about the worn bonus.
    ASSERT_EQ(hero.getMHP(), 145);
    CBonusStatDraft draft(hero);

    ASSERT_TRUE(CBonusStatDraft::spendPoint(hero, CBonusStatDraft::STAT_VIT));
    EXPECT_EQ(hero.getMHP(), 150) << "5 per VIT on top of the armour's 20";
    hero.setHP(150);  // healed up to the raised maximum meanwhile
    draft.restore(hero);
    EXPECT_EQ(hero.getMHP(), 145);
    EXPECT_EQ(hero.getHP(), 145) << "HP stays within the restored maximum";
    EXPECT_EQ(hero.getBonusStat(), 2);
}

TEST(BonusStatDraft, ACompanionSpendsItsOwnPoints) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 4, Statpoint{5, 5, 5, 5});
    hero.setBonusStat(4);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 5, 60), 0);
    hero.setUserHasCharactorCount(1);
    // Member number 1 is the companion stored in slot 0, so the two numberings differ by one.
    CPartyMember& mate = *CBagActions::memberAt(hero, 1);
    mate.setBonusStat(1);
    CBonusStatDraft draft(mate);

    EXPECT_TRUE(CBonusStatDraft::spendPoint(mate, CBonusStatDraft::STAT_DEX));
    EXPECT_FALSE(CBonusStatDraft::spendPoint(mate, CBonusStatDraft::STAT_DEX));
    // The hero still has 4 points, so this refusal comes from the stat number and not from a lack
    // of points.
    EXPECT_FALSE(CBonusStatDraft::spendPoint(hero, 7)) << "no such stat";
    EXPECT_EQ(mate.getStatpoint().dexterity, 6);
    EXPECT_EQ(hero.getBonusStat(), 4) << "the hero's points are untouched";
    EXPECT_EQ(hero.getStatpoint(), (Statpoint{5, 5, 5, 5}));
}

}  // namespace
