/*
 * Keeps statuses in insertion order and finds or removes them by id, the first match winning.
 */
#include "model/CStatusList.h"

void CStatusList::insertStatus(const CStatus& status) { append(status); }

CStatus CStatusList::getStatusByID(int id) const {
    auto it = getStatusItByID(id);
    return it == end() ? CStatus() : *it;
}

// Changes made through this iterator reach the held status, unlike changes to the copy from
// getStatusByID.
CStatusList::iterator CStatusList::getStatusItByID(int id) {
    return findFirst([id](const CStatus& s) { return s.getID() == id; });
}

CStatusList::const_iterator CStatusList::getStatusItByID(int id) const {
    return findFirst([id](const CStatus& s) { return s.getID() == id; });
}

void CStatusList::removeStatus(int id) {
    removeFirst([id](const CStatus& s) { return s.getID() == id; });
}
