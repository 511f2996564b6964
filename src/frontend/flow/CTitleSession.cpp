/*
 * Guards the steps of the start screen: a name is checked before a starting profile is written,
 * and the database must be loaded before a profile is read. database_ and user_ live here and are
 * filled in that order; nextScreen() then judges the hero.
 */
#include "frontend/flow/CTitleSession.h"

#include <utility>

CTitleSession::CTitleSession(CDatabaseLoader::FileSource dataFiles, std::string saveDirectory)
    : dataFiles_(std::move(dataFiles)), profile_(std::move(saveDirectory)) {}

CTitleSession::NameCheck CTitleSession::checkName(const std::string& name) {
    if (name.empty()) {
        return NameCheck::Empty;
    }
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) {
            return NameCheck::NotLettersOrDigits;
        }
    }
    return NameCheck::Ok;
}

// Eight characters still accept a ninth; nine refuse more, so typing stops at kMaxNameLength.
bool CTitleSession::acceptsAnotherCharacter(const std::string& current) { return current.size() <= kMaxNameLength - 1; }

// The job is tested first, so a hero without one goes to JobSelect whatever the tutorial flag
// says.
CTitleSession::NextScreen CTitleSession::nextScreen(const CUser& user) {
    if (user.getJob() == OCCUPATION_NONE) {
        return NextScreen::JobSelect;
    }
    if (!user.getDidTutorial()) {
        return NextScreen::Tutorial;
    }
    return NextScreen::Village;
}

CFileResult CTitleSession::loadDatabase() {
    if (databaseLoaded_) {
        return CFileResult::success();
    }
    CDatabaseLoader loader(database_, dataFiles_);
    const CFileResult result = loader.loadDatabase();
    // Set only after a complete load, so a failed one can be tried again.
    databaseLoaded_ = result.isOk() && loader.isAllLoaded();
    return result;
}

CFileResult CTitleSession::startNewGame(const std::string& name) {
    if (checkName(name) != NameCheck::Ok) {
        return CFileResult::failure("", 0, "the name must be letters and digits only");
    }
    return profile_.writeStartingProfile(name);
}

CFileResult CTitleSession::loadPlayerInfo(ProfileGeneration which) {
    // The profile is read against the skill and item lists, which must be filled by then.
    if (!databaseLoaded_) {
        return CFileResult::failure("", 0, "the game data is not loaded");
    }
    return profile_.loadPlayerInfo(database_.skillList, database_.itemList, user_, which);
}

CFileResult CTitleSession::saveProfile() { return profile_.save(user_); }
