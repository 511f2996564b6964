#include "data/CSettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

std::string errnoText() { return std::strerror(errno); }

enum class ReadStatus { Ok, Missing, Failed };

// Reads at most limit + 1 bytes: enough to tell a file that is too big.
ReadStatus readFile(const std::string& path, std::size_t limit, std::string& content, std::string& error) {
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadStatus::Missing;
        }
        error = "cannot be opened: " + errnoText();
        return ReadStatus::Failed;
    }
    char buffer[1024];
    while (content.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = "cannot be read: " + errnoText();
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool writeDurably(const std::string& path, const std::string& content, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot be created: " + errnoText();
        return false;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = "cannot be written: " + errnoText();
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) {
        error = "cannot be flushed to disk: " + errnoText();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot be closed: " + errnoText();
        return false;
    }
    return true;
}

bool syncDirectory(const std::string& directory, std::string& error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot be opened: " + errnoText();
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a directory
    if (!ok) {
        error = "cannot be flushed to disk: " + errnoText();
    }
    ::close(fd);
    return ok;
}

}  // namespace

CSettingsFile::CSettingsFile(std::string directory) : directory_(std::move(directory)) {}

std::string CSettingsFile::path() const { return directory_ + "/" + kFileName; }

CSettingsFile::Loaded CSettingsFile::load() const {
    Loaded loaded;
    std::string text;
    std::string error;
    switch (readFile(path(), CGameSettings::kMaxFileSize, text, error)) {
        case ReadStatus::Missing:
            return loaded;
        case ReadStatus::Failed:
            loaded.found = true;
            loaded.problem = CFileResult::failure(kFileName, 0, error);
            return loaded;
        case ReadStatus::Ok:
            break;
    }
    loaded.found = true;
    loaded.settings = CGameSettings::parse(text, kFileName, loaded.problem);
    return loaded;
}

CFileResult CSettingsFile::save(const CGameSettings& settings) const {
    std::string error;
    const Loaded old = load();
    if (old.found && !old.problem.isOk()) {
        const std::string kept = path() + kDamagedSuffix;
        if (std::rename(path().c_str(), kept.c_str()) != 0) {
            return CFileResult::failure(std::string(kFileName) + kDamagedSuffix, 0,
                                        "cannot be moved aside: " + errnoText());
        }
    }
    const std::string fresh = path() + ".new";
    if (!writeDurably(fresh, settings.serialise(), error)) {
        return CFileResult::failure(std::string(kFileName) + ".new", 0, error);
    }
    if (std::rename(fresh.c_str(), path().c_str()) != 0) {
        return CFileResult::failure(kFileName, 0, "cannot be moved into place: " + errnoText());
    }
    if (!syncDirectory(directory_, error)) {
        return CFileResult::failure(directory_, 0, error);
    }
    return CFileResult::success();
}
