/*
 * Checks how statuses act on heroes, companions and monsters, and how passive skills hand statuses
 * out. A status goes into a list, applyStatus ticks an entry by ID and applyStatusies ticks the
 * whole list; the expectations follow the remaining duration next to the stats, HP and MP.
 * One-time changes go on at a fresh application and come off when the entry leaves the list, while
 * HP and MP rates work again at later applications. The monster cases repeat this with their own
 * differences, and the passive cases run insertPassiveStatus over a small catalogue and compare
 * the resulting ID lists.
 */
#include <gtest/gtest.h>

#include "ModelBuilders.h"
#include "model/CMonster.h"
#include "model/CSkillHasEffectList.h"
#include "model/PartyRules.h"

using namespace model_test;

namespace {

// Cast from a plain number. The tests need it to differ from STATUS_TYPE_DEBUFF, because
// removeDebuf and the boss shortening must both pass it by.
constexpr StatusType kBuff = static_cast<StatusType>(1);

TEST(MemberStatus, StatChangesLastForTheDurationAndComeBackAfter) {
    // With a single status held, both ways of applying must give the same course, so the whole
    // sequence runs once through each.
    for (bool oneByOne : {true, false}) {
        CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5});
        CStatus might = makeStatus(8, 3);
        might.setIncreaseStr(5);
        might.setDecreaseDex(1);
        hero.insertStatus(might);
        // A duration of 3 gives three applications that leave 2, 1 and 0, and the entry is still
        // in the list at 0. The stats stay at +5 and -1 throughout; a change added again at each
        // tick would already show +10 strength on the second pass.
        for (int expectedLeft : {2, 1, 0}) {
            oneByOne ? hero.applyStatus(8) : hero.applyStatusies();
            ASSERT_EQ(hero.getStatusList().size(), 1u);
            EXPECT_EQ(hero.getStatusList()[0].getDuringHour(), expectedLeft);
            EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{5, 0, -1, 0}));
        }
        // The fourth application finds 0 left, and that is what removes the entry and takes the
        // stat changes back.
        oneByOne ? hero.applyStatus(8) : hero.applyStatusies();
        EXPECT_TRUE(hero.getStatusList().empty());
        EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{}));
    }
}

TEST(MemberStatus, HPAndMPChangePerApplication) {
    struct Case {
        const char* what;
        int id;
        float increaseHp;
        float decreaseHp;
        int hp;
        int mhp;
        int expectedHP;
    };
    // ID 100 takes its rates from the current HP, other IDs from the maximum. In the first row 55
    // - 5.5 = 49.5 becomes 49, so the fraction is cut from the result and not from the loss. In
    // the third row the gain makes 55 and the loss of 5.5 again ends at 49. In the last row 0.5%
    // of 301 is 1.505, which lifts 10 to 11.
    const Case cases[] = {
        {"id 100 on current HP", 100, 0, 10, 55, 200, 49},
        {"other id on maximum HP", 7, 0, 10, 55, 200, 35},
        {"id 100 loss uses the HP after the gain", 100, 10, 10, 50, 200, 49},
        {"other id gain then loss", 7, 10, 10, 50, 200, 50},
        {"gain stops at the maximum", 7, 30, 0, 190, 200, 200},
        {"loss stops at 0", 7, 0, 50, 30, 200, 0},
        {"fractions truncate", 7, 0.5f, 0, 10, 301, 11},
    };
    for (const Case& c : cases) {
        CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
        hero.setMHP(c.mhp);
        hero.setHP(c.hp);
        CStatus s = makeStatus(c.id, 2);
        s.setIncreaseHpRate(c.increaseHp);
        s.setDecreaseHpRate(c.decreaseHp);
        hero.insertStatus(s);
        hero.applyStatus(c.id);
        EXPECT_EQ(hero.getHP(), c.expectedHP) << c.what;
    }
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{}, 100, 80);  // MMP 80
    hero.setMP(10);
    CStatus drain = makeStatus(9, 2);
    drain.setIncreaseMpRate(5);    // +4
    drain.setDecreaseMpRate(25);   // -20
    hero.insertStatus(drain);
    // The rates work on the maximum of 80: 10 + 4 - 20 would be -6 and is held at 0.
    hero.applyStatus(9);
    EXPECT_EQ(hero.getMP(), 0);
    hero.setMP(79);
    drain.setDecreaseMpRate(0);
    // Overwrites the held entry through the list's reference. This also puts back the full
    // duration of 2, which does no harm here because the status carries no one-time effects.
    hero.getStatusList()[0] = drain;
    // 79 + 4 would be 83 and stops at the maximum of 80.
    hero.applyStatus(9);
    EXPECT_EQ(hero.getMP(), 80);
}

