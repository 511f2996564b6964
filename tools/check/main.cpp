// murkvale-check: loads the game's database and the player's profile the way the start screen
// does, and prints a summary. Any error prints one clear message and exits non-zero.
//
//   murkvale-check [--assets DIR] [--data-dir DIR] [--backup]
//     --assets DIR     folder holding DefaultData/*.dat (default: assets)
//     --data-dir DIR   folder of the save files (default: $XDG_DATA_HOME/murkvale,
//                      else ~/.local/share/murkvale)
//     --backup         load the kept older generation of the profile instead
// Exit codes: 0 all loaded (or no profile yet), 1 a database or profile error, 2 bad usage.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/CDatabaseLoader.h"
#include "data/CPlayerProfile.h"
#include "data/CProfileStore.h"
#include "model/ModelMath.h"
#include "model/PartyRules.h"

namespace {

// Picks the folder used when --data-dir is absent. An XDG_DATA_HOME of /x gives /x/murkvale, and
// otherwise the path is built under HOME.
std::string defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset; otherwise the result would be /murkvale at
    // the root of the file system.
    if (xdg != nullptr && xdg[0] != '\0') {
        return std::string(xdg) + "/murkvale";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path starts at ".", so it depends on the working directory.
    return std::string(home != nullptr ? home : ".") + "/.local/share/murkvale";
}

// Hands back the bad-usage exit code, so main can print the message and leave in a single return
// statement.
int usage(const char* message) {
    std::fprintf(stderr, "murkvale-check: %s\nusage: murkvale-check [--assets DIR] [--data-dir DIR] [--backup]\n",
                 message);
    return 2;
}

void printMember(const char* role, const CPartyMember& m) {
    const AbillityPoints a = m.getAbillity();
    std::printf("  %-9s %-12s %-8s level %2d  HP %d/%d  MP %d/%d  ATK %d DEF %d MATK %d  skills %zu  worn %d\n", role,
                m.getName().c_str(), getOccupationName(m.getJob()), m.getLevel(), m.getHP(), m.getMHP(), m.getMP(),
                m.getMMP(), truncateToInt(a.atk), truncateToInt(a.def), truncateToInt(a.matk),
                m.getSkillList().size(), m.getEquipmentItemList().getWornCount());
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    std::string dataDirectory = defaultDataDirectory();
    ProfileGeneration which = ProfileGeneration::Current;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--data-dir") && i + 1 < argc) {
            (arg == "--assets" ? assets : dataDirectory) = argv[++i];
        } else if (arg == "--backup") {
            which = ProfileGeneration::Backup;
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: murkvale-check [--assets DIR] [--data-dir DIR] [--backup]\n");
            return 0;
        } else {
            return usage(("unknown or incomplete option \"" + arg + "\"").c_str());
        }
    }

    CGameDatabase db;
    CDatabaseLoader loader(db, CDatabaseLoader::directorySource(assets));
    const CFileResult loaded = loader.loadDatabase();
    if (!loaded) {
        std::fprintf(stderr, "murkvale-check: the database in %s cannot be loaded: %s\n", assets.c_str(),
                     loaded.describe().c_str());
        return 1;
    }
    std::printf("database %s/DefaultData: %zu skills, %zu skill effects, %zu items, %zu room events, %zu dungeons, "
                "%zu dungeon monsters, %zu monsters, %zu statuses, %zu companions, %zu hospital services\n",
                assets.c_str(), db.skillList.size(), db.skillHasEffectList.size(), db.itemList.size(),
                db.roomEventList.size() - 1, db.dungeonList.size(), db.dungeonHasMonsterList.size(),
                db.monsterList.size(), db.statusList.size(), db.charactorList.size(), db.hospitalItemList.size());

    // Only a folder that is not there holds no profile yet; a file in its place (or one that cannot
    // be looked at) is an error, since no game could save there.
    std::error_code ec;
    const auto status = std::filesystem::status(dataDirectory, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        std::fprintf(stderr, "murkvale-check: the data directory %s is not a folder\n", dataDirectory.c_str());
        return 1;
    }
    if (ec && ec != std::errc::no_such_file_or_directory) {
        std::fprintf(stderr, "murkvale-check: the data directory %s cannot be looked at: %s\n", dataDirectory.c_str(),
                     ec.message().c_str());
        return 1;
    }
    CPlayerProfile profile(dataDirectory);
    if (which == ProfileGeneration::Current && !profile.isExistUserData()) {
        std::printf("profile %s: none yet (a new game would start)\n", dataDirectory.c_str());
        return 0;
    }
    CUser hero;
    const CFileResult read = profile.loadPlayerInfo(db.skillList, db.itemList, hero, which);
    if (!read) {
        std::fprintf(stderr, "murkvale-check: the profile in %s is damaged: %s\n", dataDirectory.c_str(),
                     read.describe().c_str());
        if (which == ProfileGeneration::Current && profile.hasBackup()) {
            std::fprintf(stderr, "murkvale-check: an older copy is kept; check it with --backup\n");
        }
        return 1;
    }
    const long long generation = static_cast<long long>(CProfileStore(dataDirectory).currentGeneration());
    std::printf("profile %s%s: %s%s\n", dataDirectory.c_str(), which == ProfileGeneration::Backup ? " (backup)" : "",
                generation > 0 ? ("save generation " + std::to_string(generation)).c_str()
                               : "written without a generation marker",
                profile.hasBackup() ? ", backup kept" : "");
    printMember("hero", hero);
    for (int i = 0; i < hero.getUserHasCharactorCount(); ++i) {
        printMember("companion", hero.getUserHasCharactor()[static_cast<std::size_t>(i)]);
    }
    std::printf("  gold %d, bag %zu/%d entries, %d item rows, %zu dungeons cleared, tutorial %s\n",
                hero.getUserInventory().getGold(), hero.getUserInventory().getItemList().size(),
                CInventory::kCapacity, getExistItemCount(hero), hero.getClearDungeonList().size(),
                hero.getDidTutorial() ? "read" : "not read");
    return 0;
}
