/*
 * Reads the settings through a size-limited read and the parser, and replaces them by writing a
 * new file and renaming it over the old one. Saving starts with a load of its own, because the
 * report from that load decides whether the file on disk must be set aside first.
 */
#include "data/CSettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "data/DurableFile.h"

namespace {
std::string errnoText() { return std::strerror(errno); }
}  // namespace

CSettingsFile::CSettingsFile(std::string directory) : directory_(std::move(directory)) {}

std::string CSettingsFile::path() const { return directory_ + "/" + kFileName; }

CSettingsFile::Loaded CSettingsFile::load() const {
    Loaded loaded;
    std::string text;
    durable_file::IoError error;
    // At most one byte more than a settings file may hold: the parser tells a file too big.
    switch (durable_file::readAtMost(path(), CGameSettings::kMaxFileSize, text, error)) {
        case durable_file::ReadStatus::Missing:
            return loaded;
        case durable_file::ReadStatus::Failed:
            // An unreadable file counts as found, so save moves it aside just like one that fails
            // to parse.
            loaded.found = true;
            loaded.problem = CFileResult::failure(kFileName, 0, error.text);
            return loaded;
        case durable_file::ReadStatus::Ok:
            break;
    }
    loaded.found = true;
    loaded.settings = CGameSettings::parse(text, kFileName, loaded.problem);
    return loaded;
}

CFileResult CSettingsFile::save(const CGameSettings& settings) const {
    durable_file::IoError error;
    const Loaded old = load();
    if (old.found && !old.problem.isOk()) {
        const std::string kept = path() + kDamagedSuffix;
        // The rename replaces an earlier damaged copy, so only the latest one is kept.
        if (std::rename(path().c_str(), kept.c_str()) != 0) {
            return CFileResult::failure(std::string(kFileName) + kDamagedSuffix, 0,
                                        "cannot be moved aside: " + errnoText());
        }
    }
    const std::string fresh = path() + ".new";
    if (!durable_file::writeDurably(fresh, settings.serialise(), error)) {
        return CFileResult::failure(std::string(kFileName) + ".new", 0, error.text);
    }
    if (!durable_file::renameFile(fresh, path(), error)) {
        return CFileResult::failure(kFileName, 0, error.text);
    }
    // The rename has already taken effect here; this flush makes it last through a power loss.
    if (!durable_file::syncDirectory(directory_, error)) {
        return CFileResult::failure(directory_, 0, error.text);
    }
    return CFileResult::success();
}
