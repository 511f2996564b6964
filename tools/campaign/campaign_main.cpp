// murkvale-campaign: plays the whole game headless through its screens, a new hero of each class from the
// title to the last dungeon's boss, and writes what happened.
//
//   murkvale-campaign [--classes fighter,archer,magician,medic] [--seeds 1000[,2000...]] [--floors N]
//                     [--last-dungeon N] [--out FILE.md] [--assets DIR] [--data-dir DIR] [--quiet]
//                     [--soak FLOORS]
//
// Exit status 0 when every hero finished (or, with --soak, when the floors were played without a stop).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CampaignPlayer.h"

namespace fs = std::filesystem;

namespace {

// The defaults play each of the four classes once with seed 1000. A soak of 0 means the normal
// run, and an empty out means that no report is written. With an empty dataDir, main makes its own
// folder under the system's temporary directory. The command text is filled by parse and ends up
// in the report.
struct Options {
    std::vector<Occupation> classes{OCCUPATION_FIGHTER, OCCUPATION_ARCHER, OCCUPATION_MAGICIAN, OCCUPATION_MEDIC};
    std::vector<long long> seeds{1000};
    int floors = 400;
    int lastDungeon = 5;
    int soak = 0;
    std::string out;
    std::string assets = MURKVALE_ASSET_ROOT;
    std::string dataDir;
    bool quiet = false;
    std::string command;
};

// Cuts at commas and keeps empty parts between them: "1,,2" gives three parts, while "" gives none
// and "1," gives just "1".
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
}

// Fills o from the arguments and returns false on the first one it can't use, leaving o partly
// filled, so the caller must not go on with it. Numbers go through atoi and atoll, which read text
// without leading digits as 0 rather than refusing it.
bool parse(int argc, char** argv, Options& o) {
    o.command = "murkvale-campaign";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        o.command += " " + a;
        if (a == "--quiet") {
            o.quiet = true;
            continue;
        }
        // Every option but --quiet takes a value, so one standing last on the line is refused
        // here. The value is taken before the name is looked at, and whatever follows an option
        // counts as its value even if it starts with dashes.
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        o.command += " " + v;
        if (a == "--classes") {
            // The given list replaces the default one. Order and repeats are kept, so
            // "medic,medic" plays two medics.
            o.classes.clear();
            for (const std::string& c : split(v)) {
                if (c == "fighter") o.classes.push_back(OCCUPATION_FIGHTER);
                else if (c == "archer") o.classes.push_back(OCCUPATION_ARCHER);
                else if (c == "magician") o.classes.push_back(OCCUPATION_MAGICIAN);
                else if (c == "medic") o.classes.push_back(OCCUPATION_MEDIC);
                else return false;
            }
        } else if (a == "--seeds") {
            o.seeds.clear();
            for (const std::string& s : split(v)) o.seeds.push_back(std::atoll(s.c_str()));
        } else if (a == "--floors") o.floors = std::atoi(v.c_str());
        else if (a == "--last-dungeon") o.lastDungeon = std::atoi(v.c_str());
        else if (a == "--soak") o.soak = std::atoi(v.c_str());
        else if (a == "--out") o.out = v;
        else if (a == "--assets") o.assets = v;
        else if (a == "--data-dir") o.dataDir = v;
        else return false;
    }
    // An empty value for --classes or --seeds splits into no parts and leaves its list empty.
    // Refusing that here also protects the soak, which takes a remainder by the number of classes
    // and reads the first seed.
    return !o.classes.empty() && !o.seeds.empty();
}

// The highest resident set the process has reached so far, which Linux gives in kB. It never goes
// down, so it can't show memory being given back; currentRssKb is there for that.
long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The current resident set (kB) from /proc, 0 where there is none.
long currentRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The 6 skips "VmRSS:"; atol then passes over the blanks before the number and stops at
        // the unit behind it.
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Turns seconds into hours with one decimal: 5400 becomes "1.5".
std::string hoursText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds / 3600.0);
    return text;
}

