#pragma once

#include <string>
#include <vector>

// One record line of a data file, split into its "#"-separated fields.
struct CDataRecord {
    int lineNumber = 0;               // line in the file, from 1, counting blank lines too
    int order = 0;                    // position among the record lines, from 0
    std::vector<std::string> fields;  // never empty strings (runs of "#" are one separator)
};
