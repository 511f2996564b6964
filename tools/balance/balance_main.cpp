// murkvale_balance: fights typical parties against every dungeon's packs and boss with the game's
// own combat rules (CCombatDriver), many seeded fights each, and prints a Markdown report with the
// win rates and the experience and gold a floor yields.
//
//   murkvale_balance [--assets DIR] [--fights N] [--out FILE]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
const Stage kStages[] = {{1, 3, 6}, {6, 8, 11}, {11, 13, 16}, {16, 19, 23}, {23, 26, 30}};
// The gear a party wears at a level in dungeon d: that dungeon's tier, bought in the village.
// The last tier is only found in the last dungeon, so there the party wears the tier before it
// until it leaves.
int tierFor(int dungeonID, int level) {
    return dungeonID == 5 && level < kStages[4].exit ? 4 : dungeonID;
}
const Occupation kClasses[] = {OCCUPATION_FIGHTER, OCCUPATION_ARCHER, OCCUPATION_MAGICIAN, OCCUPATION_MEDIC};

struct Tally {
    int fights = 0;
    int wins = 0;
    long turns = 0;
    double hpLeft = 0;  // party HP share left after a win
    double spent = 0;   // shop price of the items used

    double rate() const { return fights > 0 ? 100.0 * wins / fights : 0.0; }
};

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

class Runner {
public:
    Runner(const CGameDatabase& db, int fights) : db_(db), fights_(fights), party_(db) {
        catalogues_.skills = &db.skillList;
        catalogues_.skillEffects = &db.skillHasEffectList;
        catalogues_.statuses = &db.statusList;
        catalogues_.items = &db.itemList;
    }

