#pragma once

#include "model/CCharactor.h"
#include "model/CCharactorList.h"
#include "model/CUser.h"

// What the tavern decides, without a display: the rows of its two lists, their prices, and what
// a hire or a dismissal does to the party and the gold. The screen draws, routes taps, and saves
// the profile once after each change these rules report done.
//
// Every change is made whole in memory before the caller saves: a profile written in the middle
// of a hire or a dismissal (a free companion, a double refund, a companion in two slots) can
// never reach the disk.
//
// Prices of a hired companion come from the catalogue by name, never from the hired copy: the
// copy's cost is not saved (it reads 0 after a restart), so the same dismissal would otherwise
// pay half the cost in one run and nothing in the next. A hired companion whose name is no longer
// in the catalogue is priced 0.
class CTavern {
public:
    // What OK (or the second touch) answers.
    enum class Answer {
        Done,
        NotEnoughMoney,  // "..You don't have enough money."
        PartyFull,       // "Impossible! your party is full."
        NoSuchRow,       // the row is not in the list (nothing changes)
    };

    CTavern(CUser& user, const CCharactorList& catalogue) : user_(user), catalogue_(catalogue) {}

    // Hire list: every catalogue companion, in catalogue order (hired ones included).
    int hireRowCount() const;
    // The r-th catalogue companion, or nullptr outside the list.
    const CCharactor* hireRow(int r) const;
    // Fire list: the hired companions, slot 0 first.
    int fireRowCount() const;
    const CCharactor* fireRow(int slot) const;

    // Price shown on a hire row: the catalogue cost.
    int hirePrice(int r) const;
    // Full cost of the hired companion in that slot (the catalogue cost by name); a dismissal
    // needs at least this much gold.
    int fireCost(int slot) const;
    // Refund of a dismissal, shown on the fire row: half the full cost, rounded down.
    int fireRefund(int slot) const;
    // The catalogue cost of a companion by its name; 0 when the name is not in the catalogue.
    int catalogueCost(const CCharactor& companion) const;

    // The check at the second touch on a row: Done when the confirmation may open.
    Answer checkHire(int r) const;
    Answer checkFire(int slot) const;

    // Hires a copy of the r-th catalogue companion into the next free slot: bonus stat points
    // level x 3 - 3, skill points = level, id = slot + 1; the gold pays the catalogue cost.
    // Refused (nothing changes) with a full party, too little gold, or a row outside the list.
    Answer hire(int r);
    // Dismisses the companion in that slot with everything it wears (nothing returns to the
    // bag); the gold gets the refund. The later companions move up one slot, with their ids and
    // the wearer of every piece they wear renumbered, and the freed slot is emptied.
    // Refused (nothing changes) with too little gold or a slot that holds nobody.
    Answer fire(int slot);

    // Bonus stat points and skill points a companion of that level is hired with.
    static int hireBonusStat(int level);
    static int hireSkillPoint(int level) { return level; }

private:
    CUser& user_;
    const CCharactorList& catalogue_;
};
