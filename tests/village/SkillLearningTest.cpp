/*
 * Checks what spending a skill point in the village does to a party member: the answer levelUp
 * gives, the skill's level and text, the points left, and the statuses and maximum HP that follow.
 * A test fills a PassiveCatalogue with skills, effects and statuses, builds a hero with a known
 * number of points and hands both to CSkillLearning, which changes the hero in place. A skill has
 * to be added to the catalogue before it is looked up there. Other tests cover the text helpers
 * and the list of a class's skills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelBuilders.h"
#include "model/PartyRules.h"
#include "village/CSkillLearning.h"

namespace {

using Result = CSkillLearning::LevelUpResult;

// Statuses of a passive skill, one per level, each raising maximum HP by 10 % per level and
// lasting one application (as the packaged passives do).
struct PassiveCatalogue {
    CSkillList skills;
    CSkillHasEffectList effects;
    CStatusList statuses;

    // Builds the chain a passive needs: the skill, one effect per level joining skill and level to
    // a status, and that status. A status ID is skillID * 10 + level, so skill 106 at level 2
    // gives 1062. Keep maxLevel at 10 or below, since level 11 of skill 106 would be 1071, which
    // is also level 1 of skill 107.
    void addPassive(int skillID, Occupation job, int maxLevel, SkillRange range, SkillType type, float hpRatePerLevel) {
        skills.insertSkill(CSkill(skillID, job, maxLevel, "passive" + std::to_string(skillID), "", type, false, range, 0));
        for (int level = 1; level <= maxLevel; ++level) {
            const int statusID = skillID * 10 + level;
            CSkillHasEffect effect;
            effect.setSkillID(skillID);
            effect.setSkillLevel(level);
            effect.setStatusID(statusID);
            effects.insertSkillHasEffect(effect);
            CStatus status = model_test::makeStatus(statusID, 1);
            // The rate is the total for the level, not a step on top of the level before: 10 per
            // level gives 10, 20 and 30. A member should therefore hold one status per skill at a
            // time.
            status.setMhpIncreaseRate(hpRatePerLevel * static_cast<float>(level));
            statuses.insertStatus(status);
        }
    }
    void addActive(int skillID, Occupation job, int maxLevel) {
        skills.insertSkill(CSkill(skillID, job, maxLevel, "active" + std::to_string(skillID), "", SKILL_TYPE_ATTACK,
                                  false, SKILL_RANGE_SINGLE, 0));
    }
    CSkill skill(int id) const { return skills.getSkillByID(id); }
};

// Keeps the list's order and its duplicates, so comparing the result with an expected vector also
// catches a status left over from the level before.
std::vector<int> heldStatusIDs(const CPartyMember& member) {
    std::vector<int> ids;
    for (const CStatus& status : member.getStatusList()) {
        ids.push_back(status.getID());
    }
    return ids;
}

CUser fighter(int skillPoints) {
    CUser hero = model_test::makeHero(OCCUPATION_FIGHTER, 5, Statpoint{10, 10, 10, 10});  // MHP 150
    hero.setSkillPoint(skillPoints);
    return hero;
}

// From not learned to MASTER: each point raises the level, the passive's status of the level
// before is taken back and the new one applied at once, so the maximum HP moves with it.
TEST(SkillLearning, PassiveFromNothingToMasterReplacesItsStatusAtEachLevel) {
    PassiveCatalogue c;
    c.addPassive(106, OCCUPATION_FIGHTER, 3, SKILL_RANGE_SINGLE, SKILL_TYPE_PASSIVE_ALWAYS, 10.0f);
    CUser hero = fighter(5);
    const CSkill toughness = c.skill(106);
    ASSERT_EQ(CSkillLearning::levelText(hero, toughness), "LV  0");
    ASSERT_TRUE(CSkillLearning::canLevelUp(hero, toughness));

    struct Step {
        Result result;
        std::string levelText;
        int mhp;
        std::vector<int> statuses;
        int pointsLeft;
        bool canLevelUp;
    };
    // The steps build on one another through the same hero. With a base of 150, the rates 10, 20
    // and 30 give 165, 180 and 195, taken from the base and not from the previous maximum; 20 % on
    // top of 165 would give 198.
    const std::vector<Step> steps = {
        {Result::Learned, "LV  1", 165, {1061}, 4, true},
        {Result::Raised, "LV  2", 180, {1062}, 3, true},
        {Result::Raised, "MASTER", 195, {1063}, 2, false},
        {Result::AtMaximum, "MASTER", 195, {1063}, 2, false},  // a point left, but nothing to raise
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("level-up " + std::to_string(i + 1));
        const Step& want = steps[i];
        EXPECT_EQ(CSkillLearning::levelUp(hero, 0, toughness, c.effects, c.statuses), want.result);
        EXPECT_EQ(CSkillLearning::levelText(hero, toughness), want.levelText);
        EXPECT_EQ(hero.getMHP(), want.mhp);
        EXPECT_EQ(heldStatusIDs(hero), want.statuses);
        EXPECT_EQ(hero.getSkillPoint(), want.pointsLeft);
        EXPECT_EQ(CSkillLearning::canLevelUp(hero, toughness), want.canLevelUp);
    }
    EXPECT_EQ(hero.getSkillList().size(), 1u) << "learned once, raised in place";
    EXPECT_EQ(hero.getHP(), 150) << "a raised maximum does not heal";
}

// What the skill screen leaves must be what the hub rebuilds from the saved skills after a reload.
TEST(SkillLearning, PassiveLearnedInTheVillageAgreesWithTheHubAfterAReload) {
    PassiveCatalogue c;
    c.addPassive(106, OCCUPATION_FIGHTER, 5, SKILL_RANGE_SINGLE, SKILL_TYPE_PASSIVE_ALWAYS, 10.0f);
    c.addPassive(407, OCCUPATION_FIGHTER, 5, SKILL_RANGE_ALL, SKILL_TYPE_PASSIVE_ALWAYS, 4.0f);
    CUser hero = fighter(5);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 3, 80), 0);
    hero.setUserHasCharactorCount(1);
    // The five calls use up the five points and leave 106 at level 3 and 407 at level 2. Mixing
    // the two makes a later raise replace one skill's status while the other's is already held.
    for (int id : {106, 106, 407, 106, 407}) {
        ASSERT_NE(CSkillLearning::levelUp(hero, 0, c.skill(id), c.effects, c.statuses), Result::NoPoint);
    }

    // The reload: the same member without statuses, the hub granting and applying the passives.
    CUser reloaded = hero;
    // The copy keeps the learned skills, which the hub works from; the statuses are cleared from
    // both members so that nothing granted by levelUp is carried over.
    reloaded.clearStatusList();
    reloaded.getUserHasCharactor()[0].clearStatusList();
    insertPassiveStatus(reloaded, SKILL_TYPE_PASSIVE_ALWAYS, c.statuses, c.effects);
    // Granting comes before applying, because a status inserted after applyStatusies would not yet
    // count in the maximum HP.
    reloaded.applyStatusies();
    reloaded.getUserHasCharactor()[0].applyStatusies();

    EXPECT_EQ(hero.getMHP(), reloaded.getMHP());
    EXPECT_EQ(heldStatusIDs(hero), heldStatusIDs(reloaded));
    EXPECT_EQ(hero.getUserHasCharactor()[0].getMHP(), reloaded.getUserHasCharactor()[0].getMHP());
    EXPECT_EQ(heldStatusIDs(hero.getUserHasCharactor()[0]), std::vector<int>{4072});
}

// A party-wide passive reaches every living member at once; a fallen one gets nothing.
TEST(SkillLearning, PartyPassiveReachesEveryLivingMemberAtOnce) {
    PassiveCatalogue c;
    c.addPassive(407, OCCUPATION_MEDIC, 5, SKILL_RANGE_ALL, SKILL_TYPE_PASSIVE_ALWAYS, 10.0f);
    CUser hero = fighter(0);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 3, 80), 0);   // a living Medic, MHP 125
    hero.setUserHasCharactor(model_test::makeCompanion(2, 3, 0), 1);    // fallen
    hero.setUserHasCharactorCount(2);
    CCharactor& medic = hero.getUserHasCharactor()[0];
    medic.setSkillPoint(2);

    // Member index 0 is the hero and index 1 the companion in slot 0, so the Medic learns and pays
    // here while the hero has no point at all.
    ASSERT_EQ(CSkillLearning::levelUp(hero, 1, c.skill(407), c.effects, c.statuses), Result::Learned);
    ASSERT_EQ(CSkillLearning::levelUp(hero, 1, c.skill(407), c.effects, c.statuses), Result::Raised);

    EXPECT_EQ(heldStatusIDs(hero), std::vector<int>{4072});
    EXPECT_EQ(hero.getMHP(), 150 + 30);
    EXPECT_EQ(heldStatusIDs(medic), std::vector<int>{4072});
    EXPECT_EQ(medic.getMHP(), 125 + 25);
    EXPECT_TRUE(hero.getUserHasCharactor()[1].getStatusList().empty());
    EXPECT_EQ(hero.getSkillPoint(), 0) << "the hero's points are not spent by a companion";
    EXPECT_EQ(medic.getSkillPoint(), 0);
}

// Spending the last point: the skill keeps its level, and nothing more can be spent.
TEST(SkillLearning, SkillPointsRunOutAtZero) {
    PassiveCatalogue c;
    c.addActive(101, OCCUPATION_FIGHTER, 10);
    c.addActive(109, OCCUPATION_FIGHTER, 10);
    CUser hero = fighter(2);
    EXPECT_EQ(CSkillLearning::skillPointText(hero), "S.P  2");
    EXPECT_EQ(CSkillLearning::levelUp(hero, 0, c.skill(101), c.effects, c.statuses), Result::Learned);
    EXPECT_EQ(CSkillLearning::levelUp(hero, 0, c.skill(109), c.effects, c.statuses), Result::Learned);
    EXPECT_EQ(hero.getSkillPoint(), 0);
    EXPECT_EQ(CSkillLearning::skillPointText(hero), "S.P  0");
    // Skill 101 stands at level 1 of 10, so it is the missing point that refuses, not the maximum.
    EXPECT_FALSE(CSkillLearning::canLevelUp(hero, c.skill(101)));
    EXPECT_EQ(CSkillLearning::levelUp(hero, 0, c.skill(101), c.effects, c.statuses), Result::NoPoint);
    EXPECT_EQ(CSkillLearning::ownLevel(hero, 101), 1);
    EXPECT_EQ(hero.getSkillPoint(), 0) << "never below zero";
    EXPECT_TRUE(hero.getStatusList().empty()) << "active skills grant no status";
}

TEST(SkillLearning, RefusalsChangeNothing) {
    PassiveCatalogue c;
    c.addActive(101, OCCUPATION_FIGHTER, 10);
    c.addActive(201, OCCUPATION_ARCHER, 10);
    CUser hero = fighter(3);
    hero.setUserHasCharactor(model_test::makeCompanion(1, 3, 80), 0);
    hero.setUserHasCharactorCount(1);
    // Both members have points to spend, so a refusal below cannot come from a lack of them.
    hero.getUserHasCharactor()[0].setSkillPoint(3);

    struct Case {
        const char* what;
        int member;
        int skillID;
        Result result;
    };
    // Companion indexes are slot + 1: index 1 is the Medic in slot 0, index 2 the empty slot 1.
    // Looking up the unknown ID 999 still yields a skill object, and levelUp answers NotForClass
    // for it.
    const Case cases[] = {
        {"another class's skill", 0, 201, Result::NotForClass},
        {"a Fighter skill for the Medic", 1, 101, Result::NotForClass},
        {"no companion in slot 2", 2, 101, Result::NoMember},
        {"a negative index", -1, 101, Result::NoMember},
        {"an unknown skill", 0, 999, Result::NotForClass},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        const CUser before = hero;
        EXPECT_EQ(CSkillLearning::levelUp(hero, t.member, c.skill(t.skillID), c.effects, c.statuses), t.result);
        EXPECT_EQ(hero.getSkillPoint(), before.getSkillPoint());
        EXPECT_EQ(hero.getSkillList().size(), before.getSkillList().size());
        EXPECT_EQ(hero.getUserHasCharactor()[0].getSkillPoint(), 3);
    }
}

TEST(SkillLearning, LevelTexts) {
    struct Case {
        int learnedLevel;  // 0: not learned
        int maxLevel;
        const char* text;
    };
    // The number is right-aligned to two places, and MASTER depends on the skill's own maximum:
    // level 10 of 12 still reads LV 10, while level 1 of 1 is MASTER.
    const Case cases[] = {
        {0, 10, "LV  0"}, {1, 10, "LV  1"}, {9, 10, "LV  9"}, {10, 10, "MASTER"}, {10, 12, "LV 10"}, {1, 1, "MASTER"},
    };
    for (const Case& t : cases) {
        CUser hero = fighter(0);
        const CSkill skill(101, OCCUPATION_FIGHTER, t.maxLevel, "s", "", SKILL_TYPE_ATTACK, false, SKILL_RANGE_SINGLE,
                           0);
        // Level 0 puts nothing in the hero's list, so its text comes from the absence of the
        // skill. Otherwise a copy with the level set is inserted, and the skill passed to
        // levelText stays as it was.
        if (t.learnedLevel > 0) {
            CSkill own = skill;
            own.setLevel(t.learnedLevel);
            hero.getSkillList().insertSkill(own);
        }
        EXPECT_EQ(CSkillLearning::levelText(hero, skill), t.text) << t.learnedLevel << " of " << t.maxLevel;
    }
}

TEST(SkillLearning, DescriptionLinesOfSeventeenCharactersCutWords) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // The cut counts characters and drops none: the space after "with" opens the second line.
    // Exactly 17 characters leave no empty second line, 18 push the last one onto a line of its
    // own, and an empty text gives no lines.
    const Case cases[] = {
        {"", {}},
        {"Short.", {"Short."}},
        {"exactly 17 chars!", {"exactly 17 chars!"}},
        {"eighteen chars ok!", {"eighteen chars ok", "!"}},
        {"A heavy blow with the whole body behind it.",
         {"A heavy blow with", " the whole body b", "ehind it."}},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(CSkillLearning::descriptionLines(t.text), t.lines) << '"' << t.text << '"';
    }
}

TEST(SkillLearning, ClassSkillsInCatalogueOrder) {
    PassiveCatalogue c;
    c.addActive(301, OCCUPATION_MAGICIAN, 10);
    c.addActive(101, OCCUPATION_FIGHTER, 10);
    c.addActive(909, OCCUPATION_NONE, 8);
    // 106 goes in before 102, so an answer sorted by ID would fail. The skill entered under
    // OCCUPATION_NONE must not appear for the Fighter.
    c.addPassive(106, OCCUPATION_FIGHTER, 5, SKILL_RANGE_SINGLE, SKILL_TYPE_PASSIVE_ALWAYS, 10.0f);
    c.addActive(102, OCCUPATION_FIGHTER, 5);
    std::vector<int> ids;
    for (const CSkill& s : CSkillLearning::classSkills(c.skills, OCCUPATION_FIGHTER)) {
        ids.push_back(s.getID());
    }
    EXPECT_EQ(ids, (std::vector<int>{101, 106, 102}));
    EXPECT_TRUE(CSkillLearning::classSkills(c.skills, OCCUPATION_ARCHER).empty());
}

// Passives that act at other moments (combat start, each turn, a victory) grant nothing in the village.
TEST(SkillLearning, OtherPassivesGrantNothingWhenLearned) {
    PassiveCatalogue c;
    c.addPassive(205, OCCUPATION_FIGHTER, 5, SKILL_RANGE_SINGLE, SKILL_TYPE_PASSIVE_COMBAT_START, 10.0f);
    c.addPassive(107, OCCUPATION_FIGHTER, 5, SKILL_RANGE_SINGLE, SKILL_TYPE_PASSIVE_TURN, 10.0f);
    CUser hero = fighter(2);
    EXPECT_EQ(CSkillLearning::levelUp(hero, 0, c.skill(205), c.effects, c.statuses), Result::Learned);
    EXPECT_EQ(CSkillLearning::levelUp(hero, 0, c.skill(107), c.effects, c.statuses), Result::Learned);
    // Both skills have effects and statuses in the catalogue, so the empty list is due to their
    // type and not to missing data.
    EXPECT_TRUE(hero.getStatusList().empty());
    EXPECT_EQ(hero.getMHP(), 150);
}

}  // namespace
