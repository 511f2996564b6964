// Fuzz target: the reader of userhasitem.dat. The first byte chooses how many companions the
// party has (0..3); the rest is the file. No crash, no piece on a member outside the party,
// and an accepted file writes back into a stable normal form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCatalogue.h"
#include "data/CProfileFormat.h"
#include "model/PartyRules.h"

namespace {

CUser partyOf(int companions) {
    CUser hero;
    hero.setName("Fuzz");
    for (int i = 0; i < companions; ++i) {
        hero.setUserHasCharactor(CCharactor(i + 1, "C" + std::to_string(i), OCCUPATION_ARCHER, 0, 0, 0, 1, 100, 100,
                                            100, 100, 0, Statpoint{1, 1, 1, 1}),
                                 i);
    }
    hero.setUserHasCharactorCount(companions);
    return hero;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int companions = data[0] % 4;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CUser hero = partyOf(companions);
    if (!CProfileFormat::loadUserHasItemData(text, fuzzcatalogue::items(), hero)) {
        return 0;
    }
    hero.applyEquipmentItemOption();
    const std::string written = CProfileFormat::writeUserHasItemData(hero);
    if (getExistItemCount(hero) < 0) {
        std::abort();
    }
    CUser again = partyOf(companions);
    if (!CProfileFormat::loadUserHasItemData(written, fuzzcatalogue::items(), again)) {
        std::abort();
    }
    fuzzcatalogue::requireSame(written, CProfileFormat::writeUserHasItemData(again));
    return 0;
}