TEST(MemberStatus, OneTimeEffectsComeFromTheDefaultAbilitiesAndGoBackExactly) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 5, Statpoint{10, 8, 4, 3}, 100, 50);  // D = 35 / 16 / 13
    const int mhp = hero.getMHP();  // 140
    const int mmp = hero.getMMP();  // 68
    // Option abilities are set beforehand to show that the rates ignore them: 10% of 35 + 8 would
    // give +4 attack instead of +3. The three values are attack, defence and magic attack, in that
    // order.
    hero.setOptionAbillity(AbillityPoints{8, 2, 0});
    CStatus rage = makeStatus(20, 2);
    rage.setAtkIncreaseRate(10);    // +3 (3.5)
    rage.setMatkIncreaseRate(50);   // +6 (6.5)
    rage.setDefDecreaseRate(50);    // -8
    rage.setAtkDecreaseRate(3);     // -1 (1.05)
    rage.setMhpIncreaseRate(10);    // +14
    rage.setMmpIncreaseRate(15);    // +10 (10.2)
    hero.insertStatus(rage);
    hero.applyStatus(20);
    // Refers to the entry inside the list, so it must not be read once the third application below
    // has erased that entry.
    const CStatus& held = hero.getStatusList()[0];
    EXPECT_TRUE(held.IsUsed());
    // The entry remembers the truncated amounts it really changed. Taking back these stored
    // numbers, instead of working the rates out again, is what lets the abilities return exactly.
    EXPECT_EQ(held.getAppliedAtkUp(), 3);
    EXPECT_EQ(held.getAppliedMatkUp(), 6);
    EXPECT_EQ(held.getAppliedDefDown(), 8);
    EXPECT_EQ(held.getAppliedAtkDown(), 1);
    EXPECT_EQ(hero.getMHP(), mhp + 14);
    EXPECT_EQ(hero.getMMP(), mmp + 10);
    // From {8, 2, 0}: attack 8 + 3 - 1 = 10, defence 2 - 8 = -6, magic attack 0 + 6 = 6.
    EXPECT_EQ(hero.getOptionAbillity(), (AbillityPoints{10, -6, 6}));
    hero.applyStatus(20);  // second application: nothing more
    EXPECT_EQ(hero.getOptionAbillity(), (AbillityPoints{10, -6, 6}));
    EXPECT_EQ(hero.getMHP(), mhp + 14);
    hero.applyStatus(20);  // run out
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getOptionAbillity(), (AbillityPoints{8, 2, 0}));
    EXPECT_EQ(hero.getMHP(), mhp);
    EXPECT_EQ(hero.getMMP(), mmp);
    // The maximum has just dropped by 14, so HP has to be within the lower limit again.
    EXPECT_LE(hero.getHP(), hero.getMHP());
}

TEST(MemberStatus, AStatusThatNeverStartedFreshTakesNothingBack) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{5, 5, 5, 5});
    CStatus weak = makeStatus(30, 3);
    weak.setDecreaseStr(2);
    // Fresh means that the remaining duration still equals the maximum, here 3.
    weak.setDuringHour(1);  // not fresh: its one-time effects never apply
    hero.insertStatus(weak);
    hero.applyStatus(30);
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{}));
    // The first application went from 1 to 0 and this one removes the entry. If removal took
    // changes back without checking that they had gone on, strength would end at +2.
    hero.applyStatus(30);
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{}));
}

