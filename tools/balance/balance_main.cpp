// murkvale_balance: fights typical parties against every dungeon's packs and boss with the game's
// own combat rules (CCombatDriver), many seeded fights each, and prints a Markdown report with the
// win rates and the experience and gold a floor yields.
//
//   murkvale_balance [--assets DIR] [--fights N] [--out FILE]
//   murkvale_balance --trace DUNGEON CLASS LEVEL PACK POTIONS   (logs of one class's fights; pack 0: boss)
//
// Exits with 3 when a promise of the verdict does not hold (the report is written all the same).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BalanceEconomy.h"
#include "BalanceParty.h"
#include "BalancePolicy.h"
#include "combat/CCombatDriver.h"
#include "core/GameClock.h"
#include "data/CDatabaseLoader.h"
#include "model/CUserHasItem.h"

namespace {

// The levels a player has on entering a dungeon, in the middle of it and on leaving it.
struct Stage {
    int entry, mid, exit;
};
// Row d-1 belongs to dungeon d, so callers check that d lies in 1..5 before indexing. The exit
// level of a row is the entry level of the next one; changing one without the other leaves a gap
// in the planned curve.
const Stage kStages[] = {{1, 3, 6}, {6, 8, 11}, {11, 13, 16}, {16, 19, 23}, {23, 26, 30}};
// The gear a party wears at a level in dungeon d: that dungeon's tier, bought in the village.
// The last tier is only found in the last dungeon, so there the party wears the tier before it
// until it leaves.
int tierFor(int dungeonID, int level) {
    // In dungeon 5 a party at level 23 or 26 gets tier 4, and at level 30 tier 5. In dungeons 1 to
    // 4 the tier is the dungeon's number at any level.
    return dungeonID == 5 && level < kStages[4].exit ? 4 : dungeonID;
}
// The order matters: the tables print their class columns in it, and some loops match a party's
// position in a vector to the class at the same position here.
const Occupation kClasses[] = {OCCUPATION_FIGHTER, OCCUPATION_ARCHER, OCCUPATION_MAGICIAN, OCCUPATION_MEDIC};

// Sums over many seeds, to be divided by the reader. What counts as a fight depends on who fills
// it: one fight in Runner::run, a whole chain of fights in Runner::floorRun.
struct Tally {
    int fights = 0;
    int wins = 0;
    long turns = 0;
    // Added up for wins only, so its average divides by wins, whereas spent is added for lost
    // fights too and is divided by fights.
    double hpLeft = 0;  // party HP share left after a win
    double spent = 0;   // shop price of the items used

