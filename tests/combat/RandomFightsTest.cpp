/*
 * Runs 80 whole fights on the shipped data and checks rules that must hold whatever happens,
 * rather than exact results. For each seed the test builds a party with skills and items, picks an
 * encounter and hands both to CCombatDriver::fight(), which asks the careless player for each
 * command. The fight changes the hero in place, so HP and MP are checked on the same object
 * afterwards. The database is loaded once and shared by all the fights, which is why the test
 * copies records out of it before changing them.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "CombatFixture.h"
#include "combat/CCombatDriver.h"
#include "data/CDatabaseLoader.h"

namespace {

using namespace combat_test;
using Outcome = CCombat::Outcome;

// Loads on the first call only; later calls return the same result, also after a failed load. The
// database is static, so the pointer stays valid for the rest of the run. Null means that loading
// failed, and callers must check for it.
const CGameDatabase* shippedDatabase() {
    static CGameDatabase db;
    static const bool ok = [] {
        CDatabaseLoader loader(db, CDatabaseLoader::directorySource(std::string(MURKVALE_SOURCE_DIR) + "/assets"));
        return static_cast<bool>(loader.loadDatabase());
    }();
    return ok ? &db : nullptr;
}

// A careless player: any command, any target, skills and items it may not have. Its own
// generator, so the game's sequence is only drawn by the rules.
CCombatDriver::Policy carelessPlayer(std::mt19937& rng) {
    return [&rng](const CCombat& combat, int actor) {
        CCombatDriver::Choice choice;
        choice.kind = static_cast<CCombatDriver::Choice::Kind>(rng() % 5);
        // Gives -1 to 6, so the target can be none, a monster, a party member or a position nobody
        // holds.
        choice.target = static_cast<int>(rng() % 8) - 1;
        const std::vector<CSkill> skills = combat.getActiveSkills(actor);
        // The test for an empty list comes first, because the remainder by skills.size() would
        // otherwise divide by zero. With skills known, one draw in five still picks a number from
        // 0 to 199 that may not belong to the actor.
        choice.skillID = skills.empty() || rng() % 5 == 0 ? static_cast<int>(rng() % 200)
                                                           : skills[rng() % skills.size()].getID();
        choice.itemPosition = static_cast<int>(rng() % 5) - 1;
        return choice;
    };
}

// Whole fights with the shipped data, random parties, encounters of every dungeon and a
// careless player: every fight ends, and the numbers stay within their ranges.
TEST(RandomFights, EveryFightEndsAndKeepsTheNumbersInRange) {
    const CGameDatabase* db = shippedDatabase();
    ASSERT_NE(db, nullptr);
    ASSERT_FALSE(db->charactorList.empty());
    const CombatCatalogues catalogues{&db->skillList, &db->skillHasEffectList, &db->statusList, &db->itemList};
    std::map<Outcome, int> outcomes;
    for (int seed = 0; seed < 80; ++seed) {
        // Seeding with the loop counter means that the seed printed with a failure is enough to
        // rebuild the same party, items and dungeon number.
        std::mt19937 rng(static_cast<unsigned>(seed));
        FixedClock clock(1766484000 + seed);
        const int level = 1 + static_cast<int>(rng() % 12);
        const CCharactor& model = db->charactorList[rng() % db->charactorList.size()];
        CUser hero(1, "Hero", model.getJob(), 0, 0, 0, level, model.getDefaultMHP(), 0, model.getDefaultMMP(), 0,
                   model.getStatpoint(), true);
        // The hero is created with 0 HP and MP and filled up afterwards, when the object can be
        // asked for its own maxima.
        hero.setHP(hero.getMHP());
        hero.setMP(hero.getMMP());
        const int companions = static_cast<int>(rng() % 4);
        for (int k = 0; k < companions; ++k) {
            CCharactor c = db->charactorList[rng() % db->charactorList.size()];
            // The level is set before the maxima are read, so that HP and MP are filled for the
            // level used in the fight. One companion in four starts dead.
            c.setLevel(level);
            c.setHP(rng() % 4 == 0 ? 0 : c.getMHP());
            c.setMP(c.getMMP());
            hire(hero, c);
        }
        // These pointers lead into the hero's own companions, so they are taken only after the
        // last hire.
        std::vector<CPartyMember*> party = {&hero};
        for (int k = 0; k < companions; ++k) {
            party.push_back(&hero.getUserHasCharactor()[static_cast<std::size_t>(k)]);
        }
        for (CPartyMember* member : party) {
            CSkillList learned;
            // Each member learns every skill of its job, with no regard to level.
            for (const CSkill& skill : db->skillList) {
                if (skill.getJob() == member->getJob()) {
                    learned.insertSkill(skill);
                }
            }
            member->setSkillList(learned);
        }
        for (const CItem& item : db->itemList) {
            if (item.getItemType() == ITEM_TYPE_USE && rng() % 2 == 0) {
                give(hero, item, 1 + static_cast<int>(rng() % 2));
            }
        }
        const int dungeon = 1 + static_cast<int>(rng() % 4);
        const CDungeonHasMonsterList links = db->dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(dungeon);
        const bool boss = rng() % 5 == 0;
        const CMonsterList encounter = boss ? CMonsterList::getBossMonster(db->monsterList, links)
                                            : CMonsterList::getRandumMonsterList(db->monsterList, links,
                                                                                 1 + static_cast<int>(rng() % 3));
        // A fight without monsters would prove nothing, so an empty encounter stops the whole
        // test.
        ASSERT_FALSE(encounter.empty()) << "dungeon " << dungeon;

        CCombatDriver::Options options;
        // Bounds fights that a careless player would drag out. Reaching the limit is a permitted
        // ending, reported as Outcome::None with exactly this number of turns.
        options.maxTurns = 60;
        options.keepLog = false;
        const CCombatDriver::Result result = CCombatDriver::fight(encounter, hero, catalogues, carelessPlayer(rng), options);
        outcomes[result.outcome]++;
        const std::string where = "seed " + std::to_string(seed);
        EXPECT_LE(result.turns, options.maxTurns) << where;
        switch (result.outcome) {
            case Outcome::Victory:
                EXPECT_EQ(result.victory.monstersAtStart, static_cast<int>(encounter.size())) << where;
                EXPECT_EQ(result.victory.totalExp, encounter.getTotalExp()) << where;
                break;
            case Outcome::GameOver:
                // A defeat leaves the hero with 1 HP rather than 0, while his companions stay
                // dead.
                EXPECT_EQ(hero.getHP(), 1) << where;
                for (int k = 0; k < hero.getUserHasCharactorCount(); ++k) {
                    EXPECT_EQ(hero.getUserHasCharactor()[static_cast<std::size_t>(k)].getHP(), 0) << where;
                }
                break;
            case Outcome::Escaped:
                EXPECT_FALSE(boss) << where << ": nobody escapes a boss";
                break;
            case Outcome::None:
                EXPECT_EQ(result.turns, options.maxTurns) << where;
                break;
        }
        const CPartyMember* members[] = {&hero, &hero.getUserHasCharactor()[0], &hero.getUserHasCharactor()[1],
                                         &hero.getUserHasCharactor()[2]};
        // The bound is the number of companions actually hired, so with two of them only indexes 0
        // to 2 are read.
        for (int i = 0; i <= hero.getUserHasCharactorCount(); ++i) {
            const CPartyMember& m = *members[i];
            EXPECT_GE(m.getHP(), 0) << where << " member " << i;
            EXPECT_LE(m.getHP(), m.getMHP()) << where << " member " << i;
            EXPECT_GE(m.getMP(), 0) << where << " member " << i;
            EXPECT_LE(m.getMP(), m.getMMP()) << where << " member " << i;
        }
    }
    // The mix should see more than one kind of ending.
    EXPECT_GE(outcomes.size(), 2u) << "victories " << outcomes[Outcome::Victory] << ", escapes "
                                   << outcomes[Outcome::Escaped] << ", defeats " << outcomes[Outcome::GameOver];
}

}  // namespace