TEST(MemberStatus, InsertRefreshesAHeldStatusInsteadOfCopying) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
    CStatus guard = makeStatus(1000, 3);
    guard.setIncreaseVit(4);
    hero.insertStatus(guard);
    hero.applyStatus(1000);
    hero.applyStatus(1000);
    ASSERT_EQ(hero.getStatusList()[0].getDuringHour(), 1);
    // Inserting through the member looks for the same ID first and resets its remaining duration
    // from 1 to 3, keeping the mark that its effects are already on.
    hero.insertStatus(guard);
    ASSERT_EQ(hero.getStatusList().size(), 1u);
    EXPECT_EQ(hero.getStatusList()[0].getDuringHour(), 3);
    hero.applyStatus(1000);  // fresh again but already used: applied once only
    EXPECT_EQ(hero.getOptionStatpoint().vitality, 4);
    // Three more applications go from 2 to 1, to 0 and to removal. The single +4 is taken back
    // once, so a second grant after the refresh would leave vitality at 4 here.
    for (int i = 0; i < 3; ++i) {
        hero.applyStatus(1000);
    }
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getOptionStatpoint().vitality, 0);
}

TEST(MemberStatus, ApplyStatusiesClampsOnceAndRemovesTheEntriesThatRanOut) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{}, 100, 50);
    CStatus vigour = makeStatus(3, 1);
    vigour.setMhpIncreaseRate(50);
    hero.insertStatus(vigour);
    hero.applyStatusies();  // MHP 150, 0 applications left
    // Fills HP to the raised maximum, so that the coming drop to 100 has something to cut.
    hero.setHP(150);
    CStatus regen = makeStatus(4, 5);
    regen.setIncreaseHpRate(10);
    // Goes straight into the list, which appends without looking for a held copy.
    hero.getStatusList().insertStatus(regen);
    hero.applyStatusies();  // vigour runs out (MHP 100), regen heals past it: one clamp to 100
    // Were HP clamped before vigour's bonus came off, it could stay above the final maximum of
    // 100.
    EXPECT_EQ(hero.getMHP(), 100);
    EXPECT_EQ(hero.getHP(), 100);
    ASSERT_EQ(hero.getStatusList().size(), 1u);
    EXPECT_EQ(hero.getStatusList()[0].getID(), 4);
}

TEST(MemberStatus, DuplicateCopiesEachRunTheirOwnCourse) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
    CStatus aura = makeStatus(7, 2);
    aura.setIncreaseStr(3);
    hero.getStatusList().insertStatus(aura);  // passive grants append copies
    hero.applyStatusies();
    // The first copy now has 1 left and is used, while this second one is fresh with 2 left.
    hero.getStatusList().insertStatus(aura);
    hero.insertStatus(aura);  // refreshes the first copy only
    // The first copy goes from 2 to 1 without granting again, and the second applies its own +3,
    // which makes 6 in all. The used mark therefore belongs to the copy and not to the ID.
    hero.applyStatusies();
    EXPECT_EQ(hero.getOptionStatpoint().strength, 6);
    ASSERT_EQ(hero.getStatusList().size(), 2u);
    EXPECT_EQ(hero.getStatusList()[0].getDuringHour(), 1);
    EXPECT_EQ(hero.getStatusList()[1].getDuringHour(), 1);
    hero.applyStatusies();
    hero.applyStatusies();
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getOptionStatpoint().strength, 0);

    // The later copy running out first leaves the earlier one in place.
    hero.getStatusList().insertStatus(aura);
    CStatus shortCopy = aura;
    // With 0 of 2 left the copy is not fresh, so its first application removes it and it has no
    // strength to take back. The 3 points expected below come from the earlier copy alone.
    shortCopy.setDuringHour(0);
    hero.getStatusList().insertStatus(shortCopy);
    hero.applyStatusies();
    ASSERT_EQ(hero.getStatusList().size(), 1u);
    EXPECT_EQ(hero.getStatusList()[0].getDuringHour(), 1);
    EXPECT_EQ(hero.getOptionStatpoint().strength, 3);
}

