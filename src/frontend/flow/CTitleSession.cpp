/*
 * Carries a player from the start screen into the game: the catalogue is loaded, a profile is read
 * into the hero, and the hero's state picks the next screen. The order matters because a profile
 * is read against the loaded skill and item lists. File operations report failure through
 * CFileResult.
 */
#include "frontend/flow/CTitleSession.h"

#include <utility>

#include "model/HeroName.h"

CTitleSession::CTitleSession(CDatabaseLoader::FileSource dataFiles, std::string saveDirectory)
    : dataFiles_(std::move(dataFiles)), profile_(std::move(saveDirectory)) {}

CTitleSession::NameCheck CTitleSession::checkName(const std::string& name) {
    switch (HeroName::check(name)) {
        case HeroName::Check::Empty:
            return NameCheck::Empty;
        case HeroName::Check::NotLettersOrDigits:
            return NameCheck::NotLettersOrDigits;
        case HeroName::Check::TooLong:  // the field cannot hold more; refused all the same
            return NameCheck::TooLong;
        case HeroName::Check::Ok:
            break;
    }
    return NameCheck::Ok;
}

bool CTitleSession::acceptsAnotherCharacter(const std::string& current) {
    return HeroName::acceptsAnotherCharacter(current);
}

CTitleSession::NextScreen CTitleSession::nextScreen(const CUser& user) {
    // The class is tested first, so a hero without one goes to JobSelect even if the tutorial flag
    // is set.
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
    // Both conditions must hold; otherwise the flag stays false, the next call runs the loader
    // again and loadPlayerInfo keeps refusing.
    databaseLoaded_ = result.isOk() && loader.isAllLoaded();
    return result;
}

CFileResult CTitleSession::startNewGame(const std::string& name) {
    if (checkName(name) != NameCheck::Ok) {
        return CFileResult::failure("", 0, "the name must be letters and digits only");
    }
    // Only the name is passed and user_ is not touched here; loadPlayerInfo must then read the new
    // profile into the hero.
    return profile_.writeStartingProfile(name);
}

CFileResult CTitleSession::loadPlayerInfo(ProfileGeneration which) {
    if (!databaseLoaded_) {
        return CFileResult::failure("", 0, "the game data is not loaded");
    }
    return profile_.loadPlayerInfo(database_.skillList, database_.itemList, user_, which);
}

CFileResult CTitleSession::saveProfile() { return profile_.save(user_); }
