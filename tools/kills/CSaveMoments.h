#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Splits the profile steps of one run (as CTracedGame reports them) into its saves. A save ends
// with the sync of the data directory that follows the move of "userhasitem.dat.new" over
// "userhasitem.dat", the last file a finished save puts in place; its steps are those after the
// previous save's end up to that sync.
class CSaveMoments {
public:
    struct Moment {
        std::size_t first = 0;  // index of its first step
        std::size_t last = 0;   // index of its last step
        bool finished = false;  // false when the run's steps stop before the save's end
    };

    static std::vector<Moment> split(const std::vector<std::string>& steps);
};