    double rate() const { return fights > 0 ? 100.0 * wins / fights : 0.0; }
};

// Expects a value on a 0 to 100 scale, so shares such as 0.4 are multiplied by 100 before the
// call. It rounds to whole percents: 49.6 prints as 50%.
std::string percent(double v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.0f%%", v);
    return buffer;
}

std::string fixed(double v, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Plays the same seeds for every party it is given, so two parties in the same dungeon and pack
// size are measured on equal terms. Both playing methods are const and return their sums in a
// fresh Tally; the clock they fix is shared by the whole program, so two runs must not overlap.
class Runner {
public:
    Runner(const CGameDatabase& db, int fights) : db_(db), fights_(fights), party_(db) {
        // The catalogues point into the database instead of copying it, and db_ is a reference, so
        // the database must outlive the Runner.
        catalogues_.skills = &db.skillList;
        catalogues_.skillEffects = &db.skillHasEffectList;
        catalogues_.statuses = &db.statusList;
        catalogues_.items = &db.itemList;
    }

    // pack 1..3: a normal encounter of that size; 0: the boss fight (boss and two monsters).
    // With `trace`, the log of every fight goes to it.
    Tally run(const CUser& party, int dungeonID, int pack, bool potions = false, std::ostream* trace = nullptr) const {
        Tally tally;
        const CDungeonHasMonsterList links = db_.dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(dungeonID);
        CCombatDriver::Options options;
        options.keepLog = trace != nullptr;
        // A fight that has not ended in victory when the turns run out counts as not won, just
        // like a defeat.
        options.maxTurns = 100;
        for (int seed = 0; seed < fights_; ++seed) {
            // Every draw of the encounter and of the fight follows from the fixed clock.
            GameClock::fix(1000003L * dungeonID + 7919L * pack + seed);
            CMonsterList encounter;
            if (pack == 0) {
                // The boss goes in first and the two drawn monsters are appended, which makes a
                // group of three.
                encounter = CMonsterList::getBossMonster(db_.monsterList, links);
                for (const CMonster& m : CMonsterList::getRandumMonsterList(db_.monsterList, links, 2)) {
                    encounter.insertMonster(m);
                }
            } else {
                encounter = CMonsterList::getRandumMonsterList(db_.monsterList, links, pack);
            }
            // Each seed plays on its own copy, so wounds and used potions of one fight do not
            // reach the next.
            CUser fighters = party;
            if (potions) {
                addPotions(fighters, dungeonID);
            }
            // Taken after the potions are added and before the fight; the difference afterwards is
            // the price of what was used. Ten potions at 30 with seven left make 300 - 210 = 90.
            const int bagValue = this->bagValue(fighters);
            const CCombatDriver::Result result = CCombatDriver::fight(
                encounter, fighters, catalogues_,
                BalancePolicy::sensible(db_.skillHasEffectList, static_cast<unsigned>(seed),
                                        potions ? &db_.itemList : nullptr),
                options);
            tally.spent += bagValue - this->bagValue(fighters);
            if (trace != nullptr) {
                *trace << "--- fight " << seed << "\n";
                for (const std::string& line : result.log) {
                    *trace << line << "\n";
                }
            }
            ++tally.fights;
            tally.turns += result.turns;
            if (result.outcome == CCombat::Outcome::Victory) {
                ++tally.wins;
                tally.hpLeft += hpShare(fighters);
            }
        }
        // The clock stays fixed from one seed to the next and is handed back once, after the last.
        GameClock::release();
        return tally;
    }

    // A floor's fights in a row without a rest: HP, MP, statuses and the fallen carry over from
    // fight to fight. Pack sizes are drawn from the event mix. Returns the share of runs that won
    // every fight (`fights` fights per run).
    Tally floorRun(const CUser& party, int dungeonID, int fights, const std::vector<double>& packWeights,
                   bool potions) const {
        Tally tally;
        const CDungeonHasMonsterList links = db_.dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(dungeonID);
        CCombatDriver::Options options;
        options.keepLog = false;
        options.maxTurns = 100;
        for (int seed = 0; seed < fights_; ++seed) {
            // One copy per run, made outside the fight loop: that is what carries HP, MP and the
            // bag from fight to fight. The loop stops at the first fight not won.
            CUser fighters = party;
            if (potions) {
                addPotions(fighters, dungeonID);
            }
            const int bagValue = this->bagValue(fighters);
            bool alive = true;
            for (int k = 0; k < fights && alive; ++k) {
                // The step of 31 per fight gives the fights of a run different draws, and 104729
                // per seed keeps the runs apart. The same value later seeds the policy.
                const long clock = 5000011L * dungeonID + 104729L * seed + 31L * k;
                // The pack size from the event mix, by a draw of its own.
                const double pick = static_cast<double>((clock * 2654435761L) % 1000) / 1000.0;
                // The draw takes the last three digits of the product. Dungeon 1, seed 0, fight 0
                // has clock 5000011, which gives 0.371; fight 1 gives 0.962. With weights of 0.5,
                // 0.3 and 0.2 these would be a pack of one and a pack of three. Size 3 takes
                // whatever the first two weights leave.
                const int pack = pick < packWeights[1] ? 1 : (pick < packWeights[1] + packWeights[2] ? 2 : 3);
                GameClock::fix(clock);
                const CMonsterList encounter = CMonsterList::getRandumMonsterList(db_.monsterList, links, pack);
                const CCombatDriver::Result result = CCombatDriver::fight(
                    encounter, fighters, catalogues_,
                    BalancePolicy::sensible(db_.skillHasEffectList, static_cast<unsigned>(clock),
                                            potions ? &db_.itemList : nullptr),
                    options);
                tally.turns += result.turns;
                alive = result.outcome == CCombat::Outcome::Victory;
                // Potions are also drunk after the last won fight, so the HP left and the price
                // spent include that final top-up.
                if (alive && potions) {
                    drinkBetweenFights(fighters);
                }
            }
            // Counted once per run, after the chain, so the rate is the share of runs and the
            // spending is the price per run. A run of zero fights would count as won.
            ++tally.fights;
            tally.spent += bagValue - this->bagValue(fighters);
            if (alive) {
                ++tally.wins;
                tally.hpLeft += hpShare(fighters);
            }
        }
        GameClock::release();
        return tally;
    }

    // The potions a player carries into a floor of the dungeon: ten of the dungeon's HP potion
    // (points early, a share of the maximum later) and five MP potions.
    void addPotions(CUser& user, int dungeonID) const {
        // Dungeon 1 gets Red, 2 and 3 Orange, 4 and 5 White; the MP potion changes one step
        // earlier, with Blue for 1 and 2 and Mana Draught from 3 on.
        const char* hp = dungeonID <= 1 ? "Red Potion" : (dungeonID <= 3 ? "Orange Potion" : "White Potion");
        const char* mp = dungeonID <= 2 ? "Blue Potion" : "Mana Draught";
        for (const auto& [name, count] : {std::pair<const char*, int>{hp, 10}, {mp, 5}}) {
            for (const CItem& item : db_.itemList) {
                // Items are found by their exact catalogue name. If a potion is renamed there,
                // nothing matches and the bag goes without it, with no error, so the names here
                // must follow the catalogue.
                if (item.getName() == name) {
                    CUserHasItem owned(-1, item);
                    owned.setCount(count);
                    user.getUserInventory().insertItem(owned);
                }
            }
        }
    }

    // What a player does on the status screen after a fight: every living member below half of
    // its HP drinks HP potions until it is above half or the bag has none left.
    static void drinkBetweenFights(CUser& user) {
        auto drink = [&user](CPartyMember& member) {
            CUserHasItemList& bag = user.getUserInventory().getItemList();
            // Fallen members are passed over, as the first condition fails at 0 HP. Doubling the
            // HP avoids the rounding of a halved maximum: 50 of 101 still drinks, 51 does not.
            while (member.getHP() > 0 && member.getHP() * 2 < member.getMHP()) {
                auto potion = std::find_if(bag.begin(), bag.end(), [](const CUserHasItem& owned) {
                    return owned.getItemType() == ITEM_TYPE_USE && !owned.getIsUseableToDieTarget() &&
                           (owned.getHealthPoint() > 0 || owned.getHealthRate() > 0);
                });
                if (potion == bag.end()) {
                    return;
                }
                // Points and share add up: with a maximum of 400, a potion of 50 points and 10 %
                // gives 50 + 40 = 90, so a member at 150 rises to 240 and stops. The fraction is
                // cut off and the maximum caps the result.
                const int gain = static_cast<int>(static_cast<float>(potion->getHealthPoint()) +
                                                  static_cast<float>(member.getMHP()) * potion->getHealthRate() / 100.0f);
                member.setHP(std::min(member.getMHP(), member.getHP() + gain));
                // Comes last because removing the item may drop the entry the iterator points to.
                // The next pass searches the bag anew for the same reason.
                user.getUserInventory().removeItemByID(potion->getID(), 1);
            }
        };
        // The hero drinks first and the companions follow in list order, so when the bag runs
        // short the later ones go without.
        drink(user);
        for (int k = 0; k < user.getUserHasCharactorCount(); ++k) {
            drink(user.getUserHasCharactor()[static_cast<std::size_t>(k)]);
        }
    }

    static int bagValue(const CUser& user) {
        int value = 0;
        for (const CUserHasItem& owned : user.getUserInventory().getItemList()) {
            value += owned.getCost() * owned.getCount();
        }
        return value;
    }

    const BalanceParty& party() const { return party_; }

private:
    // Pools the HP of the whole party instead of averaging the members' shares: 300 of 400 and 0
    // of 200 give 300 / 600 = 0.5. The fallen therefore lower the figure through their maximum.
    static double hpShare(const CUser& user) {
        double hp = user.getHP(), mhp = user.getMHP();
        for (int k = 0; k < user.getUserHasCharactorCount(); ++k) {
            hp += user.getUserHasCharactor()[static_cast<std::size_t>(k)].getHP();
            mhp += user.getUserHasCharactor()[static_cast<std::size_t>(k)].getMHP();
        }
        return mhp > 0 ? hp / mhp : 0;
    }

    const CGameDatabase& db_;
    int fights_;
    BalanceParty party_;
    CombatCatalogues catalogues_;
};

// What the verdict needs from the tables: "all packs" win rates of the lone classes by dungeon
// and level, and the skipping parties' boss win rates.
struct Findings {
    // The class keys here are the row labels, ending in " alone", while the three maps further
    // down use the bare class name. Lookups across the maps have to allow for that.
    std::map<std::pair<int, int>, std::map<std::string, double>> soloPacks;  // (dungeon, level) -> class -> %
    std::map<int, double> skipBoss;                                          // dungeon -> %
    std::map<int, std::map<std::string, double>> soloBoss;                   // dungeon -> class -> % (potions)
    std::map<int, std::map<std::string, double>> potionsPerFloor;            // dungeon -> class -> gold, alone
    std::map<int, std::map<std::string, double>> potionsAtBoss;              // dungeon -> class -> gold, alone
};

void fightTables(std::ostream& out, const CGameDatabase& db, const Runner& runner,
                 const std::vector<double>& packWeights, Findings& findings) {
    for (const CDungeon& dungeon : db.dungeonList) {
        const int d = dungeon.getID();
        // Keeps the index into kStages within its five rows; a dungeon with another ID gets no
        // section.
        if (d < 1 || d > 5) {
            continue;
        }
        const Stage stage = kStages[d - 1];
        out << "\n### " << d << ". " << dungeon.getName() << " (" << dungeon.getDepth() << " floors, gear tier " << d
            << (d == 5 ? " (tier 4 until the exit level: tier 5 is only found here)" : "") << ")\n\n";
        out << "| party | level | pack of 1 | pack of 2 | pack of 3 | all packs | boss | turns (pack of 3) |\n";
        out << "|---|---|---|---|---|---|---|---|\n";
        // Fifteen rows per dungeon: four lone classes and the party of four at each of three
        // levels. The parties are built anew for each level because level and tier decide stats,
        // skills and gear.
        for (int level : {stage.entry, stage.mid, stage.exit}) {
            std::vector<std::pair<std::string, CUser>> parties;
            for (Occupation job : kClasses) {
                parties.emplace_back(std::string(BalanceParty::className(job)) + " alone",
                                     runner.party().hero(job, level, tierFor(d, level)));
            }
            parties.emplace_back("party of four", runner.party().partyOfFour(level, tierFor(d, level)));
            for (const auto& [label, party] : parties) {
                // Indexed by pack size, like packWeights, so element 0 is left unused and the boss
                // has its own Tally.
                Tally packs[4];
                double weighted = 0;
                for (int n = 1; n <= 3; ++n) {
                    packs[n] = runner.run(party, d, n);
                    // Rates of 90, 70 and 50 with weights 0.5, 0.3 and 0.2 give 45 + 21 + 10 = 76.
                    // Being already in percent, the sum is printed without scaling.
                    weighted += packWeights[static_cast<std::size_t>(n)] * packs[n].rate();
                }
                const Tally boss = runner.run(party, d, 0);
                // The verdict compares lone classes, so the party of four must stay out of the
                // findings: its rate would widen the gap it measures.
                if (label != "party of four") {
                    findings.soloPacks[{d, level}][label] = weighted;
                }
                out << "| " << label << " | " << level << " | " << percent(packs[1].rate()) << " | "
                    << percent(packs[2].rate()) << " | " << percent(packs[3].rate()) << " | " << percent(weighted)
                    << " | " << percent(boss.rate()) << " | "
                    << fixed(packs[3].fights ? static_cast<double>(packs[3].turns) / packs[3].fights : 0, 1)
                    << " |\n";
            }
        }
    }
}

void floorTable(std::ostream& out, const CGameDatabase& db, const Runner& runner,
                const std::vector<double>& packWeights, Findings& findings) {
    const BalanceEconomy economy(db);
    out << "\n## A floor without a rest\n\nThe fights a player meets on a floor when visiting 40 % of its rooms,"
           " fought in a row at the dungeon's mid level: HP, MP, statuses and the fallen carry over, no items, no"
           " hospital. The share of runs that win every fight, and the party's HP left at the end of those runs; then the"
           " same with ten HP potions and five MP potions of the dungeon's kind in the bag (Red, Orange or White"
           " Potion; Blue Potion or Mana Draught), used by the policy in fights and, between fights, by every member"
           " below half of its HP (as on the status screen), with the shop price of the potions drunk per run"
           " (compare the gold a floor yields below):\n\n";
    out << "| dungeon | fights | level |";
    for (Occupation job : kClasses) {
        out << " " << BalanceParty::className(job) << " alone |";
    }
    out << " party of four |\n|---|---|---|---|---|---|---|---|\n";
    for (const CDungeon& dungeon : db.dungeonList) {
        const int d = dungeon.getID();
        if (d < 1 || d > 5) {
            continue;
        }
        const int level = kStages[d - 1].mid;
        // The estimate is a fractional average, while the runs need a whole number of fights.
        // Adding 0.5 before the cut rounds to the nearest: 3.4 becomes 3 and 3.6 becomes 4.
        const int fights = static_cast<int>(economy.floor(d, 0.4, false).fights + 0.5);
        out << "| " << dungeon.getName() << " | " << fights << " | " << level << " |";
        std::vector<CUser> parties;
        for (Occupation job : kClasses) {
            parties.push_back(runner.party().hero(job, level, tierFor(d, level)));
        }
        // Added after the lone heroes, so positions 0 to 3 match kClasses and position 4 is the
        // party. The potion loop below relies on this.
        parties.push_back(runner.party().partyOfFour(level, tierFor(d, level)));
        for (const CUser& party : parties) {
            const Tally run = runner.floorRun(party, d, fights, packWeights, false);
            out << " " << percent(run.rate()) << " (HP " << percent(run.wins ? 100.0 * run.hpLeft / run.wins : 0.0)
                << ") |";
        }
        out << "\n| | | with potions |";
        for (std::size_t k = 0; k < parties.size(); ++k) {
            const Tally run = runner.floorRun(parties[k], d, fights, packWeights, true);
            // Records spending for the lone classes only; the shop table later multiplies it by
            // the dungeon's depth to estimate a whole visit.
            if (k < std::size(kClasses)) {
                findings.potionsPerFloor[d][BalanceParty::className(kClasses[k])] = run.fights ? run.spent / run.fights : 0;
            }
            out << " " << percent(run.rate()) << ", " << fixed(run.fights ? run.spent / run.fights : 0, 0) << " g |";
        }
        out << "\n";
    }
}

// The lone heroes as the runs build them, so a reader can check a figure by hand.
void memberTable(std::ostream& out, const CGameDatabase& db, const Runner& runner) {
    out << "\n## The heroes measured\n\nMaximum HP and MP and the abilities (attack, defence, magic attack) of a"
           " lone hero of each class at the levels measured, wearing the gear tier of the dungeon:\n\n";
    out << "| dungeon | level |";
    for (Occupation job : kClasses) {
        out << " " << BalanceParty::className(job) << " |";
    }
    out << "\n|---|---|---|---|---|---|\n";
    for (const CDungeon& dungeon : db.dungeonList) {
        const int d = dungeon.getID();
        if (d < 1 || d > 5) {
            continue;
        }
        // At dungeon 5 the two rows differ in gear as well as level, since tierFor gives tier 4 on
        // entry and tier 5 at the exit level.
        for (int level : {kStages[d - 1].entry, kStages[d - 1].exit}) {
            out << "| " << dungeon.getName() << " | " << level << " |";
            for (Occupation job : kClasses) {
                const CUser hero = runner.party().hero(job, level, tierFor(d, level));
                const AbillityPoints a = hero.getAbillity();
                out << " " << hero.getMHP() << " / " << hero.getMMP() << " HP/MP, " << a.atk << " / " << a.def
                    << " / " << a.matk << " |";
            }
            out << "\n";
        }
    }
}

// A player who never hires companions: each class alone at the dungeon's exit level against its
// boss fight, with nothing in the bag and with the potions a player carries into a floor.
void soloBossTable(std::ostream& out, const CGameDatabase& db, const Runner& runner, Findings& findings) {
    out << "\n## Lone heroes against the bosses\n\nEach class alone at the level it has on leaving the dungeon"
           " (its gear tier), against the boss fight, first with an empty bag, then with the potions of a floor"
           " (ten HP and five MP potions of the dungeon's kind, as above), and the shop price of the potions drunk"
           " per fight. The first two bosses are meant to fall to a lone hero with potions; the later ones need a"
           " party.\n\n";
    out << "| boss of | level |";
    for (Occupation job : kClasses) {
        out << " " << BalanceParty::className(job) << ", no items |";
    }
    for (Occupation job : kClasses) {
        out << " " << BalanceParty::className(job) << ", potions |";
    }
    out << "\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const CDungeon& dungeon : db.dungeonList) {
        const int d = dungeon.getID();
        if (d < 1 || d > 5) {
            continue;
        }
        const int level = kStages[d - 1].exit;
        std::vector<CUser> heroes;
        for (Occupation job : kClasses) {
            heroes.push_back(runner.party().hero(job, level, tierFor(d, level)));
        }
        out << "| " << dungeon.getName() << " | " << level << " |";
        for (const CUser& hero : heroes) {
            out << " " << percent(runner.run(hero, d, 0).rate()) << " |";
        }
        // Walks by position to pair each hero with its class name. The seeds are those of the runs
        // with an empty bag, so the two halves of the row start from the same encounters and
        // differ by the potions.
        for (std::size_t k = 0; k < heroes.size(); ++k) {
            const Tally boss = runner.run(heroes[k], d, 0, true);
            findings.soloBoss[d][BalanceParty::className(kClasses[k])] = boss.rate();
            findings.potionsAtBoss[d][BalanceParty::className(kClasses[k])] = boss.fights ? boss.spent / boss.fights : 0;
            out << " " << percent(boss.rate()) << ", " << fixed(boss.fights ? boss.spent / boss.fights : 0, 0)
                << " g |";
        }
        out << "\n";
    }
}

void skipTable(std::ostream& out, const CGameDatabase& db, const Runner& runner, Findings& findings) {
    out << "\n## Skipping dungeons\n\nA party of four that left dungeon d-2 (its exit level, that dungeon's gear)"
           " and goes straight to dungeon d's boss, against a party at the level it would have on d's last floor:\n\n";
    out << "| boss of | skipping party | boss win rate | proper party | boss win rate |\n|---|---|---|---|---|\n";
    // Starts at 3 because the party skipping ahead comes from dungeon d-2. For d = 3 it has level
    // 6 and tier 1, against level 16 and tier 3 for the proper party; for d = 5 it is level 16 and
    // tier 3 against level 30 and tier 5.
    for (int d = 3; d <= 5; ++d) {
        const Stage early = kStages[d - 3];
        const Stage proper = kStages[d - 1];
        const Tally skip = runner.run(runner.party().partyOfFour(early.exit, d - 2), d, 0);
        findings.skipBoss[d] = skip.rate();
        const Tally fair = runner.run(runner.party().partyOfFour(proper.exit, tierFor(d, proper.exit)), d, 0);
        out << "| " << db.dungeonList.getDungeonByID(d).getName() << " | level " << early.exit << ", tier " << d - 2
            << " | " << percent(skip.rate()) << " | level " << proper.exit << ", tier " << d << " | "
            << percent(fair.rate()) << " |\n";
    }
}

void economyTables(std::ostream& out, const CGameDatabase& db) {
    const BalanceEconomy economy(db);
    out << "\n## Experience and gold per floor (estimated, not played)\n\nThese figures are worked out from the"
           " catalogue and the floor rules (tools/balance/BalanceEconomy.h), not taken from played floors: 58 rooms"
           " that may hold an event, each with chance 4/6, every non-boss event of the room-event file equally"
           " likely, about 1.25 hours walked per room visited, every fight met won, the events of the visited rooms"
           " resolved. Per member and floor, for a player who visits 40 % or 80 % of the rooms (the last floor"
           " includes the boss fight). Gold is the monsters' gold for the party; box value is the shop price of what"
           " the item boxes hold (loot sells for 80 %).\n\n";
    out << "| dungeon | floor | visits | fights | kills | fight exp | floor score | exp total | gold | boxes | box "
           "value |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const CDungeon& dungeon : db.dungeonList) {
        // Gives four rows per dungeon: both visit shares, each for an ordinary floor and for the
        // last one, which includes the boss.
        for (double share : {0.4, 0.8}) {
            for (bool last : {false, true}) {
                const BalanceEconomy::Floor f = economy.floor(dungeon.getID(), share, last);
                out << "| " << dungeon.getName() << " | " << (last ? "last" : "other") << " | "
                    << percent(share * 100) << " | " << fixed(f.fights, 1) << " | " << fixed(f.kills, 1) << " | "
                    << fixed(f.fightExp, 0) << " | " << fixed(f.floorScore, 0) << " | "
                    << fixed(f.fightExp + f.floorScore, 0) << " | " << fixed(f.gold, 0) << " | " << fixed(f.boxes, 1)
                    << " | " << fixed(f.boxValue, 0) << " |\n";
            }
        }
    }
    out << "\nEstimated level on leaving each dungeon, playing them in order once each from a fresh hero:\n\n";
    out << "| visits |";
    for (const CDungeon& dungeon : db.dungeonList) {
        out << " " << dungeon.getName() << " |";
    }
    out << "\n|---|";
    for (std::size_t k = 0; k < db.dungeonList.size(); ++k) {
        out << "---|";
    }
    out << "\n";
    for (double share : {0.4, 0.8}) {
        out << "| " << percent(share * 100) << " |";
        for (int level : economy.levelsAfterDungeons(share)) {
            out << " " << level << " |";
        }
        out << "\n";
    }
    // The planned exit levels stand under the two estimated rows, so a drift between the
    // catalogue's experience and the levels the fights are measured at shows in the same table.
    out << "| planned |";
    for (const Stage& s : kStages) {
        out << " " << s.exit << " |";
    }
    out << "\n";
}