// Writes the report anew at path: a summary table with one row per hero, then a section per hero
// with its floors. Only the notes of an earlier report at the same path are carried over.
void writeReport(const Options& o, const std::vector<CampaignPlayer::Report>& reports, const std::string& path) {
    // Hand-written notes from a "## Notes" line on survive a new report.
    std::string notes;
    {
        // The old file has to be read before the output stream below opens the same path, because
        // opening it empties the file. A path that doesn't exist yet gives no lines and so no
        // notes.
        std::ifstream old(path);
        std::string line;
        bool keeping = false;
        while (std::getline(old, line)) {
            // Once the heading is met, keeping stays true to the end of the file, so later
            // headings are kept too. The line must match exactly; a trailing blank would lose the
            // notes.
            keeping |= line == "## Notes";
            if (keeping) notes += line + "\n";
        }
    }
    std::ofstream out(path);
    out << "# Campaign report\n\n";
    out << "Made by playing the game through its screens headless, a new hero of each class from the title on:\n\n";
    out << "    " << o.command << "\n\n";
    out << "The player (tools/campaign) taps what a player taps: the start screen, the class choice, the hub's "
           "menu, the hospital, the tavern, the shop, the status and skill screens, the dungeon selection, the "
           "floor's doors, item boxes, room commands and stairs, and the fight's commands. It reads the game's "
           "state to decide; every change goes through a tap. Each fight's choices come from the policy of the "
           "balance runs (tools/balance/BalancePolicy.h). The clock the game seeds its generator from runs on "
           "with the game's time from the seed, so every floor and fight differs and a run replays.\n\n";
    out << "## Per class and seed\n\n";
    // The header, the rule under it and the row written in the loop must keep the same number of
    // cells, 13 now, or the table breaks.
    out << "| class | seed | finished | floors | dungeon hours | fights | members fallen | game overs | "
           "hero level | companions | gold at the end | play time (h) | taps |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& r : reports) {
        std::string companions;
        for (int l : r.companionLevels) companions += (companions.empty() ? "" : ", ") + std::to_string(l);
        // The last entry stands for the gold at the end, or 0 when nothing was recorded.
        const int gold = r.goldOverTime.empty() ? 0 : r.goldOverTime.back().second;
        out << "| " << getOccupationName(r.job) << " | " << r.seed << " | " << (r.finished ? "yes" : "no") << " | "
            << r.floors << " | " << r.hours << " | " << r.fights << " | " << r.deaths << " | " << r.gameOvers
            << " | " << r.heroLevel << " | " << (companions.empty() ? "-" : companions) << " | " << gold << " | "
            << hoursText(r.gameSeconds) << " | " << r.taps << " |\n";
    }
    out << "\n";
    for (const auto& r : reports) {
        out << "### " << getOccupationName(r.job) << ", seed " << r.seed << "\n\n";
        if (!r.stuck.empty()) out << "Stopped: " << r.stuck << ".\n\n";
        if (!r.gameOverPlaces.empty()) {
            out << "Game overs:";
            for (std::size_t i = 0; i < r.gameOverPlaces.size(); ++i) out << (i ? "; " : " ") << r.gameOverPlaces[i];
            out << ".\n\n";
        }
        out << "Potions drunk between fights: " << r.potionsDrunk << "; hospital revivals: " << r.revivals
            << "; list drags that opened a question: " << r.questionsFromDrags << ".\n\n";
        if (!r.clears.empty()) {
            out << "Bosses beaten:";
            for (std::size_t i = 0; i < r.clears.size(); ++i) out << (i ? "; " : " ") << r.clears[i];
            out << ".\n\n";
        }
        out << "Gold over time:";
        for (std::size_t i = 0; i < r.goldOverTime.size(); ++i) {
            const auto& g = r.goldOverTime[i];
            // Entries whose label starts with "hired", and those made after the shop, are left out
            // of this line. They still count for the table above, which takes the last entry
            // whatever its label.
            if (g.first.rfind("hired", 0) == 0 || g.first == "after the shop") continue;
            out << (i ? ", " : " ") << g.first << " " << g.second;
        }
        out << ".\n\n";
        out << "| # | dungeon | floor | hours | fights | kills | hero level | gold after |\n|---|---|---|---|---|---|---|---|\n";
        int n = 0;
        for (const auto& f : r.floorLines) {
            out << "| " << ++n << " | " << f.dungeon << " | " << f.floor << (f.cleared ? " (boss)" : "") << " | "
                << f.hours << " | " << f.fights << " | " << f.kills << " | " << f.level << " | " << f.gold << " |\n";
        }
        out << "\n";
    }
    // The notes go last because everything from their heading on is kept by the next run;
    // generated text written after them would be kept as well and pile up.
    out << notes;
}

}  // namespace

