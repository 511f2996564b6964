#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/Occupation.h"

#include "CampaignDriver.h"
#include "ScreenSeen.h"

class CUser;
class CGameDatabase;
class DungeonScene;
class CombatScene;
class CPartyMember;

// One new hero played from the title to the last dungeon's boss, through the screens, with a simple
// policy: in the village it heals at the hospital, hires companions, buys and wears better gear and
// potions, spends bonus and skill points; in a dungeon it explores a share of every floor, takes the item
// boxes, answers traps with their safest command, fights with the balance runs' policy (heals, buffs, the
// strongest affordable attack, potions) and goes down the stairs; it goes back to an easier dungeon while
// the hero's level is below the level a dungeon is meant for.
class CampaignPlayer {
public:
    struct Options {
        std::string assets;
        std::string dataDir;
        std::int64_t seed = 1000;
        Occupation job = OCCUPATION_FIGHTER;
        int maxFloors = 400;           // stop after this many floors played
        int lastDungeon = 5;           // the campaign ends when this dungeon's boss is beaten
        bool progress = true;          // a line per floor on stdout
    };

    // A line per floor played.
    struct FloorLine {
        int dungeon = 0, floor = 0, hours = 0, fights = 0, kills = 0, gold = 0, level = 0;
        bool cleared = false;  // the dungeon's boss fell on this floor
    };

    struct Report {
        Occupation job = OCCUPATION_FIGHTER;
        std::int64_t seed = 0;
        bool finished = false;     // the last dungeon's boss was beaten
        int floors = 0, hours = 0, fights = 0, deaths = 0, gameOvers = 0, revivals = 0;
        int heroLevel = 0;
        std::vector<int> companionLevels;
        std::vector<std::pair<std::string, int>> goldOverTime;  // (moment, gold)
        std::vector<std::pair<std::string, int>> levelsOverTime;
        std::vector<FloorLine> floorLines;
        std::vector<std::string> clears;  // "Damp Cave after 4 floors, level 7"
        std::vector<std::string> gameOverPlaces;  // "Goblin Fortress 3F, the boss"
        int potionsDrunk = 0;
        int questionsFromDrags = 0;       // list drags that began on the selected row and opened its question             // on the status screen, between fights
        std::string stuck;                // where the player stopped, when it did not finish
        double gameSeconds = 0;
        int taps = 0;
    };

    explicit CampaignPlayer(Options options);
    Report play();

private:
    // Title, name, class, tutorial: the hub.
    bool startNewGame();
    // The hub's errands, then a dungeon.
    void village();
    void hospital();
    void tavern();
    void shop();
    void statusAndSkills();
    void enterDungeon();
    int chooseDungeon() const;  // index in the catalogue
    // A floor until it is left (stairs, exit, game over).
    void floor();
    bool floorStep(DungeonScene& d);
    void fight();
    // Potions from the bag on the status screen, for the members low on HP or MP; true when one was drunk.
    bool drinkPotions(double hpBelow, double mpBelow);
    void gameOver();

    // Taps, waits and the checks between them.
    bool tapNode(const std::string& path);
    bool tapAt(float x, float y);
    bool waitFor(const std::function<bool()>& done, double seconds);
    bool waitForKind(const std::string& kind, double seconds);
    void fail(const std::string& where);
    bool stopped() const { return !report_.stuck.empty() || report_.finished; }
    void noteGold(const std::string& moment);

    CUser& user() const;
    const CGameDatabase& db() const;
    CPartyMember* member(int index) const;  // 0 the hero, 1..3 companions
    int partySize() const;
    double partyHealth() const;  // the living members' HP over their maxima, 0..1
    bool scrollIntoView(const std::string& viewPath, const std::string& rowPath);

    Options o_;
    CampaignDriver driver_;
    Report report_;
    int dungeonIndex_ = -1;  // the dungeon being played
    int floorFights_ = 0, floorKills_ = 0;
    std::set<int> boxesTaken_;
    std::set<int> unreachable_;
    ScreenSeen floorSeen_;
    unsigned fightSerial_ = 0;
    double lastProgress_ = 0;
    int floorNumber_ = 0;
    int drinkHour_ = -100;  // the floor hour of the last potion break
};