// What the shop's prices mean against the estimated takings: can a player buy the next gear tier
// after a run of a dungeon?
void shopTable(std::ostream& out, const CGameDatabase& db, const Runner& runner, const Findings& findings) {
    // Needs the potion spending in findings, so floorTable and soloBossTable must have run before.
    // Missing entries count as no spending, which would make the purses look richer than measured.
    const BalanceEconomy economy(db);
    constexpr int kStartGold = 3000;
    out << "\n## The shop against the takings (estimated)\n\nThe estimated takings of one run of the whole"
           " dungeon (every floor at 40 % or 80 % of the rooms, the boss on the last; monster gold plus the item boxes"
           " sold at 80 %, an upper bound since found potions are mostly drunk) against the shop price of the next"
           " gear tier: one member's whole set (the cheapest and the dearest class; Fighter and Medic also buy a"
           " shield) and the sets of a party of four. \"Runs\" is how many runs at 40 % pay for the set, before"
           " potions and the hospital. The purse is a lone hero's gold at 40 % when it comes back from the dungeon:"
           " " << kStartGold << " to start with, every run's takings, less every tier bought on the way and the"
           " potions it drank (measured above: the floor runs with potions, the boss fight with potions), for the"
           " class whose purse is smallest.\n\n";
    out << "| after | takings 40% | takings 80% | next tier | one member | party of four | runs: one member |"
           " runs: party | lone hero's purse | affords it |\n|---|---|---|---|---|---|---|---|---|---|\n";
    std::map<std::string, double> purse;
    for (Occupation job : kClasses) {
        purse[BalanceParty::className(job)] = kStartGold;
    }
    // Row d stands after dungeon d and looks at tier d+1; row 0 is the start, with the opening
    // gold and no takings. The rows must run in order because each purse carries over to the next.
    for (int d = 0; d <= 4; ++d) {
        const int tier = d + 1;
        std::string name = "the start";
        double takings[2] = {0, 0};
        if (d >= 1) {
            name = db.dungeonList.getDungeonByID(d).getName();
            for (int k = 0; k < 2; ++k) {
                const BalanceEconomy::Floor run = economy.dungeonRun(d, k == 0 ? 0.4 : 0.8);
                // Gold of 2000 and boxes worth 500 give 2000 + 400 = 2400. Index 0 holds the 40 %
                // visit, which also feeds the purses and the run counts; index 1 is only printed.
                takings[k] = run.gold + 0.8 * run.boxValue;
            }
            const int depth = db.dungeonList.getDungeonByID(d).getDepth();
            for (Occupation job : kClasses) {
                const std::string cls = BalanceParty::className(job);
                const auto floorSpend = findings.potionsPerFloor.find(d);
                const auto bossSpend = findings.potionsAtBoss.find(d);
                // One run of the dungeon: its takings, less the potions of one floor times the
                // depth, less the potions of one boss fight. With takings of 2400, five floors at
                // 100 and a boss at 150, the purse grows by 1750.
                purse[cls] += takings[0] -
                              (floorSpend != findings.potionsPerFloor.end() ? depth * floorSpend->second.at(cls) : 0) -
                              (bossSpend != findings.potionsAtBoss.end() ? bossSpend->second.at(cls) : 0);
            }
        }
        int low = 0, high = 0, party = 0;
        bool foundOnly = false;
        for (Occupation job : kClasses) {
            const int price = runner.party().tierPrice(job, tier);
            // A price of 0 means the tier holds a piece that is not sold, so one such class is
            // enough to mark the tier as found only.
            foundOnly = foundOnly || price == 0;
            // Zero doubles as "no price yet", so the first class sets the lowest price.
            low = low == 0 ? price : std::min(low, price);
            high = std::max(high, price);
            party += price;
        }
        std::string poorest = BalanceParty::className(kClasses[0]);
        // On a tie the earlier pick stays. The purses are compared before anything is bought, so
        // the row shows what the hero brings to the shop.
        for (const auto& [cls, gold] : purse) {
            poorest = gold < purse[poorest] ? cls : poorest;
        }
        out << "| " << name << " | " << (d >= 1 ? fixed(takings[0], 0) : "") << " | "
            << (d >= 1 ? fixed(takings[1], 0) : "") << " | " << tier << " | ";
        // Leaves before the buying loop, so nothing is taken from the purses for a tier that has
        // no full price.
        if (foundOnly) {
            out << "only found | | | | " << fixed(purse[poorest], 0) << " (" << poorest << ") | |\n";
            continue;
        }
        // The run counts use the dearest class and the 40 % takings: a set of 3600 against 2400
        // gives 1.5 runs. The start row leaves them blank, since there are no takings to divide
        // by.
        out << low << "-" << high << " | " << party << " | " << (d >= 1 ? fixed(high / takings[0], 1) : "") << " | "
            << (d >= 1 ? fixed(party / takings[0], 1) : "") << " | " << fixed(purse[poorest], 0) << " (" << poorest
            << ") | ";
        bool all = true;
        for (Occupation job : kClasses) {
            const std::string cls = BalanceParty::className(job);
            const int price = runner.party().tierPrice(job, tier);
            // Each purse is tested before its price comes off, and the answer is yes only if all
            // four classes can pay. A purse may go below zero; the next dungeon's takings then
            // cover that debt first.
            all = all && purse[cls] >= price;
            purse[cls] -= price;  // bought now, or as soon as the next runs allow
        }
        out << (all ? "yes" : "not yet") << " |\n";
    }
}

}  // namespace

