// Fuzz target: the reader of user.dat. Whatever the bytes, reading must not crash or reach
// out of bounds; a file it accepts must be savable and write back into a normal form that
// reads and writes the same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCatalogue.h"
#include "data/CProfileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CUser hero;
    if (!CProfileFormat::loadUserData(text, fuzzcatalogue::skills(), hero)) {
        return 0;
    }
    (void)hero.getAbillity();
    // What the reader takes in, the game must be able to save again.
    if (!CProfileFormat::checkSavable(hero)) {
        std::abort();
    }
    const std::string written = CProfileFormat::writeUserData(hero);
    CUser again;
    if (!CProfileFormat::loadUserData(written, fuzzcatalogue::skills(), again)) {
        std::abort();
    }
    fuzzcatalogue::requireSame(written, CProfileFormat::writeUserData(again));
    return 0;
}
