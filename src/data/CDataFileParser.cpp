/*
 * Reads a text table whose first line announces how many records follow, with the fields of a
 * record separated by '#'. parse() cuts the text into numbered lines, checks the announced count
 * against the limit and the lines present, and then passes each record line to splitFields().
 * Checking stops at the first problem, which is reported with the file name and line number. On
 * failure the caller's record list is left empty, so it never sees part of a file.
 */
#include "data/CDataFileParser.h"

#include "data/CTextNumber.h"

namespace {

// The text is a view into the buffer given to parse(), valid only as long as that buffer; the
// fields are copied out of it later.
struct Line {
    std::string_view text;
    int number;  // from 1
};

// Splits on "\n" the way strtok does: empty pieces (runs of line breaks) are skipped.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    // Running one step past the end closes a last line that has no line break.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            if (i > start) {
                lines.push_back({text.substr(start, i - start), number});
            }
            ++number;
            start = i + 1;
        }
    }
    return lines;
}

}  // namespace

// Empty pieces are dropped, so "a##b#" gives two fields, a and b, and an empty field shifts the
// later ones forward.
std::vector<std::string> CDataFileParser::splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '#') {
            if (i > start) {
                fields.emplace_back(line.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return fields;
}

CFileResult CDataFileParser::parse(const std::string& fileName, std::string_view text, int fieldCount,
                                   int maxRecords, std::vector<CDataRecord>& records) {
    records.clear();
    if (text.size() >= kWorkBufferSize) {
        return CFileResult::failure(fileName, 0,
                                    "the file is " + std::to_string(text.size()) + " bytes; it must be smaller than " +
                                        std::to_string(kWorkBufferSize));
    }
    const std::vector<Line> lines = splitLines(text);
    // A NUL byte in the count or in a record is damage; past the records it is ignored like
    // everything else there.
    const auto checkNoNul = [&](const Line& line) {
        return line.text.find('\0') == std::string_view::npos
                   ? CFileResult::success()
                   : CFileResult::failure(fileName, line.number, "the line holds a NUL byte (not a text file?)");
    };
    if (lines.empty()) {
        return CFileResult::success();  // an empty file announces no records
    }
    if (const CFileResult nul = checkNoNul(lines[0]); !nul) {
        return nul;
    }
    // The count is a leading whole number; a first line without one, or a negative count, means the
    // file is not what the game expects there (a header, a cut-off file), never "no records".
    const std::string_view countLine = lines[0].text;
    // Leaves digit on the first character after any blanks and one sign. It must be a decimal
    // digit, which is checked before readInt() sees the line.
    std::size_t digit = countLine.find_first_not_of(" \t");
    if (digit != std::string_view::npos && (countLine[digit] == '+' || countLine[digit] == '-')) {
        ++digit;
    }
    if (digit == std::string_view::npos || digit >= countLine.size() || countLine[digit] < '0' ||
        countLine[digit] > '9') {
        std::string shown(countLine.substr(0, 40));
        // Drops the carriage return of a Windows line ending, so that it does not end up inside
        // the quoted message.
        if (!shown.empty() && shown.back() == '\r') {
            shown.pop_back();
        }
        return CFileResult::failure(fileName, lines[0].number,
                                    "the first line must be the record count, not \"" + shown + "\"");
    }
    const int announced = CTextNumber::readInt(countLine);
    if (announced < 0) {
        // Cuts the line after the number, so that "-5 items" is reported as -5.
        std::string shown(countLine.substr(0, countLine.find_first_of(" \t\r", digit)));
        return CFileResult::failure(fileName, lines[0].number, "the record count " + shown + " is negative");
    }
    if (announced == 0) {
        return CFileResult::success();
    }
    if (announced > maxRecords) {
        return CFileResult::failure(fileName, lines[0].number,
                                    "the file announces " + std::to_string(announced) + " records; at most " +
                                        std::to_string(maxRecords) + " are allowed");
    }
    // The count line is not a record, hence the minus one.
    const int present = static_cast<int>(lines.size()) - 1;
    if (announced > present) {
        return CFileResult::failure(fileName, lines[0].number,
                                    "the file announces " + std::to_string(announced) + " records but holds only " +
                                        std::to_string(present) + " record lines");
    }
    records.reserve(static_cast<std::size_t>(announced));
    for (int i = 0; i < announced; ++i) {
        // Shifted by one past the count line. Lines after the last announced record are not looked
        // at, which leaves room for notes there.
        const Line& line = lines[static_cast<std::size_t>(i) + 1];
        if (const CFileResult nul = checkNoNul(line); !nul) {
            records.clear();
            return nul;
        }
        CDataRecord record;
        record.lineNumber = line.number;
        record.order = i;
        record.fields = splitFields(line.text);
        // Only too few fields are an error; additional ones stay in the record.
        if (static_cast<int>(record.fields.size()) < fieldCount) {
            const int found = static_cast<int>(record.fields.size());
            // Discards the records already read, so that a failure leaves the list empty.
            records.clear();
            return CFileResult::failure(fileName, line.number,
                                        "the line has " + std::to_string(found) + (found == 1 ? " field" : " fields") +
                                            "; this file needs " + std::to_string(fieldCount) +
                                            " (an empty field, \"##\", counts as none)");
        }
        records.push_back(std::move(record));
    }
    return CFileResult::success();
}
