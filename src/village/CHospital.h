#pragma once

#include "model/CHospitalItem.h"
#include "model/CHospitalItemList.h"
#include "model/CStatusList.h"
#include "model/CUser.h"

// What the hospital decides, without a display: the price of each service for the party as it is
// now, and what a bought service does to every member and to the gold. The screen draws, routes
// taps and saves when it is left.
//
// A price is the service's cost times a level sum: of the whole party (living or dead) for an
// ordinary service, of the fallen members only (HP below 1) for a revival. The list, the check at
// the second touch and the payment all use price(), so what is shown is what is paid. Prices are
// whole numbers and saturate at the int range instead of overflowing.
class CHospital {
public:
    enum class Answer {
        Done,
        NotEnoughMoney,  // "..You don't have enough money."
        NobodyToRevive,  // a revival with every member alive: refused, nothing is paid
        NoSuchRow,
    };

    CHospital(CUser& user, const CHospitalItemList& services, const CStatusList& statuses)
        : user_(user), services_(services), statuses_(statuses) {}

    int rowCount() const { return static_cast<int>(services_.size()); }
    // The r-th service, or nullptr outside the list.
    const CHospitalItem* row(int r) const;

    // cost x level sum (see above), for the party as it is now.
    int price(const CHospitalItem& service) const;
    int price(int r) const;

    // The check at the second touch on a row: Done when the confirmation may open.
    Answer check(int r) const;

    // Buys the r-th service for the whole party (refused, with nothing changed, when check()
    // refuses):
    // - a revival raises every member with HP below 1 to exactly 1 HP (no MP, no heal amounts);
    // - any other service heals HP and MP of every living member by its amounts, never above the
    //   maxima (and never below what the member had); members with HP 0 get nothing;
    // - then, for every member dead or alive: debuffs removed when the service cures them, and a
    //   copy of the service's status given when it names one the status catalogue knows.
    Answer buy(int r);

private:
    CUser& user_;
    const CHospitalItemList& services_;
    const CStatusList& statuses_;
};
