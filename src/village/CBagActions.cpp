/*
 * Works on party and bag indexes: an action first resolves them to a member, an entry or both, and
 * returns the default Ignored outcome when that fails. Refusals are settled before the bag
 * changes, and a used-up entry is removed as the last step, because entries are read through a
 * pointer into the bag's list. Worn pieces go through changeEquipmentItem, which fills the slot
 * and returns the old piece to the bag. messageFor then words the outcome for the player.
 */
#include "village/CBagActions.h"

#include <algorithm>

#include "core/CMessageText.h"
#include "core/MessageType.h"

#include "model/CStatus.h"
#include "model/EquipPart.h"
#include "model/ModelMath.h"

namespace {

// The result points into the bag's own list, so read what you need from it before removing or
// inserting entries.
const CUserHasItem* entryAt(const CUser& party, int bagIndex) {
    const CUserHasItemList& items = party.getUserInventory().getItemList();
    if (bagIndex < 0 || bagIndex >= static_cast<int>(items.size())) {
        return nullptr;
    }
    return &items[static_cast<std::size_t>(bagIndex)];
}

// Five slots stand for one fixed part. The weapon slot takes several kinds, so its part has to
// come from the piece worn there.
int slotPart(const CUserHasItem& worn, int slot) {
    switch (slot) {
        case CBagActions::SLOT_HEAD: return EQUIP_PART_HEAD;
        case CBagActions::SLOT_SHOULDER: return EQUIP_PART_SHOULDER;
        case CBagActions::SLOT_ARMOR: return EQUIP_PART_ARMOR;
        case CBagActions::SLOT_WEAPON: return worn.getEquipmentData().part;  // the weapon kind worn
        case CBagActions::SLOT_SHIELD: return EQUIP_PART_SHIELD;
        case CBagActions::SLOT_FOOT: return EQUIP_PART_FOOT;
        default: return EQUIP_PART_NONE;
    }
}

// A piece that lists no classes fits every class.
bool classMayWear(const CItem& piece, Occupation job) {
    const std::vector<Occupation>& jobs = piece.getEquipmentData().jobs;
    return jobs.empty() || std::find(jobs.begin(), jobs.end(), job) != jobs.end();
}

// int(points + maximum x rate / 100), in single precision.
int gainOf(int points, int maximum, float rate) {
    // 50 points and a rate of 10 on a maximum of 200 give 50 + 20 = 70. The fraction is cut once,
    // after the sum.
    return truncateToInt(static_cast<float>(points) + static_cast<float>(maximum) * rate / 100.0f);
}

}  // namespace

CPartyMember* CBagActions::memberAt(CUser& party, int memberIndex) {
    if (memberIndex == 0) {
        // The user object is itself the hero's party member.
        return &party;
    }
    if (memberIndex < 1 || memberIndex > party.getUserHasCharactorCount()) {
        return nullptr;
    }
    // Companions are stored from 0, so party index 1 is element 0.
    return &party.getUserHasCharactor()[static_cast<std::size_t>(memberIndex - 1)];
}

const CPartyMember* CBagActions::memberAt(const CUser& party, int memberIndex) {
    // The cast only lets both overloads share one lookup: nothing is written, and the result is
    // const again.
    return memberAt(const_cast<CUser&>(party), memberIndex);
}

const CUserHasItem& CBagActions::wornIn(const CPartyMember& member, int slot) {
    // Static, because the function returns a reference that must outlive the call.
    static const CUserHasItem kNothing;
    const CEquipmentItemList& slots = member.getEquipmentItemList();
    switch (slot) {
        case SLOT_HEAD: return slots.getHeadItem();
        case SLOT_SHOULDER: return slots.getShoulderItem();
        case SLOT_ARMOR: return slots.getArmorItem();
        case SLOT_WEAPON: return slots.getWeaponItem();
        case SLOT_SHIELD: return slots.getShieldItem();
        case SLOT_FOOT: return slots.getFootItem();
        default: return kNothing;
    }
}

