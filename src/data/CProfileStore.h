#pragma once

#include <cstdint>
#include <string>

#include "data/CFileResult.h"
#include "data/CProfileTexts.h"

// Which copy of the profile to read.
enum class ProfileGeneration {
    Current,  // the last save
    Backup,   // the save before it
};

// Keeps the three save files of the player's profile in the writable directory as one unit.
//
// "user.dat", "userhascharactor.dat" and "userhasitem.dat" keep their names and exact contents.
// Beside them the marker "profile.gen" names the generation and the size and checksum of each of
// the three files. A save writes the three new files as "<name>.new", flushes them to disk, then
// commits by renaming a new marker into place, and only then renames the three files over the
// old ones. A reader takes a file only if it matches the marker, falling back to the "<name>.new"
// copy when a save was cut off after its commit; so a crash at any moment leaves the old or the
// new profile whole, and a mix of the two is never read. Before each save the current generation
// is copied to "<name>.bak" with "profile.gen.bak", so one older generation can be offered when
// the current one is damaged. Nothing here ever rewrites a damaged profile on its own.
class CProfileStore {
public:
    explicit CProfileStore(std::string directory);

    const std::string& getDirectory() const { return directory_; }

    // True when a profile is present: the marker exists, or (a profile written without one) all
    // three files can be opened for reading, or at least a backup is kept (reading the current
    // generation then fails and the backup can be offered).
    bool exists() const;
    bool hasBackup() const;

    // Writes texts as the next generation. On failure the previous profile is still whole.
    CFileResult write(const CProfileTexts& texts);

    // Called after every write, whether it succeeded or not, once the files are as the write left them. The
    // browser build copies the writable folder to the browser's persistent storage here.
    using AfterWrite = void (*)(const std::string& directory);
    static void setAfterWrite(AfterWrite hook);

    // Reads one generation whole, checked against its marker. A profile without a marker (written
    // by hand or by an older game) is read as it lies.
    CFileResult read(ProfileGeneration which, CProfileTexts& texts) const;

    // Generation number of the current profile (0 when there is none or it has no marker).
    std::int64_t currentGeneration() const;

    static constexpr const char* kUserFile = "user.dat";
    static constexpr const char* kCharactorFile = "userhascharactor.dat";
    static constexpr const char* kItemFile = "userhasitem.dat";
    static constexpr const char* kMarkerFile = "profile.gen";

private:
    std::string path(const std::string& name) const;
    CFileResult writeGeneration(const CProfileTexts& texts);

    std::string directory_;
};
