/*
 * Prices and carries out the hiring and dismissal of companions. hireRow and fireRow do the range
 * checks: they give null outside their list, which the prices turn into 0 and the checks into
 * NoSuchRow. hire and fire repeat the checks themselves before they touch anything, then change
 * the gold, the slots and the count. Both keep the occupied slots packed from 0, and the ID they
 * write is one above the slot.
 */
#include "village/CTavern.h"

#include <algorithm>
#include <cstddef>

#include "model/ModelMath.h"

int CTavern::hireRowCount() const { return static_cast<int>(catalogue_.size()); }

const CCharactor* CTavern::hireRow(int r) const {
    if (r < 0 || r >= hireRowCount()) {
        return nullptr;
    }
    return &catalogue_[static_cast<std::size_t>(r)];
}

int CTavern::fireRowCount() const { return user_.getUserHasCharactorCount(); }

const CCharactor* CTavern::fireRow(int slot) const {
    if (slot < 0 || slot >= fireRowCount()) {
        return nullptr;
    }
    return &user_.getUserHasCharactor()[static_cast<std::size_t>(slot)];
}

int CTavern::hirePrice(int r) const {
    const CCharactor* companion = hireRow(r);
    return companion == nullptr ? 0 : companion->getCost();
}

// The first catalogue entry with the name sets the price, should two share it.
int CTavern::catalogueCost(const CCharactor& companion) const {
    for (const CCharactor& offered : catalogue_) {
        if (offered.getName() == companion.getName()) {
            return offered.getCost();
        }
    }
    return 0;
}

int CTavern::fireCost(int slot) const {
    const CCharactor* hired = fireRow(slot);
    return hired == nullptr ? 0 : catalogueCost(*hired);
}

// The integer part of cost x 0.5: the same as dividing by two for every cost (toward zero),
// without the single-precision rounding of large costs.
int CTavern::fireRefund(int slot) const { return fireCost(slot) / 2; }

// Level 1 gives 0 and level 5 gives 12. Level 0 would give -3, which the lower bound lifts to 0.
int CTavern::hireBonusStat(int level) { return std::max(0, saturateToInt(3LL * level - 3)); }

CTavern::Answer CTavern::checkHire(int r) const {
    if (hireRow(r) == nullptr) {
        return Answer::NoSuchRow;
    }
    return user_.getUserInventory().getGold() < hirePrice(r) ? Answer::NotEnoughMoney : Answer::Done;
}

CTavern::Answer CTavern::checkFire(int slot) const {
    if (fireRow(slot) == nullptr) {
        return Answer::NoSuchRow;
    }
    // The full cost must be at hand but is not taken: with cost 101 and 101 gold, fire goes on to
    // add 50.
    return user_.getUserInventory().getGold() < fireCost(slot) ? Answer::NotEnoughMoney : Answer::Done;
}

CTavern::Answer CTavern::hire(int r) {
    const CCharactor* offered = hireRow(r);
    if (offered == nullptr) {
        return Answer::NoSuchRow;
    }
    const int count = user_.getUserHasCharactorCount();
    // Tested before the gold, so a full party is the answer even when the money is short as well.
    if (count >= CUser::kMaxCompanions) {
        return Answer::PartyFull;
    }
    const Answer money = checkHire(r);
    if (money != Answer::Done) {
        return money;
    }
    CCharactor hired = *offered;
    hired.setBonusStat(hireBonusStat(hired.getLevel()));
    hired.setSkillPoint(hireSkillPoint(hired.getLevel()));
    hired.setID(count + 1);
    CInventory& bag = user_.getUserInventory();
    bag.setGold(saturatingAdd(bag.getGold(), -static_cast<long long>(offered->getCost())));
    user_.setUserHasCharactor(hired, count);
    user_.setUserHasCharactorCount(count + 1);
    return Answer::Done;
}

CTavern::Answer CTavern::fire(int slot) {
    const Answer check = checkFire(slot);
    if (check != Answer::Done) {
        return check;
    }
    CInventory& bag = user_.getUserInventory();
    // The refund is worked out before the slots move, because afterwards this slot may hold
    // another companion.
    bag.setGold(saturatingAdd(bag.getGold(), fireRefund(slot)));

    auto& slots = user_.getUserHasCharactor();
    const int count = user_.getUserHasCharactorCount();
    // With three hired and slot 0 dismissed, slot 1 moves to 0 with ID 1 and slot 2 moves to 1
    // with ID 2.
    for (int j = slot + 1; j < count; ++j) {
        CCharactor& moved = slots[static_cast<std::size_t>(j - 1)];
        moved = slots[static_cast<std::size_t>(j)];
        // The new slot is j - 1, so its id and the wearer of its pieces become j.
        moved.setID(j);
        moved.getEquipmentItemList().setEquipCharactor(j);
    }
    // Starts at the last occupied slot, which after the shift still holds a second copy of the
    // companion moved out of it.
    for (int j = count - 1; j < CUser::kMaxCompanions; ++j) {
        slots[static_cast<std::size_t>(j)] = CCharactor();
    }
    user_.setUserHasCharactorCount(count - 1);
    return Answer::Done;
}
