#include "frontend/flow/SaveReport.h"

#include <cstdio>

#include "data/UpdateDB.h"
#include "frontend/engine/AssetFiles.h"
#include "frontend/engine/Director.h"
#include "frontend/flow/ProblemPanel.h"

CFileResult save_report::saveProfile(engine::Node* screen, const CUser& user) {
    CFileResult result = updateDB(user, engine::Director::get().files().writableDirectory());
    if (!result.isOk()) {
        std::fprintf(stderr, "murkvale: the game could not be saved: %s\n", result.describe().c_str());
        problem_panel::draw(screen, problem_panel::progressSaveFailed(), result,
                            {{"OK", 1, [screen](engine::Button*) { problem_panel::disappear(screen); }}});
    }
    return result;
}
