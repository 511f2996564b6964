#pragma once

#include <array>

// Which result table is on screen and the levels its member lines show. Each table drawn gets a new
// serial; a level-up call from a gauge of a table that is gone (touched away, or replaced) finds its
// serial no longer open and does nothing.
class CResultTableState {
public:
    static constexpr int kLines = 4;  // the hero and up to three companions

    // A table is drawn with the members' levels before the gain; returns its serial.
    int open(const std::array<int, kLines>& levelsBefore) {
        shownLevels_ = levelsBefore;
        open_ = true;
        return ++serial_;
    }
    void close() { open_ = false; }
    bool isOpen(int serial) const { return open_ && serial == serial_; }
    bool isAnyOpen() const { return open_; }

    // One completed level on a member's gauge; returns the level the line now shows.
    int raiseShownLevel(int member) {
        if (!open_ || member < 0 || member >= kLines) return 0;
        return ++shownLevels_[static_cast<std::size_t>(member)];
    }
    int getShownLevel(int member) const {
        if (member < 0 || member >= kLines) return 0;
        return shownLevels_[static_cast<std::size_t>(member)];
    }

private:
    int serial_ = 0;
    bool open_ = false;
    std::array<int, kLines> shownLevels_{};
};