TEST(MemberStatus, RemoveDebufKeepsBuffsAndRestoresStats) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 5, Statpoint{10, 8, 4, 3});
    CStatus buff = makeStatus(1, 5, kBuff);
    buff.setIncreaseInt(2);
    // Neither buff nor debuff: it shows that removeDebuf picks out the debuff type instead of
    // keeping just the buffs.
    CStatus neutral = makeStatus(2, 5, static_cast<StatusType>(0));
    CStatus poison = makeStatus(3, 5, STATUS_TYPE_DEBUFF);
    poison.setDecreaseStr(3);
    poison.setDefDecreaseRate(50);
    CStatus slow = makeStatus(4, 5, STATUS_TYPE_DEBUFF);
    slow.setDecreaseDex(2);
    // Debuffs and keepers alternate, so an erase that skips the neighbour of a removed entry, or
    // disturbs the order, would be noticed.
    for (const CStatus* s : {&buff, &poison, &neutral, &slow}) {
        hero.insertStatus(*s);
    }
    // Applied once so that the debuffs have changes to give back; poison's 50% takes 8 from the
    // default defence of 16.
    hero.applyStatusies();
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{-3, 0, -2, 2}));
    EXPECT_EQ(hero.getOptionAbillity().def, -8.0f);
    hero.removeDebuf();
    ASSERT_EQ(hero.getStatusList().size(), 2u);
    EXPECT_EQ(hero.getStatusList()[0].getID(), 1);
    EXPECT_EQ(hero.getStatusList()[1].getID(), 2);
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{0, 0, 0, 2}));
    EXPECT_EQ(hero.getOptionAbillity().def, 0.0f);
}

TEST(MemberStatus, ClearingTheListTakesEverythingBack) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 5, Statpoint{10, 8, 4, 3});
    const int mhp = hero.getMHP();
    CStatus big = makeStatus(5, 4);
    big.setMhpIncreaseRate(20);
    big.setIncreaseStr(2);
    hero.insertStatus(big);
    hero.applyStatus(5);
    // HP is filled to the raised maximum, so clearing must also pull it down with the maximum.
    hero.setHP(hero.getMHP());
    hero.clearStatusList();
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getMHP(), mhp);
    EXPECT_EQ(hero.getHP(), mhp);
    EXPECT_EQ(hero.getOptionStatpoint(), (Statpoint{}));
}

TEST(MemberStatus, ACureTakesTheStatusBack) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
    CStatus bleed = makeStatus(CStatus::kCurrentHpStatusID, 5, STATUS_TYPE_DEBUFF);
    bleed.setDecreaseVit(2);
    bleed.setDecreaseHpRate(10);
    hero.insertStatus(makeStatus(4, 3));
    hero.insertStatus(bleed);
    // The cure comes while the bleed still has 4 applications left, so its vitality loss has to be
    // undone by the removal itself and not by running out.
    hero.applyStatusies();
    EXPECT_EQ(hero.getOptionStatpoint().vitality, -2);
    hero.removeStatus(CStatus::kCurrentHpStatusID);
    hero.removeStatus(77);  // not held: nothing
    EXPECT_EQ(hero.getOptionStatpoint().vitality, 0);
    ASSERT_EQ(hero.getStatusList().size(), 1u);
    EXPECT_EQ(hero.getStatusList()[0].getID(), 4);
}

TEST(MemberStatus, NotHeldAndEscapeRate) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
    const int hp = hero.getHP();
    hero.applyStatus(55);
    EXPECT_EQ(hero.getHP(), hp);
    // Without statuses the rate is 0. It is summed over the held entries when asked for, so the
    // two below count without having been applied: 5 + 10 = 15.
    EXPECT_EQ(hero.getIncreaseEscapeRate(), 0.0f);
    CStatus a = makeStatus(1, 3);
    a.setEscapeRateIncreaseRate(5);
    CStatus b = makeStatus(2, 3);
    b.setEscapeRateIncreaseRate(10);
    hero.insertStatus(a);
    hero.insertStatus(b);
    EXPECT_EQ(hero.getIncreaseEscapeRate(), 15.0f);
}