CBagActions::Outcome CBagActions::equip(CUser& party, int memberIndex, int bagIndex) {
    CPartyMember* member = memberAt(party, memberIndex);
    const CUserHasItem* entry = entryAt(party, bagIndex);
    if (member == nullptr || entry == nullptr || entry->getItemType() != ITEM_TYPE_EQUIPMENT) {
        return {};
    }
    const int part = entry->getEquipmentData().part;
    const CUserHasItem* slot = member->getEquipmentItemList().getItemByPart(part);
    if (slot == nullptr) {
        // No slot takes it: wearing it would only take it out of the bag.
        return {};
    }
    // isCanEquip gives one answer for class and level together. The class is tested again to find
    // the cause, so a member who fails on both hears about the class.
    if (!entry->isCanEquip(member->getLevel(), member->getJob())) {
        if (!classMayWear(*entry, member->getJob())) {
            return {Result::WrongClass, 0, 0};
        }
        return {Result::LevelTooLow, entry->getEquipmentData().requiredLevel, 0};
    }

    // One unit goes on; the rest of a stack stays in the bag.
    CUserHasItem piece = *entry;
    piece.setCount(1);
    piece.setEquipCharactor(memberIndex);

    CInventory& bag = party.getUserInventory();
    const CUserHasItem old = *slot;
    if (!old.isEmpty()) {
        // The swap is rehearsed on a copy of the bag. In a full bag of 30, a last unit frees its
        // entry and the old piece takes the place. One unit off a stack frees nothing, so an old
        // piece that cannot stack would make 31 and is refused.
        CInventory trial = bag;
        trial.removeItemByOrder(bagIndex, 1);
        CUserHasItem back = old;
        back.setEquipCharactor(-1);
        trial.insertItem(back);
        const std::size_t size = trial.getItemList().size();
        // The second test lets a bag already over capacity swap as long as it does not grow: 32
        // entries that stay 32 pass.
        if (size > static_cast<std::size_t>(CInventory::kCapacity) && size > bag.getItemList().size()) {
            return {Result::BagFull, 0, 0};
        }
    }
    member->changeEquipmentItem(piece, bag);
    // Relies on bagIndex still naming the same entry after the old piece has gone back into the
    // bag.
    bag.removeItemByOrder(bagIndex, 1);
    return {Result::Done, 0, 0};
}

CBagActions::Outcome CBagActions::takeOff(CUser& party, int memberIndex, int slot) {
    CPartyMember* member = memberAt(party, memberIndex);
    if (member == nullptr) {
        return {};
    }
    const CUserHasItem& worn = wornIn(*member, slot);
    if (worn.isEmpty()) {
        return {};
    }
    CInventory& bag = party.getUserInventory();
    if (!bag.hasRoomFor(worn)) {
        return {Result::BagFull, 0, 0};
    }
    // Taking off means equipping an empty piece. Its type and part steer changeEquipmentItem to
    // the right slot, so the part is worked out while the old piece is still worn.
    CUserHasItem nothing;
    nothing.setItemType(ITEM_TYPE_EQUIPMENT);
    EquipmentData data;
    data.part = slotPart(worn, slot);
    nothing.setEquipmentData(data);
    member->changeEquipmentItem(nothing, bag);
    return {Result::Done, 0, 0};
}

