/*
 * Drives the bag actions (equip, take off, use, drop, sell) on a freshly built party and checks
 * the outcome together with the state left behind. An action names its target by index, the member
 * (0 is the hero) and a bag entry or a slot, so the order of insertions decides which item is
 * meant. Tests compare bag entries, worn pieces, bonuses and HP or MP after a call, and a refusal
 * must leave them as they were. Several also count the units of an id over bag and slots, to show
 * that no action makes or loses a piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelBuilders.h"
#include "village/CBagActions.h"

namespace {

using model_test::makeHero;
using model_test::makePiece;
using model_test::own;
using Result = CBagActions::Result;

// A Fighter at level 5, base stats 5/0/5/5: MHP 100, MMP 80, full.
CUser fighter() { return makeHero(OCCUPATION_FIGHTER, 5, Statpoint{5, 0, 5, 5}); }

// Works on its own copy, so a caller can derive stacks of several sizes from one item and go on
// using the original.
CItem stackable(CItem item, int count) {
    item.setIsStack(true);
    item.setCount(count);
    return item;
}

// The name is made from the id as well, so two odds with different ids differ in both and have no
// reason to share an entry.
CItem etcItem(int id) {
    CItem item;
    item.setID(id);
    item.setName("junk" + std::to_string(id));
    item.setItemType(ITEM_TYPE_ETC);
    item.setCount(1);
    return item;
}

// Fills the bag with distinct non-stackable odds and ends up to n entries.
void fillBag(CUser& party, int n) {
    // Ids start at 900 to stay clear of the small ids the tests look for. The loop ends only when
    // the list reaches n entries, so n must not exceed what the bag can hold; a bag that already
    // has n is left alone.
    CInventory& bag = party.getUserInventory();
    for (int id = 900; static_cast<int>(bag.getItemList().size()) < n; ++id) {
        bag.insertItem(own(etcItem(id)));
    }
}

// Sums units, not entries, over the bag and over what the hero and the companions wear. Comparing
// the sum before and after an action shows whether a piece was doubled or lost on its way between
// bag and slot.
int unitsOf(const CUser& party, int id) {
    int units = 0;
    for (const CUserHasItem& e : party.getUserInventory().getItemList()) {
        units += e.getID() == id ? e.getCount() : 0;
    }
    // The bound is inclusive because member 0 is the hero and companions are numbered from 1, so
    // the last member's index equals the companion count.
    for (int m = 0; m <= party.getUserHasCharactorCount(); ++m) {
        const CPartyMember* member = CBagActions::memberAt(party, m);
        for (int slot = 0; slot < CBagActions::SLOT_COUNT; ++slot) {
            const CUserHasItem& worn = CBagActions::wornIn(*member, slot);
            units += worn.getID() == id ? worn.getCount() : 0;
        }
    }
    return units;
}

// ---- wearing and taking off move the maxima, the abilities and the pieces ------------------

struct WearCase {
    const char* name;
    int hpBefore;          // HP when the armour (value 10, +20 max HP, +2 VIT) goes on
    int hpAfterTakeOff;    // HP set just before it comes off again
    int mhpWorn, hpWorn;   // while worn
    int mhpOff, hpOff;     // after taking it off
};

TEST(BagActions, WearingArmourMovesTheMaximaAndDefenceAndTakingItOffGivesThemBack) {
    // The bonus of 20 moves HP along with its maximum in both directions. Half HP goes 50 + 20 =
    // 70 and back to 50, full HP goes 100 to 120 and back to 100. In the third case HP is set to
    // 10 while worn, and 10 - 20 stops at 0.
    const std::vector<WearCase> cases = {
        {"half HP", 50, 70, 120, 70, 100, 50},
        {"full HP", 100, 120, 120, 120, 100, 100},
        {"hurt while worn: HP cannot go below 0", 50, 10, 120, 70, 100, 0},
        {"at 0 HP it still comes on with its bonus", 0, 20, 120, 20, 100, 0},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        hero.setHP(c.hpBefore);
        hero.getUserInventory().insertItem(own(makePiece(7, EQUIP_PART_ARMOR, 10, Statpoint{0, 2, 0, 0}, 20)));
        // Taken before the armour goes on, so that the last part of the test can demand exactly
        // this value again instead of a second worked-out number.
        const float defBefore = hero.getAbillity().def;

        ASSERT_EQ(CBagActions::equip(hero, 0, 0).result, Result::Done);
        EXPECT_EQ(hero.getMHP(), c.mhpWorn);
        EXPECT_EQ(hero.getHP(), c.hpWorn);
        EXPECT_EQ(hero.getOptionStatpoint().vitality, 2);
        // Fighter def = int(VIT + 2 DEX + 1.6 x worn def): (0 + 2) + 10 + 16.
        EXPECT_FLOAT_EQ(hero.getAbillity().def, 28.0f);
        EXPECT_TRUE(hero.getUserInventory().getItemList().empty());
        // A worn piece carries the index of its wearer, here 0 for the hero; back in the bag it
        // must read -1 again.
        EXPECT_EQ(hero.getEquipmentItemList().getArmorItem().getEquipCharactor(), 0);

        // HP is set again between wearing and taking off, so the second half does not depend on
        // what the first half left and can reach the case where the loss is larger than the HP.
        hero.setHP(c.hpAfterTakeOff);
        ASSERT_EQ(CBagActions::takeOff(hero, 0, CBagActions::SLOT_ARMOR).result, Result::Done);
        EXPECT_EQ(hero.getMHP(), c.mhpOff);
        EXPECT_EQ(hero.getHP(), c.hpOff);
        EXPECT_EQ(hero.getOptionStatpoint().vitality, 0);
        EXPECT_FLOAT_EQ(hero.getAbillity().def, defBefore);
        EXPECT_TRUE(hero.getEquipmentItemList().getArmorItem().isEmpty());
        ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
        EXPECT_EQ(hero.getUserInventory().getItemList()[0].getEquipCharactor(), -1);
    }
}

TEST(BagActions, EquippingOnePieceOfAStackWearsOneAndLeavesTheRestInTheBag) {
    CUser hero = fighter();
    // Three units lie in one entry, so equipping has to split it: one goes to the slot and two
    // stay. Taking the piece off must join them again instead of opening a second entry.
    hero.getUserInventory().insertItem(own(stackable(makePiece(3, 2, 8), 3)));

    ASSERT_EQ(CBagActions::equip(hero, 0, 0).result, Result::Done);
    const CUserHasItem& worn = hero.getEquipmentItemList().getWeaponItem();
    EXPECT_EQ(worn.getID(), 3);
    EXPECT_EQ(worn.getCount(), 1) << "the slot holds one piece, not the whole stack";
    ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    EXPECT_EQ(hero.getUserInventory().getItemList()[0].getCount(), 2);
    EXPECT_EQ(unitsOf(hero, 3), 3) << "no piece is made or lost";

    // Taking it off puts it back on the stack.
    ASSERT_EQ(CBagActions::takeOff(hero, 0, CBagActions::SLOT_WEAPON).result, Result::Done);
    ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    EXPECT_EQ(hero.getUserInventory().getItemList()[0].getCount(), 3);
    // The attack bonus has to go with the piece; a remainder here would add up each time it is
    // worn and taken off.
    EXPECT_FLOAT_EQ(hero.getOptionAbillity().atk, 0.0f);
}

TEST(BagActions, ReplacingAWornPieceSwapsItIntoTheBagForEveryMemberKind) {
    struct Case {
        const char* name;
        int member;  // 0 the hero, 1 the first companion
    };
    for (const Case& c : {Case{"hero", 0}, Case{"companion", 1}}) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        // The companion stored at position 0 is the one the actions call member 1, since member 0
        // is the hero.
        hero.setUserHasCharactor(model_test::makeCompanion(1, 5, 60), 0);
        hero.setUserHasCharactorCount(1);
        CInventory& bag = hero.getUserInventory();
        // The two swords have parts 1 and 3, yet both go to the one weapon slot. That makes the
        // second equip a swap rather than a second worn piece.
        bag.insertItem(own(makePiece(1, 1, 8)));
        bag.insertItem(own(makePiece(2, 3, 12)));
        CPartyMember* member = CBagActions::memberAt(hero, c.member);

        ASSERT_EQ(CBagActions::equip(hero, c.member, 0).result, Result::Done);
        const float atkWithFirst = member->getOptionAbillity().atk;
        // The index is 0 again because the first sword left the bag and its entry closed up. The
        // old sword comes back in the same call, so the bag still has one entry afterwards.
        ASSERT_EQ(CBagActions::equip(hero, c.member, 0).result, Result::Done);  // the second sword moved up
        // 12 - 8 = 4: the first sword's bonus is taken off before the second one's counts. If both
        // were kept, the difference would be 12.
        EXPECT_FLOAT_EQ(member->getOptionAbillity().atk - atkWithFirst, 4.0f);
        EXPECT_EQ(member->getEquipmentItemList().getWeaponItem().getID(), 2);
        EXPECT_EQ(member->getEquipmentItemList().getWeaponItem().getEquipCharactor(), c.member);
        ASSERT_EQ(bag.getItemList().size(), 1u) << "the old sword is in the hero's bag";
        EXPECT_EQ(bag.getItemList()[0].getID(), 1);
        EXPECT_EQ(bag.getItemList()[0].getEquipCharactor(), -1);
        // The weapon slot comes off by the kind of weapon worn (part 3 here).
        ASSERT_EQ(CBagActions::takeOff(hero, c.member, CBagActions::SLOT_WEAPON).result, Result::Done);
        EXPECT_TRUE(member->getEquipmentItemList().getWeaponItem().isEmpty());
        EXPECT_FLOAT_EQ(member->getOptionAbillity().atk, 0.0f);
    }
}

// ---- refusals: class, level, a full bag, nothing to act on -------------------------------

TEST(BagActions, RefusalsChangeNothingAndSayWhatIsMissing) {
    struct Case {
        const char* name;
        int requiredLevel;
        std::vector<Occupation> jobs;
        Result expected;
        const char* message;
    };
    // Class is judged before level, so a piece that fails both reports WrongClass. An empty job
    // list lets every class through, and the level check is inclusive: the level 5 hero may wear a
    // piece that needs 5.
    const std::vector<Case> cases = {
        {"another class's piece", 0, {OCCUPATION_MEDIC}, Result::WrongClass, "This class can not equip that item."},
        {"own class, level too low", 10, {OCCUPATION_FIGHTER, OCCUPATION_MEDIC}, Result::LevelTooLow,
         "That item needs level 10."},
        {"any class, level too low", 6, {}, Result::LevelTooLow, "That item needs level 6."},
        {"wrong class and too low: the level would not help", 10, {OCCUPATION_ARCHER}, Result::WrongClass,
         "This class can not equip that item."},
        {"own class at exactly the level", 5, {OCCUPATION_FIGHTER}, Result::Done, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        CItem piece = makePiece(4, EQUIP_PART_HEAD, 3);
        // The equipment data is changed in a copy and set back, which keeps the value 3 that
        // makePiece put in and that the defence check below relies on.
        EquipmentData data = piece.getEquipmentData();
        data.requiredLevel = c.requiredLevel;
        data.jobs = c.jobs;
        piece.setEquipmentData(data);
        hero.getUserInventory().insertItem(own(piece));

        const CBagActions::Outcome outcome = CBagActions::equip(hero, 0, 0);
        EXPECT_EQ(outcome.result, c.expected);
        // messageFor gets no item, so the level named in the text has to travel inside the
        // outcome.
        EXPECT_EQ(CBagActions::messageFor(outcome, hero.getName()), c.message);
        const bool worn = !hero.getEquipmentItemList().getHeadItem().isEmpty();
        EXPECT_EQ(worn, c.expected == Result::Done);
        // The piece is in exactly one place: in the slot when the action was done, in the bag when
        // it was refused.
        EXPECT_EQ(hero.getUserInventory().getItemList().size(), worn ? 0u : 1u);
        EXPECT_FLOAT_EQ(hero.getOptionAbillity().def, worn ? 3.0f : 0.0f);
    }
}

TEST(BagActions, APieceComesOffIntoAFullBagOnlyWhenItStacks) {
    struct Case {
        const char* name;
        int bagEntries;      // before taking the piece off
        bool stackInBag;     // the worn piece is stackable and a stack of it lies in the bag
        Result expected;
        std::size_t entriesAfter;
    };
    // The bag holds 30 entries, and the limit is on entries rather than units. With 29 the boots
    // become the 30th, with 30 they have no room, but in the last case they join their stack and
    // the count stays at 30.
    const std::vector<Case> cases = {
        {"29 entries: room for one more", 29, false, Result::Done, 30},
        {"30 entries: no 31st", 30, false, Result::BagFull, 30},
        {"30 entries, its stack is in the bag", 30, true, Result::Done, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        CItem boots = makePiece(11, EQUIP_PART_FOOT, 2, {}, 0, 6);
        if (c.stackInBag) {
            boots = stackable(boots, 1);
            // This stack has 2 units while boots itself keeps a count of 1. The insert below makes
            // it 3, equipping takes one, and taking off brings it back to 3.
            hero.getUserInventory().insertItem(own(stackable(boots, 2)));
        }
        hero.getUserInventory().insertItem(own(boots));  // joins the stack when there is one
        ASSERT_EQ(CBagActions::equip(hero, 0, 0).result, Result::Done);
        // Filling comes after equipping, because equipping the single pair removes its entry and
        // the bag would be one short of the wanted size.
        fillBag(hero, c.bagEntries);
        // The worn boots add 6 to max MP, so this value must stay after a refusal and drop by 6
        // after a success.
        const int mmpWorn = hero.getMMP();

        const CBagActions::Outcome outcome = CBagActions::takeOff(hero, 0, CBagActions::SLOT_FOOT);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(hero.getUserInventory().getItemList().size(), c.entriesAfter);
        if (c.expected == Result::BagFull) {
            EXPECT_EQ(CBagActions::messageFor(outcome, "Ann2"), "Impossible! your bag is full.");
            EXPECT_EQ(hero.getEquipmentItemList().getFootItem().getID(), 11) << "still worn";
            EXPECT_EQ(hero.getMMP(), mmpWorn);
        } else {
            EXPECT_TRUE(hero.getEquipmentItemList().getFootItem().isEmpty());
            EXPECT_EQ(hero.getMMP(), mmpWorn - 6);
        }
        EXPECT_EQ(unitsOf(hero, 11), c.stackInBag ? 3 : 1);
    }
}

TEST(BagActions, SwappingInAFullBagIsRefusedOnlyWhenTheOldPieceNeedsANewEntry) {
    struct Case {
        const char* name;
        int newCount;  // units in the bag entry of the new piece (stackable when above 1)
        Result expected;
    };
    // A bag of 30 still allows a swap if equipping frees an entry: with one unit, 30 - 1 + 1 = 30.
    // With two, one unit stays behind in its entry, and the old shield would need a 31st.
    const std::vector<Case> cases = {
        {"the new piece's entry empties: the old one takes its place", 1, Result::Done},
        {"the new piece's stack stays: the old one has no room", 2, Result::BagFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        hero.getUserInventory().insertItem(own(makePiece(20, EQUIP_PART_SHIELD, 4)));
        ASSERT_EQ(CBagActions::equip(hero, 0, 0).result, Result::Done);
        CItem better = makePiece(21, EQUIP_PART_SHIELD, 9);
        hero.getUserInventory().insertItem(own(c.newCount > 1 ? stackable(better, c.newCount) : better));
        fillBag(hero, 30);

        EXPECT_EQ(CBagActions::equip(hero, 0, 0).result, c.expected);
        EXPECT_EQ(hero.getUserInventory().getItemList().size(), 30u);
        EXPECT_EQ(hero.getEquipmentItemList().getShieldItem().getID(), c.expected == Result::Done ? 21 : 20);
        // The one old shield plus all the new ones, on success as on refusal, so a refused swap
        // must not have taken anything out already.
        EXPECT_EQ(unitsOf(hero, 20) + unitsOf(hero, 21), 1 + c.newCount);
    }
}

TEST(BagActions, NothingToActOnIsIgnored) {
    // The bag gets three entries, which makes 3 the first index past its end. The party has no
    // companion, so member 1 does not exist.
    CUser hero = fighter();
    hero.getUserInventory().insertItem(own(makePiece(30, EQUIP_PART_NONE, 5)));  // a piece no slot takes
    hero.getUserInventory().insertItem(own(etcItem(31)));
    hero.getUserInventory().insertItem(own(model_test::makeConsumable(32, false, 1)));
    struct Case {
        const char* name;
        CBagActions::Outcome outcome;
    };
    // The calls run in the order written while this list is built, all on the same hero. Each has
    // to leave the bag untouched, or the indices of the later ones would point at other items.
    const std::vector<Case> cases = {
        {"part 0 is worn nowhere", CBagActions::equip(hero, 0, 0)},
        {"an odd item cannot be worn", CBagActions::equip(hero, 0, 1)},
        {"a potion cannot be worn", CBagActions::equip(hero, 0, 2)},
        {"an odd item cannot be used", CBagActions::use(hero, 0, 1, false)},
        {"no such bag entry", CBagActions::equip(hero, 0, 3)},
        {"no such companion", CBagActions::equip(hero, 1, 0)},
        {"an empty slot", CBagActions::takeOff(hero, 0, CBagActions::SLOT_HEAD)},
        {"no such slot", CBagActions::takeOff(hero, 0, 6)},
        {"drop past the end", CBagActions::drop(hero, 3)},
        {"sell before the start", CBagActions::sell(hero, -1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.outcome.result, Result::Ignored) << c.name;
    }
    EXPECT_EQ(hero.getUserInventory().getItemList().size(), 3u);
    EXPECT_EQ(hero.getUserInventory().getGold(), 0);
}

// ---- using consumables ---------------------------------------------------------------------

struct UseCase {
    const char* name;
    int mhp, hp, mmp, mp;
    // Points are added as they are, while a rate is a percentage of the member's maximum, not of
    // the current value.
    int healthPoint;
    float healthRate;
    int manaPoint;
    float manaRate;
    bool onTheFallen;
    Result expected;
    int hpAfter, mpAfter;
    // 1 means one unit was used up, 2 that the item was kept because the action was refused.
    int countAfter;  // of the stack of 2
};

TEST(BagActions, UsingAnItemHealsByPointsAndRatesCappedAtTheMaxima) {
    // Points and rate are added first and the maximum caps the sum: 30 + 10 % of 200 is 50, so HP
    // 10 becomes 60, and 20 + 75 % of 80 is 80, which lifts MP 10 only to its maximum of 80. On
    // the fallen, a potion that may not be used on them gives no mana either, so MP stays 20.
    const std::vector<UseCase> cases = {
        {"a rate of 50 on 101 max HP heals int(50.5)", 101, 1, 50, 50, 0, 50.0f, 0, 0.0f, false, Result::Done, 51,
         50, 1},
        {"points and rate add up", 200, 10, 50, 50, 30, 10.0f, 0, 0.0f, false, Result::Done, 60, 50, 1},
        {"healing stops at max HP", 100, 90, 50, 50, 30, 0.0f, 0, 0.0f, false, Result::Done, 100, 50, 1},
        {"mana by points and rate, capped", 100, 100, 80, 10, 0, 0.0f, 20, 75.0f, false, Result::Done, 100, 80,
         1},
        {"full HP and MP: kept for later", 100, 100, 50, 50, 30, 0.0f, 10, 0.0f, false, Result::NoEffect, 100, 50,
         2},
        {"a potion cannot help the fallen", 100, 0, 50, 20, 30, 0.0f, 10, 0.0f, false, Result::MemberDown, 0, 20,
         2},
        {"a revival item raises the fallen", 100, 0, 50, 20, 0, 30.0f, 0, 0.0f, true, Result::Done, 30, 20, 1},
        {"a living member may take a revival item too", 100, 40, 50, 20, 0, 30.0f, 0, 0.0f, true, Result::Done,
         70, 20, 1},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        hero.setMHP(c.mhp);
        hero.setHP(c.hp);
        hero.setMMP(c.mmp);
        hero.setMP(c.mp);
        CItem potion = model_test::makeConsumable(40, true, 2);
        potion.setHealthPoint(c.healthPoint);
        potion.setHealthRate(c.healthRate);
        potion.setManaPoint(c.manaPoint);
        potion.setManaRate(c.manaRate);
        potion.setIsUseableToDieTarget(c.onTheFallen);
        hero.getUserInventory().insertItem(own(potion));

        // The last argument tells whether the party is on a dungeon floor; healing does not need
        // one.
        const CBagActions::Outcome outcome = CBagActions::use(hero, 0, 0, false);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(hero.getHP(), c.hpAfter);
        EXPECT_EQ(hero.getMP(), c.mpAfter);
        ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
        EXPECT_EQ(hero.getUserInventory().getItemList()[0].getCount(), c.countAfter);
    }
}

TEST(BagActions, TheCureTakesPoisonOffThroughTheStatusRules) {
    struct Case {
        const char* name;
        bool poisoned;
        int hp;
        Result expected;
    };
    // Either the cure or the healing is enough for the item to be used. Only a member with neither
    // poison nor lost HP gets NoEffect and keeps it.
    const std::vector<Case> cases = {
        {"poisoned at full HP: the cure alone is worth it", true, 100, Result::Done},
        {"poisoned and hurt", true, 40, Result::Done},
        {"not poisoned, full HP: kept", false, 100, Result::NoEffect},
        {"not poisoned, hurt: used for its HP", false, 40, Result::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        if (c.poisoned) {
            // Poison lowers STR by 3 and weakens attack by 20 % on its first application.
            CStatus poison = model_test::makeStatus(CStatus::kCurrentHpStatusID, 5, STATUS_TYPE_DEBUFF);
            poison.setDecreaseStr(3);
            poison.setAtkDecreaseRate(20.0f);
            hero.insertStatus(poison);
            hero.applyStatus(CStatus::kCurrentHpStatusID);
            // Makes sure the poison really took hold. Without this the zeroes checked after the
            // cure would prove nothing.
            ASSERT_EQ(hero.getOptionStatpoint().strength, -3);
            ASSERT_LT(hero.getOptionAbillity().atk, 0.0f);
        }
        // Set after the poison was applied, so the HP checked below starts from the case's own
        // value whatever the status did before.
        hero.setHP(c.hp);
        CItem antidote = model_test::makeConsumable(8, true, 1);
        antidote.setHealthPoint(20);
        antidote.setAdditionalEffect(ITEM_EFFECT_CURE_STATUS);
        hero.getUserInventory().insertItem(own(antidote));

        EXPECT_EQ(CBagActions::use(hero, 0, 0, false).result, c.expected);
        EXPECT_TRUE(hero.getStatusList().empty());
        EXPECT_EQ(hero.getOptionStatpoint().strength, 0) << "the poison's STR loss is taken back";
        EXPECT_FLOAT_EQ(hero.getOptionAbillity().atk, 0.0f) << "and its attack loss";
        // The antidote also heals 20 points: 40 becomes 60, while 100 stays at the maximum. The
        // same sum fits the refused case, where HP is full.
        EXPECT_EQ(hero.getHP(), std::min(100, c.hp + 20));
        // The stack has a single unit, so using it removes the entry altogether, and a refusal
        // leaves it.
        EXPECT_EQ(hero.getUserInventory().getItemList().empty(), c.expected == Result::Done);
    }
}

TEST(BagActions, TheReturnItemEndsARunOnlyOnADungeonFloor) {
    struct Case {
        const char* name;
        bool inDungeon;
        int hp;
        Result expected;
        bool consumed;
        const char* message;
    };
    // Where the party is decides, not the state of the member: outside a dungeon the scroll is
    // refused and kept, and on a floor it works even with the member at 0 HP.
    const std::vector<Case> cases = {
        {"in the village it would do nothing: kept", false, 50, Result::NotInDungeon, false,
         "That works only in a dungeon."},
        {"on a floor: the party goes home", true, 50, Result::ReturnToVillage, true, ""},
        {"on a floor, read for a fallen member: still home", true, 0, Result::ReturnToVillage, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUser hero = fighter();
        hero.setHP(c.hp);
        CItem scroll = model_test::makeConsumable(9, true, 2);
        scroll.setAdditionalEffect(ITEM_EFFECT_RETURN_VILLAGE);
        hero.getUserInventory().insertItem(own(scroll));

        const CBagActions::Outcome outcome = CBagActions::use(hero, 0, 0, c.inDungeon);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(CBagActions::messageFor(outcome, "Ann2"), c.message);
        EXPECT_EQ(hero.getUserInventory().getItemList()[0].getCount(), c.consumed ? 1 : 2);
        // Going home neither heals nor raises anyone, so a fallen member still has 0 HP
        // afterwards.
        EXPECT_EQ(hero.getHP(), c.hp);
    }
}

TEST(BagActions, RefusedUsesNameTheMember) {
    EXPECT_EQ(CBagActions::messageFor({Result::NoEffect, 0, 0}, "Bea7"), "[Bea7] doesn't need that now.");
    EXPECT_EQ(CBagActions::messageFor({Result::MemberDown, 0, 0}, "Bea7"), "[Bea7] is down. that can't help now.");
    // A finished action gives an empty text, which leaves the caller nothing to show.
    EXPECT_EQ(CBagActions::messageFor({Result::Done, 0, 0}, "Bea7"), "");
}

// ---- dropping and selling whole entries ---------------------------------------------------

TEST(BagActions, DropAndSellTakeTheWholeEntry) {
    struct Case {
        const char* name;
        int cost, count;
        bool stack;
        int gold;  // gold the sale brings
    };
    // The price is 0.8 x cost x count, cut to a whole number once for the entire entry. For 7 x 3
    // that gives 16; cutting each unit first would give 5 x 3 = 15. An entry worth 0 is still sold
    // and leaves the bag.
    const std::vector<Case> cases = {
        {"a stack of 5 at 20", 20, 5, true, 80},
        {"one piece at 150", 150, 1, false, 120},
        {"int(7 x 0.8 x 3) = int(16.8)", 7, 3, true, 16},
        {"free odds and ends", 0, 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round builds a new hero, so the sale does not act on a bag the drop has already
        // changed.
        for (bool selling : {false, true}) {
            CUser hero = fighter();
            hero.getUserInventory().setGold(3000);
            CItem first = model_test::makeConsumable(50, c.stack, c.count);
            first.setCost(c.cost);
            // The entry under test goes between two others, at index 1. That shows whether the
            // action removes the right one and keeps the order of the rest.
            hero.getUserInventory().insertItem(own(etcItem(49)));
            hero.getUserInventory().insertItem(own(first));
            hero.getUserInventory().insertItem(own(etcItem(51)));

            const CBagActions::Outcome outcome = selling ? CBagActions::sell(hero, 1) : CBagActions::drop(hero, 1);
            EXPECT_EQ(outcome.result, Result::Done);
            const CUserHasItemList& items = hero.getUserInventory().getItemList();
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].getID(), 49);
            EXPECT_EQ(items[1].getID(), 51) << "the entry after it moves up";
            EXPECT_EQ(outcome.goldGained, selling ? c.gold : 0);
            EXPECT_EQ(hero.getUserInventory().getGold(), 3000 + (selling ? c.gold : 0));
            // The price worked out on its own must match what a sale pays, so a price shown
            // beforehand is the gold received.
            EXPECT_EQ(CBagActions::sellPrice(own(first)), c.gold);
        }
    }
}

}  // namespace