TEST(StatusScaling, IncreaseEffectRateScalesEffectsButNotDuration) {
    CStatus trap = makeStatus(60, 4, STATUS_TYPE_DEBUFF);
    trap.setIncreaseStr(3);
    // A negative amount tells truncation from rounding down: -3 * 1.5 = -4.5 becomes -4, where a
    // floor would give -5.
    trap.setDecreaseVit(-3);
    trap.setDecreaseHpRate(10.0f);
    trap.setEscapeRateIncreaseRate(2.0f);
    trap.setMdefDecreaseRate(4.0f);
    trap.setEffectImageCount(6);
    trap.increaseEffectRate(1.5f);
    EXPECT_EQ(trap.getIncreaseStr(), 4);   // int(4.5)
    EXPECT_EQ(trap.getDecreaseVit(), -4);  // toward zero
    EXPECT_FLOAT_EQ(trap.getDecreaseHpRate(), 15.0f);
    EXPECT_FLOAT_EQ(trap.getEscapeRateIncreaseRate(), 3.0f);
    EXPECT_FLOAT_EQ(trap.getMdefDecreaseRate(), 6.0f);
    // Duration, image count and type describe the status and not its strength, so the factor must
    // leave them alone.
    EXPECT_EQ(trap.getMaxDuringHour(), 4);
    EXPECT_EQ(trap.getDuringHour(), 4);
    EXPECT_EQ(trap.getEffectImageCount(), 6);
    EXPECT_EQ(trap.getType(), STATUS_TYPE_DEBUFF);
}

// Strength 6, dexterity 6 and HP 40 are the starting values that the expected numbers below are
// worked from.
CMonster monster(MonsterType type) {
    CMonster m(1, "ogre", 3, 10, 40, Statpoint{6, 6, 6, 6}, 5, CSkillList());
    m.setType(type);
    return m;
}

TEST(MonsterStatus, BossDebuffsRunHalfAsLong) {
    struct Case {
        MonsterType type;
        StatusType statusType;
        int duration;
        bool oneByOne;
        int left;
    };
    // A boss halves a fresh debuff in whole numbers and then ticks it: 4 / 2 - 1 = 1, and 5 / 2 -
    // 1 = 1 as well. A duration of 1 becomes 0 - 1 = -1.
    const Case cases[] = {
        {MONSTER_TYPE_BOSS, STATUS_TYPE_DEBUFF, 4, true, 1},
        {MONSTER_TYPE_BOSS, STATUS_TYPE_DEBUFF, 5, true, 1},
        {MONSTER_TYPE_BOSS, STATUS_TYPE_DEBUFF, 1, true, -1},
        {MONSTER_TYPE_NORMAL, STATUS_TYPE_DEBUFF, 4, true, 3},
        {MONSTER_TYPE_BOSS, kBuff, 4, true, 3},
        {MONSTER_TYPE_BOSS, STATUS_TYPE_DEBUFF, 4, false, 3},  // the list tick has no shortening
    };
    for (const Case& c : cases) {
        CMonster m = monster(c.type);
        m.insetStatus(makeStatus(9, c.duration, c.statusType));
        c.oneByOne ? m.applyStatus(9) : m.applyStatusies();
        // The entry left at -1 is still held: an entry is checked for having run out before the
        // tick, so it leaves at a later application.
        ASSERT_EQ(m.getStatusList().size(), 1u);
        EXPECT_EQ(m.getStatusList()[0].getDuringHour(), c.left) << c.duration << " " << c.type << " " << c.oneByOne;
    }
}

