#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/CDataRecord.h"
#include "data/CFileResult.h"

// Splits the text of one "DefaultData/<name>.dat" file into records.
//
// The format: the first line holds the record count N (a leading decimal number; 0 means no
// records); exactly the next N lines are records and anything
// after them is ignored. Runs of line breaks count as one, so blank lines are skipped and are not
// records; a carriage return before a line break stays in the last field of its line. Fields are
// separated by "#", and runs of "#" count as one separator, so no field is ever empty.
//
// Where the game's files could hold something the game cannot use, the file is rejected with a
// message naming the line: a first line that is not a count or a negative count, a file of
// kWorkBufferSize bytes or more, a NUL byte in the count or a
// record (past the records it is ignored like everything else there), more records
// announced than the limit or than the lines present, a record with fewer fields than its layout.
class CDataFileParser {
public:
    static constexpr std::size_t kWorkBufferSize = 262144;  // bytes; a file must be smaller
    static constexpr int kMaxRecordLines = 2048;

    // fileName only labels the messages. fieldCount is the layout's number of fields; longer
    // lines are accepted and their extra fields ignored. maxRecords is the file's record limit.
    static CFileResult parse(const std::string& fileName, std::string_view text, int fieldCount,
                             int maxRecords, std::vector<CDataRecord>& records);

    // The "#" splitting of one line, exposed for tests and tools.
    static std::vector<std::string> splitFields(std::string_view line);
};
