#pragma once

#include "model/CRecordList.h"
#include "model/CStatus.h"

// The status catalogue, and also a member's or monster's active statuses.
class CStatusList : public CRecordList<CStatus> {
public:
    // Plain append of a copy (members refresh a held status through their own insertStatus).
    void insertStatus(const CStatus& status);
    // Copy of the first status with that id, else the default status (id -1).
    CStatus getStatusByID(int id) const;
    // The first status with that id, else end().
    iterator getStatusItByID(int id);
    const_iterator getStatusItByID(int id) const;
    // Removes the first status with that id; nothing if absent.
    void removeStatus(int id);
};
