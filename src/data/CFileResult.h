#pragma once

#include <string>

// The outcome of reading or writing one of the game's files: success, or the file, the line
// (1-based; 0 when the fault is not tied to a line) and what is wrong, in words a player or a
// content author can act on. Loaders return it instead of throwing.
class CFileResult {
public:
    // What kind of fault it is, for words a player can act on.
    enum class Cause {
        None,          // success
        Content,       // what the file holds (or would hold) is wrong; no system error
        DiskFull,      // ENOSPC, EDQUOT
        NoPermission,  // EACCES, EPERM
        ReadOnly,      // EROFS
        NotAFolder,    // ENOTDIR, EEXIST, EISDIR: a file where a folder should be, or the other way
        Missing,       // ENOENT: the folder is gone
        DiskError,     // EIO and other failures of the device
    };

    CFileResult() = default;  // success

    static CFileResult success();
    static CFileResult failure(std::string file, int line, std::string message);
    // A failure of the system call that reported errorNumber (errno).
    static CFileResult failure(std::string file, int line, std::string message, int errorNumber);

    bool isOk() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& getFile() const { return file_; }
    int getLine() const { return line_; }
    const std::string& getMessage() const { return message_; }
    // The errno of the failed system call; 0 on success or when the fault is in the content.
    int getErrorNumber() const { return errorNumber_; }
    Cause getCause() const;

    // One line for the start screen or a terminal: "<file>, line <n>: <message>".
    std::string describe() const;

private:
    bool ok_ = true;
    std::string file_;
    int line_ = 0;
    std::string message_;
    int errorNumber_ = 0;
};