// Runs either the soak or one hero for each pair of class and seed, each in a data folder of its
// own that is emptied before play and removed after it. Returns 2 for bad usage, otherwise 0 or 1.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: murkvale-campaign [--classes fighter,archer,magician,medic] [--seeds S[,S...]]\n"
                     "         [--floors N] [--last-dungeon N] [--out FILE.md] [--assets DIR] [--data-dir DIR]\n"
                     "         [--quiet] [--soak FLOORS]\n";
        return 2;
    }
    // Passed to the folder calls so that a failed removal or creation doesn't throw and end the
    // run.
    std::error_code ec;
    // The process id in the name keeps runs going on at the same time out of each other's folders.
    const fs::path base = o.dataDir.empty() ? fs::temp_directory_path() / ("murkvale-campaign-" + std::to_string(::getpid()))
                                            : fs::path(o.dataDir);
    std::vector<CampaignPlayer::Report> reports;
    bool allFinished = true;
    if (o.soak > 0) {
        // The soak: heroes played one after another until the floors are played; memory at the start and end.
        int played = 0, runs = 0, stops = 0;
        long rssAfterFirst = 0;
        const long startRss = currentRssKb();
        while (played < o.soak) {
            // Goes round the classes in their given order: with four classes, run 4 plays the
            // first one again.
            const Occupation job = o.classes[static_cast<std::size_t>(runs) % o.classes.size()];
            CampaignPlayer::Options po;
            po.assets = o.assets;
            po.dataDir = (base / ("soak" + std::to_string(runs))).string();
            fs::remove_all(po.dataDir, ec);
            fs::create_directories(po.dataDir, ec);
            // Each run gets another seed, counted up from the first one given; the others are not
            // used here. From 1000 the third run gets 1000 + 2 * 100003 = 201006.
            po.seed = o.seeds[0] + runs * 100003LL;
            po.job = job;
            // Caps the last hero so that the total isn't overshot: for a soak of 1000 with 400
            // floors a hero, heroes who use up their cap get 400, 400 and 200.
            po.maxFloors = std::min(o.floors, o.soak - played);
            po.lastDungeon = o.lastDungeon;
            po.progress = !o.quiet;
            CampaignPlayer player(po);
            const CampaignPlayer::Report r = player.play();
            played += r.floors;
            // A hero who reached the cap was merely cut off; a stop is one who neither finished
            // nor got that far.
            stops += !r.finished && r.floors < po.maxFloors ? 1 : 0;
            ++runs;
            fs::remove_all(po.dataDir, ec);
            // Taken once the first run has loaded what it needs, so growth from here to the end
            // tells more about a leak than growth from the start.
            if (runs == 1) rssAfterFirst = currentRssKb();
            std::printf("soak: run %d (%s) %d floors%s; %d floors in all; RSS %ld kB, peak %ld kB\n", runs,
                        getOccupationName(job), r.floors, r.stuck.empty() ? "" : (", stopped: " + r.stuck).c_str(),
                        played, currentRssKb(), peakRssKb());
            std::fflush(stdout);
            // A run without floors brings the total no nearer, so the loop might never end.
            if (r.floors == 0) break;
        }
        std::printf("soak: %d floors in %d runs, %d stops; RSS at the start %ld kB, after the first run %ld kB, "
                    "at the end %ld kB; peak %ld kB\n",
                    played, runs, stops, startRss, rssAfterFirst, currentRssKb(), peakRssKb());
        fs::remove_all(base, ec);
        return played >= o.soak ? 0 : 1;
    }
    for (Occupation job : o.classes) {
        for (long long seed : o.seeds) {
            CampaignPlayer::Options po;
            po.assets = o.assets;
            po.dataDir = (base / (std::string(getOccupationName(job)) + "-" + std::to_string(seed))).string();
            fs::remove_all(po.dataDir, ec);
            fs::create_directories(po.dataDir, ec);
            po.seed = seed;
            po.job = job;
            po.maxFloors = o.floors;
            po.lastDungeon = o.lastDungeon;
            po.progress = !o.quiet;
            CampaignPlayer player(po);
            reports.push_back(player.play());
            // This reference holds only until the next push_back, which may move the reports.
            const auto& r = reports.back();
            // One unfinished hero makes the exit status 1, but the remaining heroes are still
            // played.
            allFinished &= r.finished;
            std::printf("%s seed %lld: %s after %d floors, %d fights, %d game overs, hero level %d%s%s\n",
                        getOccupationName(job), seed, r.finished ? "finished" : "not finished", r.floors, r.fights,
                        r.gameOvers, r.heroLevel, r.stuck.empty() ? "" : "; stopped: ", r.stuck.c_str());
            std::fflush(stdout);
            fs::remove_all(po.dataDir, ec);
        }
    }
    // Only the temporary folder made here is removed; one given with --data-dir stays, without the
    // heroes' subfolders.
    if (o.dataDir.empty()) fs::remove_all(base, ec);
    // Written even when some hero didn't finish, so the report can tell where that one stopped.
    if (!o.out.empty()) writeReport(o, reports, o.out);
    return allFinished ? 0 : 1;
}
