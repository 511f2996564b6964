#pragma once

#include <functional>
#include <string>

#include "data/CFileResult.h"
#include "data/CProfileStore.h"
#include "model/CItemList.h"
#include "model/CSkillList.h"
#include "model/CUser.h"

// The player's profile in the writable directory: what the start screen asks of it (does a
// profile exist, load it, write a new game's starting profile) and the saves during play.
class CPlayerProfile {
public:
    explicit CPlayerProfile(std::string writableDirectory);

    const std::string& getDirectory() const { return store_.getDirectory(); }

    // True when a profile is present (the start screen then offers "continue").
    bool isExistUserData() const;
    // True when an older generation is kept that can be offered when the current one is damaged.
    bool hasBackup() const;

    // Reads one generation whole and fills user in the game's order: the hero, the companions,
    // the items, then the worn bonuses of the hero and every companion. On failure (missing,
    // damaged, cut off) user is left as it was and the result says which file and line.
    CFileResult loadPlayerInfo(const CSkillList& skills, const CItemList& items, CUser& user,
                               ProfileGeneration which = ProfileGeneration::Current) const;

    // A new game: the starting profile for the hero name. The previous profile, if any,
    // becomes the backup.
    CFileResult writeStartingProfile(const std::string& name);

    // Writes the hero (and through it the companions and items) as the next generation.
    CFileResult save(const CUser& user);

    // Told the outcome of every write of a profile (save and writeStartingProfile, so every
    // updateDB), after it happened: the front end shows a failure that a caller let pass. One
    // listener for the program; an empty function removes it.
    using SaveListener = std::function<void(const CFileResult&)>;
    static void setSaveListener(SaveListener listener);

private:
    CProfileStore store_;
};