// The promises of the curve, checked on the figures above. Returns whether all of them hold.
bool verdict(std::ostream& out, const Findings& findings) {
    constexpr double kGapLimit = 15;
    bool allHold = true;
    // Each promise must go through this function: it returns the word to print and also remembers
    // a failure, which later decides the exit code.
    auto check = [&allHold](bool holds) {
        allHold = allHold && holds;
        return holds ? "yes" : "NO";
    };
    // The weakest class of a table of class -> rate (none at 0 % when the table was not measured).
    auto weakest = [](const auto& tables, const auto& key) {
        // The empty name marks that no class has been read yet, so the first one is taken even at
        // 100 %. An unmeasured table yields 0 %, so the promises resting on it fail instead of
        // passing unnoticed.
        std::pair<std::string, double> low{"", 100.0};
        const auto table = tables.find(key);
        if (table == tables.end()) {
            return std::pair<std::string, double>{"none", 0.0};
        }
        for (const auto& [job, rate] : table->second) {
            if (low.first.empty() || rate < low.second) {
                low = {job, rate};
            }
        }
        return low;
    };
    out << "\n## Verdict\n\n";
    // The key must match what fightTables stored, here dungeon 1 at level 1.
    const auto fresh = weakest(findings.soloPacks, std::pair<int, int>{1, kStages[0].entry});
    // The test uses the unrounded rate and is strict: 50.4 prints as 50% and holds, while exactly
    // 50 does not.
    out << "- A fresh hero of any class wins the first dungeon's fights more often than not: the weakest, "
        << fresh.first << ", wins " << percent(fresh.second) << " of them -> " << check(fresh.second > 50) << ".\n";
    const auto first = weakest(findings.soloBoss, 1);
    out << "- A lone hero of any class with potions beats the first dungeon's boss more often than not: the weakest, "
        << first.first << ", wins " << percent(first.second) << " -> " << check(first.second > 50) << ".\n";
    const auto second = weakest(findings.soloBoss, 2);
    out << "- A lone hero of any class with potions beats the second dungeon's boss at least sometimes (30 % or"
           " more): the weakest, "
        << second.first << ", wins " << percent(second.second) << " -> " << check(second.second >= 30) << ".\n";
    double skipBest = 0;
    for (const auto& [d, rate] : findings.skipBoss) {
        skipBest = std::max(skipBest, rate);
    }
    // No measured boss counts as a broken promise, because the best rate would otherwise stay at 0
    // and look like a success. The limit is on the exact value, so 9.6 prints as 10% and still
    // holds.
    out << "- A party that skips two dungeons cannot beat the third's boss, nor the fourth's or fifth's: it wins at"
           " most "
        << percent(skipBest) << " -> " << check(!findings.skipBoss.empty() && skipBest < 10) << ".\n";
    double widest = 0;
    std::string where;
    for (const auto& [stage, rates] : findings.soloPacks) {
        // The gap is taken within one dungeon and level. Rates of 92, 85, 80 and 70 give 22
        // points, above the limit of 15; the widest such gap decides, and its place is kept for
        // the report.
        double low = 100, high = 0;
        for (const auto& [job, rate] : rates) {
            low = std::min(low, rate);
            high = std::max(high, rate);
        }
        if (high - low > widest) {
            widest = high - low;
            where = "dungeon " + std::to_string(stage.first) + " at level " + std::to_string(stage.second);
        }
    }
    out << "- No class trails the others badly: the widest gap between the lone classes' \"all packs\" rates is "
        << fixed(widest, 0) << " points (" << where << ") -> " << check(widest < kGapLimit) << " (limit "
        << fixed(kGapLimit, 0) << ").\n";
    out << "\nWhat the figures leave out: traps (they take 5-12 % of HP per trap sprung, avoidable with the right room"
           " command), the hospital between floors, the HP and potions a lone hero has already spent on the floors"
           " before it reaches the boss (the boss fights start at full HP and MP with a full bag), equipment bought"
           " piece by piece (every member here wears the whole tier), and the player's own judgement beyond the"
           " policy. A lone hero is meant to clear the first two dungeons with potions; from the third boss on it"
           " needs companions. The experience and gold per floor and the shop table are estimates worked out from"
           " the catalogue and the floor rules, not played.\n";
    return allHold;
}