TEST(MonsterStatus, StatsChangeOnTheMonsterItselfAndHPHasNoUpperClamp) {
    CMonster m = monster(MONSTER_TYPE_NORMAL);
    CStatus curse = makeStatus(11, 2, STATUS_TYPE_DEBUFF);
    curse.setDecreaseStr(4);
    curse.setIncreaseHpRate(25);  // +10 on MHP 40
    m.insetStatus(curse);
    m.insetStatus(curse);  // no refresh for monsters: a second copy
    ASSERT_EQ(m.getStatusList().size(), 2u);
    // Reaches just the first of the two copies, giving strength 6 - 4 = 2 and HP 40 + 10 = 50,
    // past the maximum of 40.
    m.applyStatus(11);
    EXPECT_EQ(m.getStatpoint().strength, 2);
    EXPECT_EQ(m.getHP(), 50);
    m.applyStatusies();  // first copy ticks, second applies fresh
    // Strength may go below zero. A floor at 0 would break the way back, since returning 4 twice
    // would then end at 8 instead of 6.
    EXPECT_EQ(m.getStatpoint().strength, -2);
    // Both copies heal at this application, 10 each, while the strength loss comes from the second
    // copy alone.
    EXPECT_EQ(m.getHP(), 70);
    // The first copy is removed here and the second, which started one application later, at the
    // next call.
    m.applyStatusies();
    m.applyStatusies();  // both run out
    EXPECT_TRUE(m.getStatusList().empty());
    EXPECT_EQ(m.getStatpoint().strength, 6);

    CStatus poison = makeStatus(100, 3, STATUS_TYPE_DEBUFF);
    poison.setDecreaseHpRate(60);
    m.setHP(10);
    m.insetStatus(poison);
    m.applyStatus(100);
    // 60% of the current 10 is 6; taken from the maximum of 40 it would be 24 and leave nothing.
    EXPECT_EQ(m.getHP(), 4);  // id 100 on current HP
    // Raises the rate on the held entry so that the loss of 40 exceeds the 4 HP left; the lower
    // limit of 0 does hold for monsters.
    m.getStatusList()[0].setDecreaseHpRate(1000);
    m.applyStatus(100);
    EXPECT_EQ(m.getHP(), 0);
    m.removeStatus(100);
    EXPECT_TRUE(m.getStatusList().empty());

    CStatus weak = makeStatus(12, 3, STATUS_TYPE_DEBUFF);
    weak.setDecreaseDex(3);
    m.insetStatus(weak);
    m.applyStatus(12);
    EXPECT_EQ(m.getStatpoint().dexterity, 3);
    m.removeStatus(12);  // removal takes the change back
    EXPECT_EQ(m.getStatpoint().dexterity, 6);
}

TEST(MonsterStatus, AStatusThatNeverStartedFreshLeavesTheStatsAlone) {
    // Also on a boss: the shortening happens on the fresh application only.
    for (MonsterType type : {MONSTER_TYPE_NORMAL, MONSTER_TYPE_BOSS}) {
        CMonster m = monster(type);
        const Statpoint before = m.getStatpoint();
        CStatus weak = makeStatus(13, 3, STATUS_TYPE_DEBUFF);
        weak.setDecreaseStr(2);
        weak.setDuringHour(2);  // not fresh: the stat change never goes on
        m.insetStatus(weak);
        m.applyStatus(13);
        EXPECT_EQ(m.getStatpoint(), before) << type;
        // A boss that halved here too would show 2 / 2 - 1 = 0 instead of 1.
        EXPECT_EQ(m.getStatusList()[0].getDuringHour(), 1) << type;
        m.applyStatusies();
        m.applyStatusies();  // runs out: nothing to take back
        EXPECT_TRUE(m.getStatusList().empty()) << type;
        EXPECT_EQ(m.getStatpoint(), before) << type;
    }
}

TEST(MonsterSkills, InsertRemoveReplace) {
    CMonster m = monster(MONSTER_TYPE_NORMAL);
    m.insetSkill(makeSkill(1, SKILL_TYPE_ATTACK));
    m.insetSkill(makeSkill(2, SKILL_TYPE_ATTACK));
    m.insetSkill(makeSkill(1, SKILL_TYPE_SUPPORT));
    // Two entries have ID 1, because inserting does not replace. Removing takes the first of them,
    // so the later support skill stays behind the skill with ID 2.
    m.removeSkill(1);
    ASSERT_EQ(m.getSkillList().size(), 2u);
    EXPECT_EQ(m.getSkillList()[0].getID(), 2);
    EXPECT_EQ(m.getSkillList()[1].getType(), SKILL_TYPE_SUPPORT);
    m.setSkillList(CSkillList());
    EXPECT_TRUE(m.getSkillList().empty());
}

