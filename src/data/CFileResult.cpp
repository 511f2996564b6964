#include "data/CFileResult.h"

#include <utility>

CFileResult CFileResult::success() { return CFileResult(); }

CFileResult CFileResult::failure(std::string file, int line, std::string message) {
    CFileResult result;
    result.ok_ = false;
    result.file_ = std::move(file);
    result.line_ = line;
    result.message_ = std::move(message);
    return result;
}

std::string CFileResult::describe() const {
    if (ok_) {
        return "ok";
    }
    std::string text = file_;
    if (line_ > 0) {
        text += ", line " + std::to_string(line_);
    }
    if (!text.empty()) {
        text += ": ";
    }
    return text + message_;
}
