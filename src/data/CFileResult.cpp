/*
 * Builds and interprets the results that loaders return. A default object is a success, and both
 * failure overloads start from it and fill in the details. The stored errno alone decides the
 * cause of a failure, so getCause works it out on demand.
 */
#include "data/CFileResult.h"

#include <cerrno>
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

CFileResult CFileResult::failure(std::string file, int line, std::string message, int errorNumber) {
    CFileResult result = failure(std::move(file), line, std::move(message));
    result.errorNumber_ = errorNumber;
    return result;
}

CFileResult::Cause CFileResult::getCause() const {
    if (ok_) {
        return Cause::None;
    }
    switch (errorNumber_) {
        // The overload without an error number leaves it at 0, so such failures count as content
        // faults.
        case 0:
            return Cause::Content;
        case ENOSPC:
        case EDQUOT:
            return Cause::DiskFull;
        case EACCES:
        case EPERM:
            return Cause::NoPermission;
        case EROFS:
            return Cause::ReadOnly;
        case ENOTDIR:
        case EEXIST:
        case EISDIR:
            return Cause::NotAFolder;
        case ENOENT:
            return Cause::Missing;
        default:
            return Cause::DiskError;
    }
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
