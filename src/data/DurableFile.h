#pragma once

#include <cstddef>
#include <string>

// The file operations the profile and the settings are saved with: whole reads with a size limit, writes
// that wait until the data is on the disk, and renames made durable by syncing their folder.
namespace durable_file {

// A failed system call: its words ("cannot be written: No space left on device") and its errno.
struct IoError {
    std::string text;
    int number = 0;
};

// The system call that just failed, in words: what + ": " + the errno's text.
IoError systemError(const std::string& what);

enum class ReadStatus { Ok, Missing, Failed };

// Reads the file, stopping once it holds more than limit bytes (so the caller can tell a file too big).
ReadStatus readAtMost(const std::string& path, std::size_t limit, std::string& content, IoError& error);

// Writes content to path (replacing it) and waits until it is on the disk.
bool writeDurably(const std::string& path, const std::string& content, IoError& error);

// Makes the renames inside the directory durable.
bool syncDirectory(const std::string& directory, IoError& error);

// Renames from over to; the error says it "cannot be moved into place".
bool renameFile(const std::string& from, const std::string& to, IoError& error);

}  // namespace durable_file