// Parses the options, loads the catalogue, then either traces one hero's fights or builds the full
// report. Exit code 2 stands for bad arguments, 1 for a catalogue that does not load or a report
// that cannot be written.
int main(int argc, char** argv) {
    std::string assets = MURKVALE_SOURCE_DIR "/assets";
    std::string outPath;
    int fights = 200;
    // --trace DUNGEON CLASS LEVEL PACK POTIONS: the logs of a lone hero's fights (pack 0: the boss
    // fight; POTIONS 1: with the floor's potions) instead of the report.
    int traceDungeon = 0, traceLevel = 1, tracePack = 0;
    bool tracePotions = false;
    std::string traceClass;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option missing its values falls through to the usage message, since the bounds are
        // part of each condition; --trace needs five more arguments.
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--fights" && i + 1 < argc) {
            // Text that is not a number reads as 0 and is raised to 1, so the rates have at least
            // one fight behind them.
            fights = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--out" && i + 1 < argc) {
            outPath = argv[++i];
        } else if (arg == "--trace" && i + 5 < argc) {
            traceDungeon = std::atoi(argv[++i]);
            traceClass = argv[++i];
            traceLevel = std::atoi(argv[++i]);
            tracePack = std::atoi(argv[++i]);
            tracePotions = std::atoi(argv[++i]) != 0;
        } else {
            std::cerr << "usage: murkvale_balance [--assets DIR] [--fights N] [--out FILE]"
                         " [--trace DUNGEON CLASS LEVEL PACK POTIONS]\n";
            return 2;
        }
    }
    CGameDatabase db;
    const CFileResult loaded = CDatabaseLoader(db, CDatabaseLoader::directorySource(assets)).loadDatabase();
    if (!loaded) {
        std::cerr << loaded.describe() << "\n";
        return 1;
    }
    const Runner runner(db, fights);
    // The dungeon number doubles as the switch: it stays 0 without --trace, and the program goes
    // on to the report. The class must be spelled exactly as className gives it.
    if (traceDungeon >= 1 && traceDungeon <= 5) {
        for (Occupation job : kClasses) {
            if (traceClass == BalanceParty::className(job)) {
                const CUser hero = runner.party().hero(job, traceLevel, tierFor(traceDungeon, traceLevel));
                // A pack outside 0..3 is pulled to the nearest end, so 7 fights a pack of three.
                // The number of fights comes from --fights, as for the report.
                const Tally tally = runner.run(hero, traceDungeon, std::clamp(tracePack, 0, 3), tracePotions, &std::cout);
                std::cout << "won " << tally.wins << " of " << tally.fights << "\n";
                return 0;
            }
        }
        std::cerr << "unknown class " << traceClass << "\n";
        return 2;
    }
    const BalanceEconomy economy(db);
    const std::vector<double> weights = economy.packWeights();

    // The command that made the report, as it was typed (the build directory is the tool's own).
    std::string buildDir = std::filesystem::path(argv[0]).parent_path().generic_string();
    std::string command = argv[0];
    for (int i = 1; i < argc; ++i) {
        command.append(" ").append(argv[i]);
    }
    // Turns the program's path into the directory for the printed build command:
    // "./build/murkvale_balance" leaves "./build", then "build". A program started without a
    // directory gives an empty path, printed as a dot.
    if (buildDir.rfind("./", 0) == 0) {
        buildDir.erase(0, 2);
    }
    if (buildDir.empty() || buildDir == ".") {
        buildDir = ".";
    }
    // The report is gathered in memory and the output file is opened only after all fights are
    // done, so an interrupted run leaves an earlier report untouched.
    std::ostringstream out;
    out << "# Balance report\n\nMade from assets/DefaultData with the game's combat rules (CCombatDriver) by\n\n"
           "    cmake --build " << buildDir << " --target murkvale_balance\n"
           "    " << command << "\n\n"
           "Every figure is reproducible: each fight's draws follow from a fixed clock value. The tool is in"
           " tools/balance; the content it measures is written by tools/balance/write_content.py.\n\n"
           "Each cell is the share of " << fights
        << " seeded fights won, starting at full HP and MP, no items, played by the policy in"
           " tools/balance/BalancePolicy.h. Members are built like a player builds them (tools/balance/BalanceParty.cpp):"
           " bonus points with the class's lean, skill points along the class's plan, the dungeon's gear tier where"
           " the level allows it. The party of four is a Fighter hero with an Archer, a Magician and a Medic from"
           " the tavern. \"All packs\" weighs the pack sizes as the room events do ("
        << percent(weights[1] * 100) << " / " << percent(weights[2] * 100) << " / " << percent(weights[3] * 100)
        << " for 1 / 2 / 3 monsters). A boss fight is the boss and two of the dungeon's monsters.\n\n## Win rates\n";
    Findings findings;
    // The order is also a dependency: these tables fill the findings that shopTable and verdict
    // read at the end. Moving either of those two up would make them work on empty maps.
    fightTables(out, db, runner, weights, findings);
    floorTable(out, db, runner, weights, findings);
    memberTable(out, db, runner);
    soloBossTable(out, db, runner, findings);
    skipTable(out, db, runner, findings);
    economyTables(out, db);
    shopTable(out, db, runner, findings);
    const bool promisesHold = verdict(out, findings);

    if (outPath.empty()) {
        std::cout << out.str();
    } else {
        std::ofstream file(outPath);
        file << out.str();
        if (!file) {
            std::cerr << "cannot write " << outPath << "\n";
            return 1;
        }
    }
    // Checked after the report is out, so a failing curve can still be read. A file that cannot be
    // written returns 1 before this point and hides the code 3.
    if (!promisesHold) {
        std::cerr << "a promise of the curve does not hold: see the verdict\n";
        return 3;
    }
    return 0;
}
