#pragma once

#include <string>

#include "model/CUser.h"

// What the status screen's bag and equipment slots do to a party member and to the shared bag:
// equip, use, drop, sell and take off. No display; the screen shows the outcome.
//
// A member is named by its party index: 0 the hero, 1..3 the hired companions in hiring order.
class CBagActions {
public:
    enum class Result {
        Done,             // the action happened
        Ignored,          // nothing to act on (no such entry or member, wrong item type)
        WrongClass,       // the member's class may not wear the piece
        LevelTooLow,      // the class may, the level not yet (requiredLevel tells which)
        BagFull,          // the piece coming off would need a 31st bag entry
        MemberDown,       // the member is at 0 HP and the item does not work on the fallen
        NoEffect,         // the item would change nothing (full HP and MP, nothing to cure)
        NotInDungeon,     // the return item does nothing outside a dungeon
        ReturnToVillage,  // the return item was used on a dungeon floor: the party goes home
    };

    struct Outcome {
        Result result = Result::Ignored;
        int requiredLevel = 0;  // LevelTooLow: the level the piece needs
        int goldGained = 0;     // sell: the gold the stack brought
    };

    // Slots in the order of the screen's equipment rects.
    enum Slot { SLOT_HEAD = 0, SLOT_SHOULDER, SLOT_ARMOR, SLOT_WEAPON, SLOT_SHIELD, SLOT_FOOT, SLOT_COUNT };

    // The member at that party index, or nullptr when the party has no such member.
    static CPartyMember* memberAt(CUser& party, int memberIndex);
    static const CPartyMember* memberAt(const CUser& party, int memberIndex);
    // The piece worn in a slot (an empty owned item when nothing is worn or the slot is unknown).
    static const CUserHasItem& wornIn(const CPartyMember& member, int slot);

    // Wears one unit of bag entry bagIndex: a stacked piece leaves the rest of its stack in the
    // bag. The piece worn before goes back into the bag; refused when it would need an entry the
    // full bag does not have.
    static Outcome equip(CUser& party, int memberIndex, int bagIndex);
    // Takes the piece of a slot off into the bag; refused when it cannot stack into a full bag.
    static Outcome takeOff(CUser& party, int memberIndex, int slot);
    // Uses one unit of a consumable on the member. inDungeon: the screen was opened from a
    // dungeon floor, where the return item ends the run.
    static Outcome use(CUser& party, int memberIndex, int bagIndex, bool inDungeon);
    // Throws the whole entry away.
    static Outcome drop(CUser& party, int bagIndex);
    // Sells the whole entry for 80 % of its price per unit.
    static Outcome sell(CUser& party, int bagIndex);
    // The message-line text that tells the player why an action was refused (memberName fills
    // the texts about the member); empty for actions that happened or were ignored.
    static std::string messageFor(const Outcome& outcome, const std::string& memberName);
    // The gold a whole entry sells for: int(cost x 0.8 x count), in single precision.
    static int sellPrice(const CUserHasItem& entry);
};