    // pack 1..3: a normal encounter of that size; 0: the boss fight (boss and two monsters).
    Tally run(const CUser& party, int dungeonID, int pack) const {
        Tally tally;
        const CDungeonHasMonsterList links = db_.dungeonHasMonsterList.getDungeonHasMonsterByDungeonID(dungeonID);
        CCombatDriver::Options options;
        options.keepLog = false;
        options.maxTurns = 100;
        for (int seed = 0; seed < fights_; ++seed) {
            // Every draw of the encounter and of the fight follows from the fixed clock.
            GameClock::fix(1000003L * dungeonID + 7919L * pack + seed);
            CMonsterList encounter;
            if (pack == 0) {
                encounter = CMonsterList::getBossMonster(db_.monsterList, links);
                for (const CMonster& m : CMonsterList::getRandumMonsterList(db_.monsterList, links, 2)) {
                    encounter.insertMonster(m);
                }
            } else {
                encounter = CMonsterList::getRandumMonsterList(db_.monsterList, links, pack);
            }
            CUser fighters = party;
            const CCombatDriver::Result result =
                CCombatDriver::fight(encounter, fighters, catalogues_,
                                     BalancePolicy::sensible(db_.skillHasEffectList, static_cast<unsigned>(seed)),
                                     options);
            ++tally.fights;
            tally.turns += result.turns;
            if (result.outcome == CCombat::Outcome::Victory) {
                ++tally.wins;
                tally.hpLeft += hpShare(fighters);
            }
        }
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
            CUser fighters = party;
            if (potions) {
                addPotions(fighters, dungeonID);
            }
            const int bagValue = this->bagValue(fighters);
            bool alive = true;
            for (int k = 0; k < fights && alive; ++k) {
                const long clock = 5000011L * dungeonID + 104729L * seed + 31L * k;
                // The pack size from the event mix, by a draw of its own.
                const double pick = static_cast<double>((clock * 2654435761L) % 1000) / 1000.0;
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
                if (alive && potions) {
                    drinkBetweenFights(fighters);
                }
            }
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
        const char* hp = dungeonID <= 1 ? "Red Potion" : (dungeonID <= 3 ? "Orange Potion" : "White Potion");
        const char* mp = dungeonID <= 2 ? "Blue Potion" : "Mana Draught";
        for (const auto& [name, count] : {std::pair<const char*, int>{hp, 10}, {mp, 5}}) {
            for (const CItem& item : db_.itemList) {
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
            while (member.getHP() > 0 && member.getHP() * 2 < member.getMHP()) {
                auto potion = std::find_if(bag.begin(), bag.end(), [](const CUserHasItem& owned) {
                    return owned.getItemType() == ITEM_TYPE_USE && !owned.getIsUseableToDieTarget() &&
                           (owned.getHealthPoint() > 0 || owned.getHealthRate() > 0);
                });
                if (potion == bag.end()) {
                    return;
                }
                const int gain = static_cast<int>(static_cast<float>(potion->getHealthPoint()) +
                                                  static_cast<float>(member.getMHP()) * potion->getHealthRate() / 100.0f);
                member.setHP(std::min(member.getMHP(), member.getHP() + gain));
                user.getUserInventory().removeItemByID(potion->getID(), 1);
            }
        };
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
    std::map<std::pair<int, int>, std::map<std::string, double>> soloPacks;  // (dungeon, level) -> class -> %
    std::map<int, double> skipBoss;                                          // dungeon -> %
};

void fightTables(std::ostream& out, const CGameDatabase& db, const Runner& runner,
                 const std::vector<double>& packWeights, Findings& findings) {
    for (const CDungeon& dungeon : db.dungeonList) {
        const int d = dungeon.getID();
        if (d < 1 || d > 5) {
            continue;
        }
        const Stage stage = kStages[d - 1];
        out << "\n### " << d << ". " << dungeon.getName() << " (" << dungeon.getDepth() << " floors, gear tier " << d
            << (d == 5 ? " (tier 4 until the exit level: tier 5 is only found here)" : "") << ")\n\n";
        out << "| party | level | pack of 1 | pack of 2 | pack of 3 | all packs | boss | turns (pack of 3) |\n";
        out << "|---|---|---|---|---|---|---|---|\n";
        for (int level : {stage.entry, stage.mid, stage.exit}) {
            std::vector<std::pair<std::string, CUser>> parties;
            for (Occupation job : kClasses) {
                parties.emplace_back(std::string(BalanceParty::className(job)) + " alone",
                                     runner.party().hero(job, level, tierFor(d, level)));
            }
            parties.emplace_back("party of four", runner.party().partyOfFour(level, tierFor(d, level)));
            for (const auto& [label, party] : parties) {
                Tally packs[4];
                double weighted = 0;
                for (int n = 1; n <= 3; ++n) {
                    packs[n] = runner.run(party, d, n);
                    weighted += packWeights[static_cast<std::size_t>(n)] * packs[n].rate();
                }
                const Tally boss = runner.run(party, d, 0);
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
                const std::vector<double>& packWeights) {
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
        const int fights = static_cast<int>(economy.floor(d, 0.4, false).fights + 0.5);
        out << "| " << dungeon.getName() << " | " << fights << " | " << level << " |";
        std::vector<CUser> parties;
        for (Occupation job : kClasses) {
            parties.push_back(runner.party().hero(job, level, tierFor(d, level)));
        }
        parties.push_back(runner.party().partyOfFour(level, tierFor(d, level)));
        for (const CUser& party : parties) {
            const Tally run = runner.floorRun(party, d, fights, packWeights, false);
            out << " " << percent(run.rate()) << " (HP " << percent(run.wins ? 100.0 * run.hpLeft / run.wins : 0.0)
                << ") |";
        }
        out << "\n| | | with potions |";
        for (const CUser& party : parties) {
            const Tally run = runner.floorRun(party, d, fights, packWeights, true);
            out << " " << percent(run.rate()) << ", " << fixed(run.fights ? run.spent / run.fights : 0, 0) << " g |";
        }
        out << "\n";
    }
}

void skipTable(std::ostream& out, const CGameDatabase& db, const Runner& runner, Findings& findings) {
    out << "\n## Skipping dungeons\n\nA party of four that left dungeon d-2 (its exit level, that dungeon's gear)"
           " and goes straight to dungeon d's boss, against a party at the level it would have on d's last floor:\n\n";
    out << "| boss of | skipping party | boss win rate | proper party | boss win rate |\n|---|---|---|---|---|\n";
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
    out << "\n## Experience and gold per floor\n\nPer member and floor, for a player who visits 40 % or 80 % of the"
           " rooms (the last floor includes the boss fight). Box value is the shop price of what the item boxes"
           " hold (loot sells for 80 %).\n\n";
    out << "| dungeon | floor | visits | fights | kills | fight exp | floor score | exp total | gold | boxes | box "
           "value |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const CDungeon& dungeon : db.dungeonList) {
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
    out << "\nLevel on leaving each dungeon, playing them in order once each from a fresh hero:\n\n";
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
    out << "| planned |";
    for (const Stage& s : kStages) {
        out << " " << s.exit << " |";
    }
    out << "\n";
}

}  // namespace

// The three promises of the curve, checked on the figures above.
void verdict(std::ostream& out, const Findings& findings) {
    out << "\n## Verdict\n\n";
    double freshWorst = 100.0;
    std::string freshClass;
    for (const auto& [job, rate] : findings.soloPacks.at({1, kStages[0].entry})) {
        if (rate < freshWorst) {
            freshWorst = rate;
            freshClass = job;
        }
    }
    out << "- A fresh hero of any class wins the first dungeon's fights more often than not: the weakest, "
        << freshClass << ", wins " << percent(freshWorst) << " of them -> " << (freshWorst > 50 ? "yes" : "NO") << ".\n";
    const double skip = findings.skipBoss.count(3) ? findings.skipBoss.at(3) : 100.0;
    out << "- A party that skips two dungeons cannot beat the third's boss: it wins " << percent(skip) << " -> "
        << (skip < 10 ? "yes" : "NO") << ".\n";
    double widest = 0;
    std::string where;
    for (const auto& [stage, rates] : findings.soloPacks) {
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
        << fixed(widest, 0) << " points (" << where << ") -> " << (widest <= 25 ? "yes" : "NO") << " (limit 25).\n";
    out << "\nWhat the figures leave out: traps (they take 5-12 % of HP per trap sprung, avoidable with the right room"
           " command), the hospital between floors, equipment bought piece by piece (every member here wears the whole"
           " tier), and the player's own judgement beyond the policy. Boss fights are built for a party; a lone hero"
           " wins none of them and is expected to hire companions. The experience and gold per floor are worked out"
           " from the catalogue and the floor rules, not played.\n";
}

int main(int argc, char** argv) {
    std::string assets = MURKVALE_SOURCE_DIR "/assets";
    std::string outPath;
    int fights = 200;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--fights" && i + 1 < argc) {
            fights = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--out" && i + 1 < argc) {
            outPath = argv[++i];
        } else {
            std::cerr << "usage: murkvale_balance [--assets DIR] [--fights N] [--out FILE]\n";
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
    const BalanceEconomy economy(db);
    const std::vector<double> weights = economy.packWeights();

    std::ostringstream out;
    out << "# Balance report\n\nMade from assets/DefaultData with the game's combat rules (CCombatDriver) by\n\n"
           "    cmake --build build --target murkvale_balance\n"
           "    ./build/murkvale_balance --fights " << fights << " --out docs/balance.md\n\n"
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
    fightTables(out, db, runner, weights, findings);
    floorTable(out, db, runner, weights);
    skipTable(out, db, runner, findings);
    economyTables(out, db);
    verdict(out, findings);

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
    return 0;
}
