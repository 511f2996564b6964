/*
 * Plays whole fights through CCombatDriver::fight() with scripted choosers and checks the outcome,
 * the turn count, the victory report and the log. One test uses the shipped data files, the others
 * small hand-made parties and monsters. Each test fixes the clock before the fight, because combat
 * start reseeds the random numbers from it; without that the results would change from run to run.
 * The driver works on the hero it is given, so a test can read the hero's state after the fight.
 */
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "combat/CCombatDriver.h"
#include "core/Random.h"
#include "data/CDatabaseLoader.h"

namespace {

using namespace combat_test;
using Outcome = CCombat::Outcome;

// Matches part of a line, so a test can look for "victory after" without knowing the number of
// turns that follows.
bool logHas(const CCombatDriver::Result& result, const std::string& text) {
    for (const std::string& line : result.log) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The shipped game data, loaded once.
const CGameDatabase* shippedDatabase() {
    // Both objects are function statics: the loader runs on the first call only, and a failed load
    // is remembered, so later calls return nullptr without trying again.
    static CGameDatabase db;
    static const bool ok = [] {
        CDatabaseLoader loader(db, CDatabaseLoader::directorySource(std::string(MURKVALE_SOURCE_DIR) + "/assets"));
        return static_cast<bool>(loader.loadDatabase());
    }();
    return ok ? &db : nullptr;
}

// A member's class skills from the catalogue, as the skill screen would teach them.
void learnClassSkills(CPartyMember& member, const CSkillList& catalogue) {
    CSkillList learned;
    for (const CSkill& skill : catalogue) {
        // Passive skills are left out because a chooser could never pick them in combat; only the
        // job is compared, not the level a skill may ask for.
        if (skill.getJob() == member.getJob() && skill.isActive()) {
            learned.insertSkill(skill);
        }
    }
    member.setSkillList(learned);
}

// A party built from the tavern's first companions (the hero takes the first one's numbers),
// against a first-dungeon encounter drawn as the game draws it.
TEST(FightDriver, WinsAFirstDungeonEncounterWithTheShippedData) {
    const CGameDatabase* db = shippedDatabase();
    ASSERT_NE(db, nullptr) << "the shipped data files must load";
    ASSERT_GE(db->charactorList.size(), 3u);
    FixedClock clock;
    const CCharactor& first = db->charactorList[0];
    // Current HP and MP start at 0 and are filled afterwards, because the maxima also depend on
    // the stats and are known only once the hero exists.
    CUser hero(1, "Hero", first.getJob(), 0, 0, 0, first.getLevel(), first.getDefaultMHP(), 0,
               first.getDefaultMMP(), 0, first.getStatpoint(), true);
    hero.setHP(hero.getMHP());
    hero.setMP(hero.getMMP());
    learnClassSkills(hero, db->skillList);
    // Entry 0 already gave the hero its numbers, so the companions are entries 1 and 2; this is
    // why at least three entries are required above.
    for (std::size_t k = 1; k <= 2; ++k) {
        CCharactor companion = db->charactorList[k];
        learnClassSkills(companion, db->skillList);
        hire(hero, companion);
    }
    const CMonsterList encounter = CMonsterList::getRandumMonsterList(
        db->monsterList, db->dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(1), 3);
    ASSERT_EQ(encounter.size(), 3u);

    const CombatCatalogues catalogues{&db->skillList, &db->skillHasEffectList, &db->statusList, &db->itemList};
    const CCombatDriver::Result result =
        CCombatDriver::fight(encounter, hero, catalogues, CCombatDriver::firstAffordableSkill());
    ASSERT_EQ(result.outcome, Outcome::Victory) << result.log.back();
    EXPECT_EQ(result.victory.monstersAtStart, 3);
    // The monsters are drawn at random, so the expected totals are taken from the encounter itself
    // instead of being written as constants.
    EXPECT_EQ(result.victory.totalExp, encounter.getTotalExp());
    EXPECT_EQ(result.victory.totalGold, encounter.getTotalMoney());
    EXPECT_EQ(result.victory.turns, result.turns);
    EXPECT_GE(result.turns, 2) << "three monsters do not fall in one turn";
    EXPECT_LE(result.turns, 15) << "nor should they take a level-appropriate party this long";
    EXPECT_GT(hero.getHP(), 0);
    EXPECT_FALSE(result.saveProfile);
    EXPECT_TRUE(logHas(result, "victory after"));
}

// The two monsters carry 6 + 5 = 11 experience and 4 + 3 = 7 gold, the totals that the victory
// test expects.
struct SmallFight {
    Catalogues cat;
    CUser hero = makeHero(120, {8, 4, 6, 3}, 3);
    CMonsterList encounter =
        listOf({makeMonster(1, "Rat", 30, {4, 2, 3, 0}, 1, 6, 4), makeMonster(2, "Bat", 24, {3, 1, 5, 0}, 1, 5, 3)});
};

TEST(FightDriver, VictoryReportsTheEncounterTotalsAndReplaysWithTheSameClock) {
    std::vector<std::string> firstLog;
    for (int run = 0; run < 2; ++run) {
        // Clock and fight are made anew for each run: the first fight changes its hero, and a
        // replay needs the same start as well as the same seed. The first log is kept and the
        // second must equal it line by line.
        FixedClock clock;
        SmallFight fight;
        const CCombatDriver::Result result =
            CCombatDriver::fight(fight.encounter, fight.hero, fight.cat.view(), CCombatDriver::attackFirstMonster());
        ASSERT_EQ(result.outcome, Outcome::Victory);
        EXPECT_EQ(result.victory.monstersAtStart, 2);
        EXPECT_EQ(result.victory.totalExp, 11);
        EXPECT_EQ(result.victory.totalGold, 7);
        EXPECT_EQ(result.refusedChoices, 0);
        EXPECT_TRUE(logHas(result, "[Hero] is attacked the [Rat]."));
        EXPECT_TRUE(logHas(result, "Rat falls"));
        EXPECT_TRUE(logHas(result, "Bat falls"));
        if (run == 0) {
            firstLog = result.log;
        } else {
            EXPECT_EQ(result.log, firstLog);
        }
    }
}

TEST(FightDriver, EscapeEndsTheFight) {
    FixedClock clock;
    SmallFight fight;
    const CCombatDriver::Result result =
        CCombatDriver::fight(fight.encounter, fight.hero, fight.cat.view(), CCombatDriver::alwaysEscape());
    EXPECT_EQ(result.outcome, Outcome::Escaped);
    EXPECT_GE(result.turns, 1);
    EXPECT_TRUE(logHas(result, "Run away! hurry up!"));
    // The report keeps its default of 0 turns, although the fight itself counted at least one.
    EXPECT_EQ(result.victory.turns, 0) << "no victory report for an escape";
}

TEST(FightDriver, EscapeFromABossIsRefusedAndBecomesAnAttack) {
    FixedClock clock;
    SmallFight fight;
    CMonster boss = makeMonster(9, "Troll", 20, {1, 0, 0, 0}, 1, 50, 40);
    boss.setType(MONSTER_TYPE_BOSS);
    const CCombatDriver::Result result =
        CCombatDriver::fight(listOf({boss}), fight.hero, fight.cat.view(), CCombatDriver::alwaysEscape());
    // The chooser asks for nothing but escape and the hero fights alone, so the Troll can fall
    // only if the driver turns the refused choice into an attack.
    EXPECT_EQ(result.outcome, Outcome::Victory);
    EXPECT_GE(result.refusedChoices, 1);
    EXPECT_TRUE(logHas(result, "refused: We cannot run away from Boss monster"));
}

TEST(FightDriver, DefeatEndsInGameOverWithTheHeroAtOneHPForTheSave) {
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(30, {2, 0, 1, 0}, 1);
    hire(hero, makeCompanion(1, "Mia", 20, {2, 0, 1, 0}, 1));
    const CMonsterList dragon = listOf({makeMonster(1, "Dragon", 900, {40, 50, 30, 0}, 20, 500, 300)});
    const CCombatDriver::Result result = CCombatDriver::fight(dragon, hero, cat.view(), CCombatDriver::attackFirstMonster());
    ASSERT_EQ(result.outcome, Outcome::GameOver);
    EXPECT_TRUE(result.saveProfile);
    // Game over requires the hero at exactly 0 HP, so the 1 HP is set after the defeat is decided.
    // Companions are not raised: Mia stays at 0.
    EXPECT_EQ(hero.getHP(), 1);
    EXPECT_EQ(hero.getUserHasCharactor()[0].getHP(), 0);
    EXPECT_TRUE(logHas(result, "game over after"));
}

TEST(FightDriver, AnEndlessFightStopsAtTheTurnLimit) {
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(100, {0, 0, 5, 0});
    // The wall hits for 1 and the hero only defends: nothing ends within five turns.
    CCombatDriver::Options options;
    // At 1 damage a turn the hero loses about 5 of 100 HP in five turns, far from defeat, and the
    // wall is never attacked. Only the limit can stop this fight, which then reports
    // Outcome::None.
    options.maxTurns = 5;
    options.keepLog = false;
    const CMonsterList wall = listOf({makeMonster(1, "Wall", 100000, {0, 0, 0, 0})});
    const CCombatDriver::Result result = CCombatDriver::fight(wall, hero, cat.view(), CCombatDriver::alwaysDefend(), options);
    EXPECT_EQ(result.outcome, Outcome::None);
    EXPECT_EQ(result.turns, 5);
    EXPECT_TRUE(result.log.empty());
}


// With no monsters the hero still gets one command. The attack finds nothing to aim at and counts
// as the one refused choice, and the win is reported within that first turn with zero monsters at
// the start.
TEST(FightDriver, AnEmptyEncounterIsWonAfterOneTurn) {
    FixedClock clock;
    Catalogues cat;
    CUser hero = makeHero(50);
    const CCombatDriver::Result result =
        CCombatDriver::fight(CMonsterList(), hero, cat.view(), CCombatDriver::attackFirstMonster());
    EXPECT_EQ(result.outcome, Outcome::Victory);
    EXPECT_EQ(result.turns, 1);
    EXPECT_EQ(result.refusedChoices, 1);
    EXPECT_EQ(result.victory.monstersAtStart, 0);
}

}  // namespace
