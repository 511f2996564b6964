// Fights per second through the headless fight driver: a party of three from the tavern's
// first companions, with their class skills, against three first-dungeon monsters drawn as the
// game draws them. Each fight is seeded from a different fixed clock value.
#include <benchmark/benchmark.h>

#include <string>

#include "combat/CCombatDriver.h"
#include "core/GameClock.h"
#include "data/CDatabaseLoader.h"
#include "model/CUser.h"

namespace {

// Holds the input both benchmarks share, loaded once. The constructor can return early, leaving
// the party and links default-built, so ok must be tested before either is used.
struct Setting {
    CGameDatabase db;
    CUser party;
    CDungeonHasMonsterList links;
    bool ok = false;

    Setting() {
        CDatabaseLoader loader(db, CDatabaseLoader::directorySource(std::string(MURKVALE_SOURCE_DIR) + "/assets"));
        // Three entries are needed because index 0 supplies the hero's figures and indexes 1 and 2
        // become the companions.
        if (!loader.loadDatabase() || db.charactorList.size() < 3) {
            return;
        }
        const CCharactor& first = db.charactorList[0];
        party = CUser(1, "Hero", first.getJob(), 0, 0, 0, first.getLevel(), first.getDefaultMHP(), 0,
                      first.getDefaultMMP(), 0, first.getStatpoint(), true);
        party.setHP(party.getMHP());
        party.setMP(party.getMMP());
        learn(party);
        // List index k goes to companion slot k - 1, so entries 1 and 2 fill slots 0 and 1. The
        // count is raised after each slot is filled.
        for (int k = 1; k <= 2; ++k) {
            CCharactor companion = db.charactorList[static_cast<std::size_t>(k)];
            companion.setHP(companion.getMHP());
            learn(companion);
            party.setUserHasCharactor(companion, k - 1);
            party.setUserHasCharactorCount(k);
        }
        links = db.dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(1);
        ok = !links.empty();
    }

    // Collects the active skills of the member's job in catalogue order, then replaces the
    // member's whole skill list with them.
    void learn(CPartyMember& member) const {
        CSkillList learned;
        for (const CSkill& skill : db.skillList) {
            if (skill.getJob() == member.getJob() && skill.isActive()) {
                learned.insertSkill(skill);
            }
        }
        member.setSkillList(learned);
    }
};

const Setting& setting() {
    static const Setting s;
    return s;
}

void fights(benchmark::State& state, bool keepLog) {
    const Setting& s = setting();
    if (!s.ok) {
        state.SkipWithError("the shipped data files did not load");
        return;
    }
    const CombatCatalogues catalogues{&s.db.skillList, &s.db.skillHasEffectList, &s.db.statusList, &s.db.itemList};
    const CCombatDriver::Policy policy = CCombatDriver::firstAffordableSkill();
    CCombatDriver::Options options;
    options.keepLog = keepLog;
    std::int64_t clock = 1766484000;
    int victories = 0;
    for (auto _ : state) {
        // The clock moves on one second per fight, so fight 0 runs at 1766484000 and fight 1 at
        // 1766484001. It restarts at that base on each call, so runs with equal iteration counts
        // use the same clock values.
        GameClock::fix(clock++);
        const CMonsterList encounter = CMonsterList::getRandumMonsterList(s.db.monsterList, s.links, 3);
        // A fresh copy per fight keeps damage and spent MP from carrying over into the next one.
        // The copy is inside the timed loop, so its cost is part of the result.
        CUser party = s.party;
        const CCombatDriver::Result result = CCombatDriver::fight(encounter, party, catalogues, policy, options);
        victories += result.outcome == CCombat::Outcome::Victory ? 1 : 0;
        benchmark::DoNotOptimize(result.turns);
    }
    // The fixed clock is shared state outside this function, so it is released once the loop ends.
    GameClock::release();
    state.counters["fights/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // 30 victories in 40 fights give 0.75. The test avoids dividing by zero when no iteration ran.
    state.counters["victory share"] =
        state.iterations() > 0 ? static_cast<double>(victories) / static_cast<double>(state.iterations()) : 0.0;
}

void BM_FightWithoutLog(benchmark::State& state) { fights(state, false); }
void BM_FightWithLog(benchmark::State& state) { fights(state, true); }

}  // namespace

BENCHMARK(BM_FightWithoutLog);
BENCHMARK(BM_FightWithLog);

BENCHMARK_MAIN();
