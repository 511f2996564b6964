/*
 * Saves a user through a temporary CPlayerProfile built on the writable directory; the shorter
 * overload forwards a null equipment list.
 */
#include "data/UpdateDB.h"

#include "data/CPlayerProfile.h"

CFileResult updateDB(const CUser& user, const CEquipmentItemList* /*equipment: not used*/,
                     const std::string& writableDirectory) {
    return CPlayerProfile(writableDirectory).save(user);
}

CFileResult updateDB(const CUser& user, const std::string& writableDirectory) {
    return updateDB(user, nullptr, writableDirectory);
}
