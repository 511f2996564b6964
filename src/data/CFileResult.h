#pragma once

#include <string>

// The outcome of reading or writing one of the game's files: success, or the file, the line
// (1-based; 0 when the fault is not tied to a line) and what is wrong, in words a player or a
// content author can act on. Loaders return it instead of throwing.
class CFileResult {
public:
    CFileResult() = default;  // success

    static CFileResult success();
    static CFileResult failure(std::string file, int line, std::string message);

    bool isOk() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& getFile() const { return file_; }
    int getLine() const { return line_; }
    const std::string& getMessage() const { return message_; }

    // One line for the start screen or a terminal: "<file>, line <n>: <message>".
    std::string describe() const;

private:
    bool ok_ = true;
    std::string file_;
    int line_ = 0;
    std::string message_;
};
