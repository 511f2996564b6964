#pragma once

#include <string>

#include "data/CDatabaseLoader.h"
#include "data/CFileResult.h"
#include "data/CGameDatabase.h"
#include "data/CPlayerProfile.h"
#include "data/CProfileStore.h"
#include "model/CUser.h"
#include "model/HeroName.h"

// What the start screen decides and owns, without a display: the hero and every catalogue list
// for the whole run, the database load, the new-game profile, reading the saved profile (or its
// backup) and which screen comes next. The screen only draws and routes taps to this.
//
// Nothing here rewrites a profile on its own: the only write is startNewGame, which the screen
// calls after the player confirmed a new game and typed a valid name.
class CTitleSession {
public:
    // A name typed on the name bar, as the start button judges it.
    enum class NameCheck {
        Ok,
        Empty,               // the fill-blank picture
        NotLettersOrDigits,  // the letters-or-digits picture
        TooLong,             // more than 9 characters (the field cannot hold them; set by hand)
    };
    // The screen pushed over the start screen once the profile is loaded.
    enum class NextScreen {
        JobSelect,  // no class chosen yet
        Tutorial,   // class chosen, tutorial not read
        Village,
    };

    static constexpr std::size_t kMaxNameLength = HeroName::kMaxLength;

    CTitleSession(CDatabaseLoader::FileSource dataFiles, std::string saveDirectory);

    // Only ASCII letters and digits, at least one, at most kMaxNameLength.
    static NameCheck checkName(const std::string& name);
    // The text field asks before each inserted character: refused once it holds more than 8
    // characters (code points: a letter of two or more bytes counts once).
    static bool acceptsAnotherCharacter(const std::string& current);
    static NextScreen nextScreen(const CUser& user);
    NextScreen nextScreen() const { return nextScreen(user_); }

    // isExistUserData: a profile lies in the save directory.
    bool isExistUserData() const { return profile_.isExistUserData(); }
    bool hasBackup() const { return profile_.hasBackup(); }

    // Loads every catalogue list once; later calls after a success do nothing. On failure the
    // catalogue stays empty and the error names the file and the line.
    CFileResult loadDatabase();
    bool isDatabaseLoaded() const { return databaseLoaded_; }

    // Writes the starting profile of a new game for a name that passed checkName.
    CFileResult startNewGame(const std::string& name);

    // Reads the profile (current or backup generation) into the hero. The hero is replaced only
    // when the whole profile was read; on failure it stays as it was.
    CFileResult loadPlayerInfo(ProfileGeneration which = ProfileGeneration::Current);

    // Writes the hero as the next save generation (the class choice saves at once).
    CFileResult saveProfile();

    CUser& getUser() { return user_; }
    const CUser& getUser() const { return user_; }
    CGameDatabase& getDatabase() { return database_; }
    const CGameDatabase& getDatabase() const { return database_; }
    const std::string& getSaveDirectory() const { return profile_.getDirectory(); }

private:
    CDatabaseLoader::FileSource dataFiles_;
    CPlayerProfile profile_;
    CGameDatabase database_;
    CUser user_;
    bool databaseLoaded_ = false;
};
