/*
 * Wraps POSIX file calls so that a failure comes back as a short phrase with its errno. Replacing
 * a file durably takes three calls in order: writeDurably under a temporary name, renameFile over
 * the target, then syncDirectory on the folder.
 */
#include "data/DurableFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace durable_file {

IoError systemError(const std::string& what) {
    // Saved first, since building the text may itself change errno.
    const int number = errno;
    return IoError{what + ": " + std::strerror(number), number};
}

ReadStatus readAtMost(const std::string& path, std::size_t limit, std::string& content, IoError& error) {
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadStatus::Missing;
        }
        error = systemError("cannot be opened");
        return ReadStatus::Failed;
    }
    char buffer[4096];
    // With "<=", a file of exactly limit bytes gets one more read, which tells it from a longer
    // one. Reads come in blocks, so content may pass the limit by up to 4096 bytes.
    while (content.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = systemError("cannot be read");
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

bool writeDurably(const std::string& path, const std::string& content, IoError& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = systemError("cannot be created");
        return false;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = systemError("cannot be written");
            ::close(fd);
            return false;
        }
        // A write may accept only part of the data: if 4096 of 10000 bytes are taken, the next
        // call starts at offset 4096.
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) {
        error = systemError("cannot be flushed to disk");
        ::close(fd);
        return false;
    }
    // Some file systems report a write error only on close, so its result counts too.
    if (::close(fd) != 0) {
        error = systemError("cannot be closed");
        return false;
    }
    return true;
}

bool syncDirectory(const std::string& directory, IoError& error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot be opened");
        return false;
    }
    // errno is looked at only when fsync has failed, so an old value cannot matter.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a directory
    if (!ok) {
        error = systemError("cannot be flushed to disk");
    }
    ::close(fd);
    return ok;
}

bool renameFile(const std::string& from, const std::string& to, IoError& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = systemError("cannot be moved into place");
        return false;
    }
    return true;
}

}  // namespace durable_file