CBagActions::Outcome CBagActions::use(CUser& party, int memberIndex, int bagIndex, bool inDungeon) {
    CPartyMember* member = memberAt(party, memberIndex);
    const CUserHasItem* entry = entryAt(party, bagIndex);
    if (member == nullptr || entry == nullptr || entry->getItemType() != ITEM_TYPE_USE) {
        return {};
    }
    const CItem item = *entry;
    const bool returnsHome = item.getAdditionalEffect() == ITEM_EFFECT_RETURN_VILLAGE;
    // Refused before anything is touched, so the item stays in the bag.
    if (returnsHome && !inDungeon) {
        return {Result::NotInDungeon, 0, 0};
    }

    // A fallen member skips the healing and the cure but does not end the call here, since a
    // return item works whoever it is used on.
    const bool mayTake = member->getHP() >= 1 || item.getIsUseableToDieTarget();
    bool changed = false;
    if (mayTake) {
        // The gain is added first and then capped: 90 HP of 100 with a gain of 30 becomes 100, not
        // 120.
        const int hp = std::min(saturatingAdd(member->getHP(), gainOf(item.getHealthPoint(), member->getMHP(),
                                                                      item.getHealthRate())),
                                member->getMHP());
        const int mp = std::min(saturatingAdd(member->getMP(), gainOf(item.getManaPoint(), member->getMMP(),
                                                                      item.getManaRate())),
                                member->getMMP());
        // Must be compared before the setters run, or the old values are gone. A member at full HP
        // and MP counts as unchanged.
        changed = hp != member->getHP() || mp != member->getMP();
        member->setHP(hp);
        member->setMP(mp);
        if (item.getAdditionalEffect() == ITEM_EFFECT_CURE_STATUS) {
            const CStatusList& held = member->getStatusList();
            if (held.getStatusItByID(CStatus::kCurrentHpStatusID) != held.end()) {
                // Through the status rules, so the poison's stat changes are taken back too.
                member->removeStatus(CStatus::kCurrentHpStatusID);
                changed = true;
            }
        }
    }

    CInventory& bag = party.getUserInventory();
    // Comes before the two refusals below, so a return item is consumed even when the member is
    // down or gained nothing.
    if (returnsHome) {
        bag.removeItemByOrder(bagIndex, 1);
        return {Result::ReturnToVillage, 0, 0};
    }
    // This refusal and the next leave the item unspent.
    if (!mayTake) {
        return {Result::MemberDown, 0, 0};
    }
    if (!changed) {
        return {Result::NoEffect, 0, 0};
    }
    bag.removeItemByOrder(bagIndex, 1);
    return {Result::Done, 0, 0};
}

CBagActions::Outcome CBagActions::drop(CUser& party, int bagIndex) {
    const CUserHasItem* entry = entryAt(party, bagIndex);
    if (entry == nullptr) {
        return {};
    }
    party.getUserInventory().removeItemByOrder(bagIndex, entry->getCount());
    return {Result::Done, 0, 0};
}

int CBagActions::sellPrice(const CUserHasItem& entry) {
    // The fraction is cut for the whole stack, not per unit: cost 7 and count 3 give 16.8, so 16
    // gold, where cutting each unit would give 15.
    return truncateToInt(static_cast<float>(entry.getCost()) * 0.8f * static_cast<float>(entry.getCount()));
}

CBagActions::Outcome CBagActions::sell(CUser& party, int bagIndex) {
    const CUserHasItem* entry = entryAt(party, bagIndex);
    if (entry == nullptr) {
        return {};
    }
    CInventory& bag = party.getUserInventory();
    // The gain reported is the difference in the purse, so it is what really arrived after the sum
    // was rounded. From 100 gold, a stack worth 16.8 leaves 116 and reports 16.
    const int before = bag.getGold();
    bag.setGold(truncateToInt(static_cast<float>(before) + static_cast<float>(entry->getCost()) * 0.8f *
                                                              static_cast<float>(entry->getCount())));
    // The entry pointer may not outlive this removal, so the price is read first.
    bag.removeItemByOrder(bagIndex, entry->getCount());
    return {Result::Done, 0, bag.getGold() - before};
}

// Done, Ignored and ReturnToVillage fall to the default and give no text.
std::string CBagActions::messageFor(const Outcome& outcome, const std::string& memberName) {
    switch (outcome.result) {
        case Result::WrongClass: return CMessageText::compose(MESSAGE_TYPE_CANNOT_EQUIP);
        // The class may wear it: say what is missing instead of blaming the class.
        case Result::LevelTooLow: return "That item needs level " + std::to_string(outcome.requiredLevel) + ".";
        case Result::BagFull: return CMessageText::compose(MESSAGE_TYPE_BAG_FULL);
        case Result::MemberDown: return "[" + memberName + "] is down. that can't help now.";
        case Result::NoEffect: return "[" + memberName + "] doesn't need that now.";
        case Result::NotInDungeon: return "That works only in a dungeon.";
        default: return "";
    }
}
