/*
 * Keeps the HP forecast as a table in which a change made at one row is carried into all later
 * rows.
 */
#include "combat/CInvisHpList.h"

int CInvisHpList::getInvisHpList(int row, int index) const {
    if (row < 0) {
        row = 0;
    }
    if (row >= kRows || index < 0 || index >= kColumns) {
        return 0;
    }
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
}

void CInvisHpList::setInvisHpList(int row, int index, int delta) {
    if (row < 0 || row >= kRows || index < 0 || index >= kColumns) {
        return;
    }
    // If row 2 holds 30, a delta of -10 at row 3 writes 20 to rows 3 to 6, replacing what they
    // held.
    const int base = getInvisHpList(row == 0 ? 0 : row - 1, index);
    for (int r = row; r < kRows; ++r) {
        rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(index)] = base + delta;
    }
}

void CInvisHpList::setAllRows(int index, int hp) {
    if (index < 0 || index >= kColumns) {
        return;
    }
    for (auto& row : rows_) {
        row[static_cast<std::size_t>(index)] = hp;
    }
}
