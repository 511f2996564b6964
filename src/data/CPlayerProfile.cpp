/*
 * Connects the stored profile with the hero in memory. Loading takes the texts of one generation
 * from the store and passes them to the format's readers; saving first checks that the hero could
 * be read back, then formats and writes. Both ways of writing report their outcome, refusals
 * included, to one listener shared by the whole program.
 */
#include "data/CPlayerProfile.h"

#include <utility>

#include "data/CProfileFormat.h"

namespace {
CPlayerProfile::SaveListener& saveListener() {
    // Built on first use, so a listener can be set even while other static objects are being
    // initialised.
    static CPlayerProfile::SaveListener listener;
    return listener;
}

CFileResult told(CFileResult result) {
    // Calling an empty std::function would throw.
    if (saveListener()) {
        saveListener()(result);
    }
    return result;
}
}  // namespace

CPlayerProfile::CPlayerProfile(std::string writableDirectory) : store_(std::move(writableDirectory)) {}

void CPlayerProfile::setSaveListener(SaveListener listener) { saveListener() = std::move(listener); }

bool CPlayerProfile::isExistUserData() const { return store_.exists(); }

bool CPlayerProfile::hasBackup() const { return store_.hasBackup(); }

CFileResult CPlayerProfile::loadPlayerInfo(const CSkillList& skills, const CItemList& items, CUser& user,
                                           ProfileGeneration which) const {
    CProfileTexts texts;
    CFileResult result = store_.read(which, texts);
    if (!result) {
        return result;
    }
    return CProfileFormat::loadProfile(texts, skills, items, user);
}

CFileResult CPlayerProfile::writeStartingProfile(const std::string& name) {
    CUser hero;
    hero.setName(name);
    CFileResult result = CProfileFormat::checkSavable(hero);
    if (!result) {
        return told(result);
    }
    return told(store_.write(CProfileFormat::startingProfile(name)));
}

CFileResult CPlayerProfile::save(const CUser& user) {
    CFileResult result = CProfileFormat::checkSavable(user);
    if (!result) {
        return told(result);
    }
    return told(store_.write(CProfileFormat::writeProfile(user)));
}
