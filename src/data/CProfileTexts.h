#pragma once

#include <string>

// The contents of the three save files of one profile, exactly as they lie on disk.
struct CProfileTexts {
    std::string user;       // user.dat
    std::string charactor;  // userhascharactor.dat
    std::string item;       // userhasitem.dat

    bool operator==(const CProfileTexts&) const = default;
};
