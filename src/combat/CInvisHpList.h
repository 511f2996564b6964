#pragma once

#include <array>

// The invisible HP list: what every combatant's HP is predicted to be once the turn-list
// positions up to a row are resolved. Row = turn-list position 0..6, column = combatant index.
// Later actions of a turn read it to know what earlier actions did.
class CInvisHpList {
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 7;

    // The entry; a negative row reads row 0, out-of-range positions read 0.
    int getInvisHpList(int row, int index) const;
    // Sets rows row..6 of `index` to (entry of row - 1, or of row 0 when row is 0) + delta, so a
    // change at one position also holds for every later position.
    void setInvisHpList(int row, int index, int delta);
    // Every row of `index` becomes `hp` (the real HP at the start of resolution).
    void setAllRows(int index, int hp);

private:
    std::array<std::array<int, kColumns>, kRows> rows_{};
};
