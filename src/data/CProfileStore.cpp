/*
 * Stores three texts as one numbered generation, with a marker recording the size and hash of each
 * text to decide which files belong together. Reading takes the marker first, then holds every
 * file against its entry. Saving goes through that same reading code to learn the state on disk,
 * finishes pending renames, refreshes the backup, and then writes and commits the next generation.
 * One index, 0 to 2, ties together the file names, the texts, the marker entries and the flags for
 * files taken from a ".new" copy.
 */
#include "data/CProfileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <utility>

#include "data/DurableFile.h"

namespace {

// The order is part of the marker format: formatMarker writes the names in this order and
// parseMarker insists on it, and textOf maps the same indexes to the fields. Reordering the names
// would make existing markers unreadable.
constexpr const char* kNames[3] = {CProfileStore::kUserFile, CProfileStore::kCharactorFile,
                                   CProfileStore::kItemFile};
constexpr std::size_t kMaxSaveFileSize = 1u << 20;  // bytes; real saves are a few hundred
constexpr const char* kMarkerHeader = "murkvale profile";

using durable_file::IoError;
using durable_file::ReadStatus;
using durable_file::renameFile;
using durable_file::syncDirectory;
using durable_file::systemError;
using durable_file::writeDurably;

CFileResult ioFailure(const std::string& file, const IoError& error) {
    return CFileResult::failure(file, 0, error.text, error.number);
}

// Passing the limit is not an error for readAtMost, which just stops with more than limit bytes in
// content. That case becomes Failed here, with number 0 because no system call failed.
ReadStatus readWholeFile(const std::string& path, std::string& content, IoError& error) {
    const ReadStatus status = durable_file::readAtMost(path, kMaxSaveFileSize, content, error);
    if (status == ReadStatus::Ok && content.size() > kMaxSaveFileSize) {
        error = IoError{"is larger than " + std::to_string(kMaxSaveFileSize) + " bytes (not a save file)", 0};
        return ReadStatus::Failed;
    }
    return status;
}

// The bytes are taken as unsigned char so that values above 127 are not sign-extended into the
// upper bits, which would make the hash depend on the platform's char. The multiplication wraps
// modulo 2^64 by design.
std::uint64_t checksum(const std::string& text) {  // FNV-1a, 64 bits
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

struct FileStamp {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    // Comparing the size first avoids hashing a text that already has the wrong length.
    bool matches(const std::string& text) const { return text.size() == size && checksum(text) == hash; }
};

struct Marker {
    std::int64_t generation = 0;
    FileStamp files[3];
};

// Every index other than 0 and 1 gives the item text, so callers must keep i within 0 to 2.
const std::string& textOf(const CProfileTexts& texts, int i) {
    return i == 0 ? texts.user : i == 1 ? texts.charactor : texts.item;
}
std::string& textOf(CProfileTexts& texts, int i) { return i == 0 ? texts.user : i == 1 ? texts.charactor : texts.item; }

// The size is in bytes and the hash is padded to 16 hex digits, because parseMarker refuses any
// other length. A hash of 0x1f, for example, is written as 000000000000001f.
std::string formatMarker(std::int64_t generation, const CProfileTexts& texts) {
    std::string text = std::string(kMarkerHeader) + "\ngeneration " + std::to_string(generation) + "\n";
    for (int i = 0; i < 3; ++i) {
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(checksum(textOf(texts, i))));
        text += std::string(kNames[i]) + " " + std::to_string(textOf(texts, i).size()) + " " + hash + "\n";
    }
    return text;
}

// Accepts just what formatMarker produces up to the third file entry; text after that is not
// looked at. On false the marker may be partly filled, so it must not be used.
bool parseMarker(const std::string& text, Marker& marker) {
    std::istringstream stream(text);
    std::string line;
    if (!std::getline(stream, line) || line != kMarkerHeader) {
        return false;
    }
    std::string word;
    if (!(stream >> word) || word != "generation" || !(stream >> marker.generation) || marker.generation < 0) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        std::string name;
        std::string hash;
        if (!(stream >> name >> marker.files[i].size >> hash) || name != kNames[i] || hash.size() != 16) {
            return false;
        }
        char* end = nullptr;
        marker.files[i].hash = std::strtoull(hash.c_str(), &end, 16);
        // strtoull stops at the first character that is not a hex digit, so an end short of the
        // full 16 characters means the hash is damaged.
        if (end != hash.c_str() + hash.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

CProfileStore::CProfileStore(std::string directory) : directory_(std::move(directory)) {}

std::string CProfileStore::path(const std::string& name) const { return directory_ + "/" + name; }

bool CProfileStore::exists() const {
    // Only the presence of a readable marker is tested, not its contents. A damaged profile
    // therefore still counts as existing, and read can report what is wrong with it.
    if (::access(path(kMarkerFile).c_str(), R_OK) == 0 || hasBackup()) {
        return true;
    }
    for (const char* name : kNames) {
        if (::access(path(name).c_str(), R_OK) != 0) {
            return false;
        }
    }
    return true;
}

// The marker alone is enough to look for: writeGeneration removes it before touching the ".bak"
// files and puts it back after all three are in place.
bool CProfileStore::hasBackup() const { return ::access(path(std::string(kMarkerFile) + ".bak").c_str(), R_OK) == 0; }

// An unreadable or damaged marker also gives 0. The three files are not checked, so this can
// return the number of a generation that read refuses; writeGeneration uses that to continue the
// numbering over a damaged profile.
std::int64_t CProfileStore::currentGeneration() const {
    std::string text;
    IoError error;
    Marker marker;
    if (readWholeFile(path(kMarkerFile), text, error) != ReadStatus::Ok || !parseMarker(text, marker)) {
        return 0;
    }
    return marker.generation;
}

namespace {

// Reads one generation. usedNew[i] tells that file i was taken from its "<name>.new" copy.
CFileResult readGeneration(const std::string& directory, ProfileGeneration which, CProfileTexts& texts,
                           bool usedNew[3], std::int64_t& generation, bool& hasMarker) {
    const bool backup = which == ProfileGeneration::Backup;
    const std::string suffix = backup ? ".bak" : "";
    const std::string markerName = std::string(CProfileStore::kMarkerFile) + suffix;
    std::string markerText;
    IoError error;
    // The outputs are reset first, so an early return leaves no values from a previous call.
    generation = 0;
    hasMarker = false;
    texts = CProfileTexts();
    for (int i = 0; i < 3; ++i) {
        usedNew[i] = false;
    }
    const ReadStatus markerStatus = readWholeFile(directory + "/" + markerName, markerText, error);
    // Only a marker that is truly absent may lead to the unchecked reading below. Treating an
    // unreadable one as absent would accept files that nothing has verified.
    if (markerStatus == ReadStatus::Failed) {
        return ioFailure(markerName, error);
    }
    if (markerStatus == ReadStatus::Missing) {
        // A backup is never read without its marker, since that is the state a half-finished
        // backup leaves behind.
        if (backup) {
            return CFileResult::failure(markerName, 0, "there is no backup of the profile");
        }
        // A profile without a marker: take the three files as they are.
        for (int i = 0; i < 3; ++i) {
            // There is nothing to compare with here, and generation stays 0, so the first save
            // over such a profile becomes generation 1.
            const ReadStatus status = readWholeFile(directory + "/" + kNames[i], textOf(texts, i), error);
            if (status == ReadStatus::Missing) {
                return CFileResult::failure(kNames[i], 0, "is missing (there is no complete profile)");
            }
            if (status == ReadStatus::Failed) {
                return ioFailure(kNames[i], error);
            }
        }
        return CFileResult::success();
    }
    Marker marker;
    if (!parseMarker(markerText, marker)) {
        return CFileResult::failure(markerName, 0, "is damaged, so the profile cannot be checked");
    }
    hasMarker = true;
    generation = marker.generation;
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string(kNames[i]) + suffix;
        std::string& text = textOf(texts, i);
        const ReadStatus status = readWholeFile(directory + "/" + name, text, error);
        if (status == ReadStatus::Failed) {
            return ioFailure(name, error);
        }
        if (status == ReadStatus::Ok && marker.files[i].matches(text)) {
            continue;
        }
        // Both a missing and a mismatching file get here. Only the current generation has ".new"
        // copies to fall back on.
        if (!backup) {
            std::string pending;
            // The copy has to match the marker as well, because a save stopped before its commit
            // can leave ".new" files of a generation that never took effect. If generation 8 was
            // committed and only user.dat was moved, user.dat matches directly and the other two
            // are taken from their ".new" copies.
            if (readWholeFile(directory + "/" + name + ".new", pending, error) == ReadStatus::Ok &&
                marker.files[i].matches(pending)) {
                text = std::move(pending);  // the save was cut off after its commit
                usedNew[i] = true;
                continue;
            }
        }
        // Files that did match are dropped too, so the caller does not receive part of a
        // generation.
        texts = CProfileTexts();
        if (status == ReadStatus::Missing) {
            return CFileResult::failure(name, 0, "is missing from save generation " + std::to_string(generation));
        }
        return CFileResult::failure(name, 0,
                                    "does not match save generation " + std::to_string(generation) + " recorded in " +
                                        markerName + " (the file was cut off or changed outside the game)");
    }
    return CFileResult::success();
}

}  // namespace

// Reading repairs nothing: the knowledge of which files came from ".new" copies is discarded, and
// the renames wait for the next write.
CFileResult CProfileStore::read(ProfileGeneration which, CProfileTexts& texts) const {
    bool usedNew[3];
    std::int64_t generation = 0;
    bool hasMarker = false;
    return readGeneration(directory_, which, texts, usedNew, generation, hasMarker);
}

namespace {
// One hook serves all stores in the process; null means none is called.
CProfileStore::AfterWrite afterWrite = nullptr;
}

void CProfileStore::setAfterWrite(AfterWrite hook) { afterWrite = hook; }

CFileResult CProfileStore::write(const CProfileTexts& texts) {
    CFileResult result = writeGeneration(texts);
    if (afterWrite) afterWrite(directory_);
    return result;
}

CFileResult CProfileStore::writeGeneration(const CProfileTexts& texts) {
    std::error_code made;
    // The error code is what counts, since create_directories also returns false when the folder
    // already exists.
    std::filesystem::create_directories(directory_, made);
    if (made) {  // a file in its place, a read-only parent, no permission: nothing can be written
        return CFileResult::failure(directory_, 0, "the save folder cannot be made: " + made.message(), made.value());
    }
    IoError error;

    // 1. Finish a save that was cut off after its commit, so that the current generation lies
    //    whole under its own names before anything is overwritten.
    CProfileTexts current;
    bool usedNew[3];
    std::int64_t generation = 0;
    bool hasMarker = false;
    // The verified texts stay in current and become the backup in step 2, so the files need not be
    // read again.
    const bool currentWhole =
        readGeneration(directory_, ProfileGeneration::Current, current, usedNew, generation, hasMarker).isOk();
    if (currentWhole) {
        bool moved = false;
        for (int i = 0; i < 3; ++i) {
            if (usedNew[i]) {
                // These ".new" files are the only whole copies of the committed texts, and step 3
                // would truncate them.
                if (!renameFile(path(std::string(kNames[i]) + ".new"), path(kNames[i]), error)) {
                    return ioFailure(kNames[i], error);
                }
                moved = true;
            }
        }
        // On the disk before step 3 writes new "<name>.new" files in place of the moved ones.
        if (moved && !syncDirectory(directory_, error)) {
            return ioFailure(directory_, error);
        }
    } else {
        // Numbering goes on from the marker if it can still be parsed: a damaged generation 7 is
        // followed by 8. Otherwise, as on the very first save, it starts from 0 and the new
        // generation is 1.
        generation = currentGeneration();  // a damaged profile is left alone, never made the backup
    }

    // 2. Keep the current generation as the backup. The old backup marker goes first, so a backup
    //    cut off halfway reads as absent rather than as a mix.
    if (currentWhole) {
        const std::string backupMarker = path(std::string(kMarkerFile) + ".bak");
        // ENOENT is fine: no backup has been made yet.
        if (::unlink(backupMarker.c_str()) != 0 && errno != ENOENT) {
            return ioFailure(std::string(kMarkerFile) + ".bak", systemError("cannot be replaced"));
        }
        for (int i = 0; i < 3; ++i) {
            const std::string name = path(std::string(kNames[i]) + ".bak");
            if (!writeDurably(name + ".tmp", textOf(current, i), error) || !renameFile(name + ".tmp", name, error)) {
                return ioFailure(std::string(kNames[i]) + ".bak", error);
            }
        }
        // Written last, from the same texts as the ".bak" files, so it vouches for a complete set.
        // A profile that had no marker is backed up as generation 0.
        if (!writeDurably(backupMarker + ".tmp", formatMarker(generation, current), error) ||
            !renameFile(backupMarker + ".tmp", backupMarker, error)) {
            return ioFailure(std::string(kMarkerFile) + ".bak", error);
        }
    }

    // 3. The new files beside the old ones, on the disk before the commit.
    for (int i = 0; i < 3; ++i) {
        // Readers ignore these files for now, since the old files still match the old marker.
        if (!writeDurably(path(std::string(kNames[i]) + ".new"), textOf(texts, i), error)) {
            return ioFailure(std::string(kNames[i]) + ".new", error);
        }
    }
    const std::string markerPath = path(kMarkerFile);
    if (!writeDurably(markerPath + ".new", formatMarker(generation + 1, texts), error)) {
        return ioFailure(std::string(kMarkerFile) + ".new", error);
    }
    // The names of the ".new" files must be on disk before the commit, or a crash could keep the
    // new marker and lose the files it describes.
    if (!syncDirectory(directory_, error)) {
        return ioFailure(directory_, error);
    }

    // 4. The commit: from this rename on, the new generation is the profile.
    if (!renameFile(markerPath + ".new", markerPath, error) || !syncDirectory(directory_, error)) {
        return ioFailure(kMarkerFile, error);
    }

    // 5. Move the new files under their own names. Should this stop halfway, readers take the
    //    "<name>.new" copies that the marker names, and the next save finishes the moves.
    for (int i = 0; i < 3; ++i) {
        if (!renameFile(path(std::string(kNames[i]) + ".new"), path(kNames[i]), error)) {
            // Still a success, because the commit has been made and the remaining ".new" copies
            // match the marker.
            return CFileResult::success();
        }
    }
    // The result can be ignored: if a crash undoes these renames, the ".new" copies are there
    // again for readers to find.
    syncDirectory(directory_, error);
    return CFileResult::success();
}
