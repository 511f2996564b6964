// murkvale: the game program. Options in docs/scripts.md.


#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/DemoScene.h"
#include "app/ProgramOptions.h"
#include "combat/CombatScene.h"
#include "frontend/engine/Scene.h"

#if !defined(MURKVALE_NO_TITLE) && __has_include("frontend/flow/IntroScene.h")
#include "frontend/flow/IntroScene.h"
#define MURKVALE_HAS_TITLE 1
#endif
#if !defined(MURKVALE_NO_TITLE) && __has_include("exploration/DungeonScene.h")
#include "exploration/DungeonScene.h"
#define MURKVALE_HAS_DUNGEON 1
#endif

namespace {
// The assets beside the program when installed, else those of the build tree.
std::string defaultAssets(const char* argv0) {
    std::error_code ec;
    // A bare program name has no parent path, so this becomes plain "assets", looked up in the
    // working directory.
    std::filesystem::path beside = std::filesystem::path(argv0).parent_path() / "assets";
    // With the error code argument, a folder that cannot be examined gives false instead of an
    // exception.
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    return MURKVALE_ASSET_ROOT;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ProgramOptions options;
    std::string error;
    if (!ProgramOptions::parse(args, options, &error)) {
        std::cerr << "murkvale: " << error << "\n" << ProgramOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << ProgramOptions::usage();
        return 0;
    }
    // The default has to be filled in before resolvePaths, because argv[0] may be relative and
    // then gives a relative folder.
    if (options.assets.empty()) options.assets = defaultAssets(argv[0]);
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    // If the working directory cannot be read, the paths stay as they were given.
    if (!ec) options.resolvePaths(here.string());
    if (!std::filesystem::is_directory(options.assets, ec)) {
        std::cerr << "murkvale: the asset folder " << options.assets << " does not exist (build the murkvale_assets"
                  << " target or give --assets DIR)\n";
        return 2;
    }
    bool demo = options.demo;
    int startDungeon = options.startDungeon;
    const std::string fight = options.startCombat;
    // Checked before the Application is built, so a malformed request ends with exit code 2 like
    // the command line errors above.
    if (!fight.empty() && !CombatScene::isFightRequest(fight)) {
        std::cerr << "murkvale: --start-combat needs DUNGEON_ID, DUNGEON_ID,COUNT or DUNGEON_ID,boss, not \"" << fight
                  << "\"\n";
        return 2;
    }
    Application app(options);
    // The first match picks the opening scene: a requested fight, even with --demo, then a
    // dungeon, then the title, then the demo. A build without the dungeon or title scene falls
    // through to the next choice. The values are captured by copy, so the callback does not refer
    // to these locals.
    return app.run([demo, startDungeon, fight]() -> std::shared_ptr<engine::Scene> {
        if (!fight.empty()) return CombatScene::rehearsalScene(fight);
#ifdef MURKVALE_HAS_DUNGEON
        if (!demo && startDungeon >= 0) return DungeonScene::startRunScene(startDungeon);
#endif
        (void)startDungeon;
#ifdef MURKVALE_HAS_TITLE
        if (!demo) return IntroScene::scene();
#endif
        (void)demo;
        return DemoScene::scene();
    });
}
