#pragma once

#include <string>

#include "data/CFileResult.h"
#include "data/CGameSettings.h"

// The settings file "settings.txt" in the writable directory, beside the profile.
//
// Reading never writes: a missing file gives the defaults; a damaged one gives what could be read
// (defaults for the rest) and the report, and stays on the disk as it is. Writing is atomic like the
// profile's: "settings.txt.new" is written and flushed, then renamed over the old file and the
// directory flushed, so a crash leaves the old settings or the new ones, never half a file. When
// the file being replaced is damaged it is first kept as "settings.txt.damaged" (for a bug report),
// so even then nothing the player had is lost without a trace.
class CSettingsFile {
public:
    explicit CSettingsFile(std::string directory);

    struct Loaded {
        CGameSettings settings;
        CFileResult problem;  // success when the file was sound or absent
        bool found = false;   // the file exists
    };
    Loaded load() const;
    CFileResult save(const CGameSettings& settings) const;

    const std::string& getDirectory() const { return directory_; }
    std::string path() const;

    static constexpr const char* kFileName = "settings.txt";
    static constexpr const char* kDamagedSuffix = ".damaged";

private:
    std::string directory_;
};