// Catalogue for the passive grants: skill 50 grants status 500 at level 1 and 501 at level 2.
struct PassiveWorld {
    CStatusList statuses;
    CSkillHasEffectList effects;
    PassiveWorld() {
        statuses.insertStatus(makeStatus(500, 3));
        statuses.insertStatus(makeStatus(501, 3));
        statuses.insertStatus(makeStatus(502, 3));
        // The second and third arguments are the skill ID and level that a row is looked up by,
        // and the last one is the status it grants.
        effects.insertSkillHasEffect(CSkillHasEffect(0, 50, 1, 0, "", 0, 0, 0, 0, 0, 0, 500));
        effects.insertSkillHasEffect(CSkillHasEffect(1, 50, 2, 0, "", 0, 0, 0, 0, 0, 0, 501));
        effects.insertSkillHasEffect(CSkillHasEffect(2, 51, 1, 0, "", 0, 0, 0, 0, 0, 0, 502));
        effects.insertSkillHasEffect(CSkillHasEffect(3, 52, 1, 0, "", 0, 0, 0, 0, 0, 0, 999));  // unknown status
    }
};

// Keeps list order and duplicates, so a comparison shows who got what, in which order and how
// often.
std::vector<int> idsOf(const CStatusList& list) {
    std::vector<int> ids;
    for (const CStatus& s : list) {
        ids.push_back(s.getID());
    }
    return ids;
}

// Builds a hero with an all-party skill that is always on (level 2, status 501) and a per-turn
// skill for himself (502). Each companion gets skill 51 as an always-on skill of its own. One
// companion is made per HP value, in slot order, and a value of 0 makes it a downed one.
CUser partyWithSkills(int heroHP, std::vector<int> companionHPs) {
    CUser hero = makeHero(OCCUPATION_FIGHTER, 1, Statpoint{});
    hero.setHP(heroHP);
    CSkillList heroSkills;
    CSkill all = makeSkill(50, SKILL_TYPE_PASSIVE_ALWAYS, "Aura", SKILL_RANGE_ALL);
    all.setLevel(2);
    heroSkills.insertSkill(all);
    heroSkills.insertSkill(makeSkill(51, SKILL_TYPE_PASSIVE_TURN, "Focus"));
    hero.getSkillList() = heroSkills;
    for (std::size_t i = 0; i < companionHPs.size(); ++i) {
        CCharactor mate = makeCompanion(static_cast<int>(i) + 1, 1, companionHPs[i]);
        mate.getSkillList().insertSkill(makeSkill(51, SKILL_TYPE_PASSIVE_ALWAYS, "Self"));
        hero.setUserHasCharactor(mate, static_cast<int>(i));
    }
    hero.setUserHasCharactorCount(static_cast<int>(companionHPs.size()));
    return hero;
}

TEST(PassiveGrants, ReachTheRightMembers) {
    const PassiveWorld world;
    CUser party = partyWithSkills(10, {5, 0});
    insertPassiveStatus(party, SKILL_TYPE_PASSIVE_ALWAYS, world.statuses, world.effects);
    EXPECT_EQ(idsOf(party.getStatusList()), (std::vector<int>{501}));  // level 2 row
    // The hero's grant arrives before the companion's own.
    EXPECT_EQ(idsOf(party.getUserHasCharactor()[0].getStatusList()), (std::vector<int>{501, 502}));
    // A companion at HP 0 gets nothing from the hero's all-party skill but still its own.
    EXPECT_EQ(idsOf(party.getUserHasCharactor()[1].getStatusList()), (std::vector<int>{502}));

    insertPassiveStatus(party, SKILL_TYPE_PASSIVE_ALWAYS, world.statuses, world.effects);
    // Grants do not refresh a held status as the member's insertStatus does, so calling this twice
    // leaves two copies.
    EXPECT_EQ(idsOf(party.getStatusList()), (std::vector<int>{501, 501}));  // plain appends
}

