#pragma once

#include <array>
#include <string>

#include "model/CCharactor.h"
#include "model/CClearDungeonList.h"
#include "model/CInventory.h"
#include "model/CPartyMember.h"

// The hero. Also owns the party: the hired companions, the bag with the gold, the cleared
// dungeons and the tutorial flag.
class CUser : public CPartyMember {
public:
    static constexpr int kMaxCompanions = 3;

    // The default hero: userID -1, empty name, class 0, numbers 0, no companions, empty bag.
    CUser() = default;
    // MHP and MMP start at the defaults, then setStatpoint(statpoint) recomputes them;
    // option values 0, no companions.
    CUser(int userID, std::string name, Occupation job, int bonusStat, int skillPoint, int exp, int level,
          int defaultMHP, int HP, int defaultMMP, int MP, const Statpoint& statpoint, bool didTutorial);

    // The hero's own form: the removed piece goes into the hero's bag.
    void changeEquipmentItem(const CUserHasItem& owned) { CPartyMember::changeEquipmentItem(owned, userInventory_); }
    using CPartyMember::changeEquipmentItem;

    // allMembers true: levels of the hero and every hired companion; false: only of those
    // whose HP is 0 or less.
    int getTotalLevel(bool allMembers) const;

    int getUserID() const { return userID_; }
    void setUserID(int id) { userID_ = id; }

    // The companion array, in hiring order; only the first getUserHasCharactorCount() count.
    std::array<CCharactor, kMaxCompanions>& getUserHasCharactor() { return userHasCharactor_; }
    const std::array<CCharactor, kMaxCompanions>& getUserHasCharactor() const { return userHasCharactor_; }
    // Copies companion into position index (0..2); other positions are ignored.
    void setUserHasCharactor(const CCharactor& companion, int index);
    int getUserHasCharactorCount() const { return userHasCharactorCount_; }
    // Kept within 0..3 (the array has three positions).
    void setUserHasCharactorCount(int count);
    // The first hired companion with that id, else nullptr.
    CCharactor* getUserHasCharactorByID(int id);
    const CCharactor* getUserHasCharactorByID(int id) const;

    CInventory& getUserInventory() { return userInventory_; }
    const CInventory& getUserInventory() const { return userInventory_; }
    CClearDungeonList& getClearDungeonList() { return clearDungeonList_; }
    const CClearDungeonList& getClearDungeonList() const { return clearDungeonList_; }
    bool getDidTutorial() const { return didTutorial_; }
    void setDidTutorial(bool b) { didTutorial_ = b; }

private:
    int userID_ = -1;
    std::array<CCharactor, kMaxCompanions> userHasCharactor_;
    int userHasCharactorCount_ = 0;  // 0..3
    CInventory userInventory_;
    CClearDungeonList clearDungeonList_;
    bool didTutorial_ = false;
};
