// Fuzz target: the reader of userhascharactor.dat (the companions). No crash, no party of more
// than three, and an accepted file writes back into a stable normal form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCatalogue.h"
#include "data/CProfileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CUser hero;
    if (!CProfileFormat::loadUserHasCharactorData(text, fuzzcatalogue::skills(), hero)) {
        return 0;
    }
    if (hero.getUserHasCharactorCount() < 0 || hero.getUserHasCharactorCount() > CUser::kMaxCompanions) {
        std::abort();
    }
    for (int i = 0; i < hero.getUserHasCharactorCount(); ++i) {
        (void)hero.getUserHasCharactor()[static_cast<std::size_t>(i)].getAbillity();
    }
    hero.setName("Fuzz1");
    if (!CProfileFormat::checkSavable(hero)) {
        std::abort();  // what the reader takes in, the game must be able to save again
    }
    const std::string written = CProfileFormat::writeUserHasCharactorData(hero);
    CUser again;
    if (!CProfileFormat::loadUserHasCharactorData(written, fuzzcatalogue::skills(), again)) {
        std::abort();
    }
    fuzzcatalogue::requireSame(written, CProfileFormat::writeUserHasCharactorData(again));
    return 0;
}