TEST(PassiveGrants, ASkillWithoutAKnownStatusGrantsTheBlankStatusWhichChangesNothing) {
    const PassiveWorld world;
    struct Case {
        const char* what;
        int skillID;
        int level;
    };
    const Case cases[] = {
        {"row names an unknown status", 52, 1},
        {"no row for the skill's level", 51, 3},
    };
    for (const Case& c : cases) {
        CUser party = partyWithSkills(10, {5});
        CCharactor& mate = party.getUserHasCharactor()[0];
        // The usual skill would add 502 and blur the result, so the broken skill has to be the
        // companion's only one.
        mate.getSkillList().clear();
        CSkill broken = makeSkill(c.skillID, SKILL_TYPE_PASSIVE_ALWAYS, "Broken");
        broken.setLevel(c.level);
        mate.getSkillList().insertSkill(broken);
        // Known HP and MP values, so that a change made by the blank status would show.
        mate.setHP(40);
        mate.setMP(20);
        const int mhp = mate.getMHP();
        const AbillityPoints abilities = mate.getAbillity();

        insertPassiveStatus(party, SKILL_TYPE_PASSIVE_ALWAYS, world.statuses, world.effects);
        // 501 comes from the living hero. -1 is the ID of the blank status that a failed lookup
        // yields, and it is appended like a real one.
        ASSERT_EQ(idsOf(mate.getStatusList()), (std::vector<int>{501, -1})) << c.what;

        mate.applyStatusies();  // the blank status has no duration: its first application removes it
        EXPECT_EQ(idsOf(mate.getStatusList()), (std::vector<int>{501})) << c.what;
        EXPECT_EQ(mate.getHP(), 40) << c.what;
        EXPECT_EQ(mate.getMP(), 20) << c.what;
        EXPECT_EQ(mate.getMHP(), mhp) << c.what;
        EXPECT_EQ(mate.getAbillity(), abilities) << c.what;
    }
}

TEST(PassiveGrants, ADownedHeroGrantsNothing) {
    const PassiveWorld world;
    CUser party = partyWithSkills(0, {5});
    insertPassiveStatus(party, SKILL_TYPE_PASSIVE_ALWAYS, world.statuses, world.effects);
    // Unlike a downed companion, which still gets its own skill's status, a downed hero gets
    // nothing even from his own skills.
    EXPECT_TRUE(party.getStatusList().empty());
    EXPECT_EQ(idsOf(party.getUserHasCharactor()[0].getStatusList()), (std::vector<int>{502}));
}

TEST(PassiveGrants, CompanionAllPartySkillsReachTheLiving) {
    const PassiveWorld world;
    for (int heroHP : {10, 0}) {
        CUser party = partyWithSkills(heroHP, {5, 0, 7});
        // The hero's skills are cleared so that the grants can come from the companion alone.
        party.getSkillList().clear();
        party.getUserHasCharactor()[1].getSkillList().clear();
        // The owner in slot 1 has HP 0, yet its skill still works for the others. At the builder's
        // level of 1 it grants 500.
        party.getUserHasCharactor()[1].getSkillList().insertSkill(
            makeSkill(50, SKILL_TYPE_PASSIVE_KILL, "Cheer", SKILL_RANGE_ALL));
        insertPassiveStatus(party, SKILL_TYPE_PASSIVE_KILL, world.statuses, world.effects);
        EXPECT_EQ(idsOf(party.getStatusList()), heroHP > 0 ? std::vector<int>{500} : std::vector<int>{});
        // The companions' own skill 51 is of the always-on type and stays out when the kill type
        // is asked for.
        EXPECT_EQ(idsOf(party.getUserHasCharactor()[0].getStatusList()), (std::vector<int>{500}));
        EXPECT_TRUE(party.getUserHasCharactor()[1].getStatusList().empty());  // the down owner itself
        EXPECT_EQ(idsOf(party.getUserHasCharactor()[2].getStatusList()), (std::vector<int>{500}));
    }
}

TEST(PassiveGrants, OnlyTheAskedType) {
    const PassiveWorld world;
    CUser party = partyWithSkills(10, {5});
    insertPassiveStatus(party, SKILL_TYPE_PASSIVE_TURN, world.statuses, world.effects);
    // The hero's per-turn skill covers himself alone, and his all-party skill is of another type,
    // so 501 is absent.
    EXPECT_EQ(idsOf(party.getStatusList()), (std::vector<int>{502}));
    EXPECT_TRUE(party.getUserHasCharactor()[0].getStatusList().empty());
    // Nobody has a skill of this type, so the call leaves the list as it was.
    insertPassiveStatus(party, SKILL_TYPE_PASSIVE_COMBAT_START, world.statuses, world.effects);
    EXPECT_EQ(party.getStatusList().size(), 1u);
}

}  // namespace
