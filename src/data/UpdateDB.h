#pragma once

#include <string>

#include "data/CFileResult.h"
#include "model/CEquipmentItemList.h"
#include "model/CUser.h"

// The one save function, called at the game's fixed saving moments: writes the whole profile
// (user.dat, userhascharactor.dat, userhasitem.dat) of the hero into the writable directory as
// one new generation. The equipment argument is not used (callers pass nullptr). On failure
// the previous profile is still whole and the result says what went wrong.
CFileResult updateDB(const CUser& user, const CEquipmentItemList* equipment, const std::string& writableDirectory);
CFileResult updateDB(const CUser& user, const std::string& writableDirectory);
