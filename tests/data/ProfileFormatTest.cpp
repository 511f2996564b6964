/*
 * Checks how a hero, the companions and their items are turned into the three profile texts and
 * back, and which profiles are refused on loading and on saving. Small helpers build parties from
 * the shared fixture catalogue; the tests then write them with CProfileFormat and compare exact
 * text, or feed literal text to its loaders and inspect the resulting CUser. Some tests go through
 * CPlayerProfile or updateDB and real files in a temporary directory. The texts depend on one
 * another: an item row names its wearer by party position, so companions have to be loaded before
 * items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/CPlayerProfile.h"
#include "data/CProfileFormat.h"
#include "data/UpdateDB.h"
#include "model/EquipPart.h"
#include "model/PartyRules.h"

namespace {

using datatest::fixtureDatabase;
using datatest::readFile;
using datatest::TempDirectory;

// Builds an entry from the fixture catalogue with -1 as its own number. Real numbers are handed
// out on loading, where the row position decides them, so tests that compare tuple IDs have to
// load a profile first.
CUserHasItem owned(int itemID, int count) {
    CUserHasItem item(-1, fixtureDatabase().itemList.getItemByID(itemID));
    item.setCount(count);
    return item;
}

// Puts one new piece on a member; wearer is 0 for the hero and the companion's position plus one
// otherwise. The piece is built here and not taken out of the bag, so a matching item already in
// the bag stays there and is saved as a row of its own.
void wear(CPartyMember& member, int wearer, int itemID, CInventory& bag) {
    CUserHasItem piece = owned(itemID, 1);
    piece.setEquipCharactor(wearer);
    member.changeEquipmentItem(piece, bag);
}

// A hero with two companions, worn pieces, stacks, learned skills and cleared dungeons.
CUser richParty() {
    const CGameDatabase& db = fixtureDatabase();
    // The constructor takes the level after the number that follows it in the file: 37, 6 here is
    // written as 6,37. The current values 201 and 190 differ from their base maximum of 250, so a
    // mix-up of the two would show.
    CUser hero(-1, "Ann2", OCCUPATION_FIGHTER, 4, 2, 37, 6, 250, 201, 250, 190, Statpoint{12, 9, 7, 5}, true);
    // Skill IDs and levels are parallel lists: skill 1 gets level 3 and skill 9 gets level 1.
    hero.setSkillList(db.skillList.getSkillListByIDList({1, 9}), {3, 1});
    hero.getUserInventory().setGold(12345);
    hero.getUserInventory().insertItem(owned(1, 4));
    hero.getUserInventory().insertItem(owned(4, 2));
    // Item 2 is put in the bag and also worn below, so the saved rows must hold it twice, as
    // 2,1,-1 and as 2,1,0.
    hero.getUserInventory().insertItem(owned(2, 1));
    wear(hero, 0, 3, hero.getUserInventory());
    wear(hero, 0, 2, hero.getUserInventory());
    hero.getClearDungeonList().insertClearDungeon(CClearDungeon(1, 80.5f));
    // A fraction that does not end tests the six decimals of the file. It is written as 33.333332,
    // and floats near 33 lie about 0.0000038 apart, so reading that text gives the same float
    // again.
    hero.getClearDungeonList().insertClearDungeon(CClearDungeon(2, 33.3333321f));

    CCharactor bram = db.charactorList[0];
    bram.setSkillList(db.skillList.getSkillListByIDList({4}), {2});
    CCharactor lia = db.charactorList[1];
    lia.setSkillList(db.skillList.getSkillListByIDList({7, 12}), {5, 4});
    // Three levels on top of the first make level 4, which the round trip test checks after
    // loading.
    lia.increaseLevel(3, 11);
    // Lia goes to index 1 below, and wearer numbers count the hero as 0, so her pieces carry 2.
    wear(lia, 2, 5, hero.getUserInventory());
    wear(lia, 2, 3, hero.getUserInventory());
    hero.setUserHasCharactor(bram, 0);
    hero.setUserHasCharactor(lia, 1);
    // The count is set apart from the positions and decides how many companions are written. A
    // companion left in a position past the count produces no item rows.
    hero.setUserHasCharactorCount(2);
    return hero;
}

// Loads texts that are expected to be good. EXPECT is used because ASSERT returns without a value
// and cannot stand in a function that returns a CUser; after a failed load the caller therefore
// still gets a user and goes on.
CUser load(const CProfileTexts& texts) {
    CUser user;
    const CFileResult result =
        CProfileFormat::loadProfile(texts, fixtureDatabase().skillList, fixtureDatabase().itemList, user);
    EXPECT_TRUE(result.isOk()) << result.describe();
    return user;
}

// Pins the exact text of a new profile and what it becomes in memory. The starting hero file has
// no line break after its last 0, unlike the text from writeUserData, so the reader has to accept
// a last line without one.
TEST(ProfileFormat, ANewGameWritesTheStartingProfileAndReadsItBack) {
    TempDirectory dir("start");
    CPlayerProfile profile(dir.str());
    EXPECT_FALSE(profile.isExistUserData());
    ASSERT_TRUE(profile.writeStartingProfile("Ann2").isOk());
    EXPECT_TRUE(profile.isExistUserData());
    // Sixteen fields: name, job, level, progress, base maximum and current HP, the same pair for
    // MP, bonus stat points, skill points, four stats, gold and the tutorial flag. The two lines
    // after it are the skill count and the cleared dungeon count.
    EXPECT_EQ(readFile(dir / "user.dat"), "Ann2,0,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0");
    EXPECT_EQ(readFile(dir / "userhascharactor.dat"), "0\n");
    EXPECT_EQ(readFile(dir / "userhasitem.dat"), "0\n");

    CUser hero;
    const CFileResult result =
        profile.loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, hero);
    ASSERT_TRUE(result.isOk()) << result.describe();
    EXPECT_EQ(hero.getName(), "Ann2");
    EXPECT_EQ(hero.getJob(), OCCUPATION_NONE);
    EXPECT_EQ(hero.getLevel(), 1);
    // The file holds the base of 250, and the maximum read from memory adds 5 for each of 5 stat
    // points, giving 275. The current HP of 250 is taken as stored and not raised with it.
    EXPECT_EQ(hero.getMHP(), 275);
    EXPECT_EQ(hero.getHP(), 250);
    EXPECT_EQ(hero.getMMP(), 280);
    EXPECT_EQ(hero.getMP(), 250);
    EXPECT_EQ(hero.getBonusStat(), 3);
    EXPECT_EQ(hero.getSkillPoint(), 1);
    EXPECT_EQ(hero.getUserInventory().getGold(), 3000);
    EXPECT_TRUE(hero.getSkillList().empty());
    EXPECT_EQ(hero.getUserHasCharactorCount(), 0);
    EXPECT_TRUE(hero.getUserInventory().getItemList().empty());
    EXPECT_FALSE(hero.getDidTutorial());
    EXPECT_TRUE(hero.getClearDungeonList().empty());
}

TEST(ProfileFormat, TheHeroFileListsSkillsThenClearedDungeonsWithSixDecimals) {
    CUser hero(-1, "Bo", OCCUPATION_MEDIC, 0, 0, 5, 2, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, true);
    CSkillList skills;
    // These skills are built by hand instead of coming from the fixture, because the writer needs
    // just their IDs and levels; names such as A and B must not turn up in the text.
    skills.insertSkill(CSkill(12, OCCUPATION_MEDIC, 5, "A", "", SKILL_TYPE_ATTACK, false, SKILL_RANGE_SINGLE, 0));
    skills.insertSkill(CSkill(15, OCCUPATION_MEDIC, 5, "B", "", SKILL_TYPE_ATTACK, false, SKILL_RANGE_SINGLE, 0));
    hero.setSkillList(skills, {3, 1});
    hero.getClearDungeonList().insertClearDungeon(CClearDungeon(2, 80.5f));
    hero.getUserInventory().setGold(70);
    // The job is written as its number, 4 for the medic, and the constructor's 5, 2 comes out as
    // 2,5. Each list starts with its count, and its rows pair an ID with a level or a clear rate,
    // so 80.5 becomes 80.500000.
    EXPECT_EQ(CProfileFormat::writeUserData(hero),
              "Bo,4,2,5,250,250,250,250,0,0,5,5,5,5,70,1\n"
              "2\n12,3\n15,1\n"
              "1\n2,80.500000\n");
}

TEST(ProfileFormat, ItemRowsAreTheBagThenEachMembersSlotsInSaveOrder) {
    CUser hero(-1, "Bo", OCCUPATION_FIGHTER, 0, 0, 0, 1, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, false);
    hero.getUserInventory().insertItem(owned(1, 4));
    hero.getUserInventory().insertItem(owned(2, 1));
    wear(hero, 0, 2, hero.getUserInventory());  // weapon first ...
    wear(hero, 0, 3, hero.getUserInventory());  // ... yet the head slot is written before it
    // A row is item ID, count and wearer, with -1 for the bag and 0 for the hero. Two bag entries
    // and two filled slots give the leading 4, and getExistItemCount must agree with that number,
    // since the reader uses it to know how many rows follow.
    EXPECT_EQ(CProfileFormat::writeUserHasItemData(hero), "4\n1,4,-1\n2,1,-1\n3,1,0\n2,1,0\n");
    EXPECT_EQ(getExistItemCount(hero), 4);
}

// One piece of each equip part that has a slot of its own.
CItemList sixPieces() {
    CItemList pieces;
    const int parts[] = {EQUIP_PART_WEAPON_LAST, EQUIP_PART_HEAD, EQUIP_PART_SHOULDER, EQUIP_PART_SHIELD,
                         EQUIP_PART_ARMOR, EQUIP_PART_FOOT};
    for (int part : parts) {
        EquipmentData data;
        data.part = part;
        data.value = 1;
        // The ID is 100 plus the part number, so an expected row shows its slot: the weapon is
        // 106, the head piece 107 and the foot piece 111.
        pieces.insertItem(CItem(100 + part, "P" + std::to_string(part), 0, 1, ITEM_TYPE_EQUIPMENT, false, "", data,
                                Statpoint{}, 0, 0, 0.0f, 0.0f, 0, 0, ITEM_EFFECT_NONE, false, -1, false));
    }
    return pieces;
}

// Fixes the order of the slots in the item text, which must not depend on the order in which
// pieces were put on. Changing it would break the byte comparison of saves even though each piece
// would still load into its slot.
TEST(ProfileFormat, EveryMembersSlotsAreWrittenArmorFootHeadShieldShoulderWeapon) {
    const CItemList pieces = sixPieces();
    CUser hero(-1, "Bo", OCCUPATION_FIGHTER, 0, 0, 0, 1, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, false);
    CCharactor companion = fixtureDatabase().charactorList[0];
    for (const CItem& item : pieces) {  // put on in catalogue order: weapon first, foot last
        // No wearer is set on the piece, so the 0 and 1 in the expected rows have to come from the
        // member it is on.
        CUserHasItem piece(-1, item);
        piece.setCount(1);
        hero.changeEquipmentItem(piece);
        companion.changeEquipmentItem(piece, hero.getUserInventory());
    }
    hero.setUserHasCharactor(companion, 0);
    hero.setUserHasCharactorCount(1);
    const std::string rows = "110,1,0\n111,1,0\n107,1,0\n109,1,0\n108,1,0\n106,1,0\n";
    const std::string companionRows = "110,1,1\n111,1,1\n107,1,1\n109,1,1\n108,1,1\n106,1,1\n";
    const std::string written = CProfileFormat::writeUserHasItemData(hero);
    EXPECT_EQ(written, "12\n" + rows + companionRows);

    // Read back, each piece goes into the slot of its part again.
    CUser loaded;
    // Companions go first: rows with wearer 1 are refused while the party has no companion.
    ASSERT_TRUE(CProfileFormat::loadUserHasCharactorData(CProfileFormat::writeUserHasCharactorData(hero),
                                                         fixtureDatabase().skillList, loaded)
                    .isOk());
    // The same catalogue that made the pieces is passed here, because the reader looks items up by
    // ID and takes the slot from the part of the item found. The row itself does not name a slot.
    const CFileResult result = CProfileFormat::loadUserHasItemData(written, pieces, loaded);
    ASSERT_TRUE(result.isOk()) << result.describe();
    // The casts give hero and companion one common pointer type, which the braced list needs for
    // its element type to be deduced.
    for (const CPartyMember* member : {static_cast<const CPartyMember*>(&loaded),
                                       static_cast<const CPartyMember*>(&loaded.getUserHasCharactor()[0])}) {
        const CEquipmentItemList& slots = member->getEquipmentItemList();
        EXPECT_EQ(slots.getWeaponItem().getID(), 106);
        EXPECT_EQ(slots.getHeadItem().getID(), 107);
        EXPECT_EQ(slots.getShoulderItem().getID(), 108);
        EXPECT_EQ(slots.getShieldItem().getID(), 109);
        EXPECT_EQ(slots.getArmorItem().getID(), 110);
        EXPECT_EQ(slots.getFootItem().getID(), 111);
    }
    // Worn rows fill slots and must not leave a second copy in the bag.
    EXPECT_TRUE(loaded.getUserInventory().getItemList().empty());
}

TEST(ProfileFormat, AWornPieceIsSavedWithTheWearerItIsOn) {
    // After a dismissal the second companion moves to the first position, but its pieces still
    // carry the old wearer number; the file must name the position they are on now.
    CUser hero = richParty();
    // A copy is taken first, as the next line overwrites position 0 and the count then drops to 1.
    // Her old entry still stands at index 1 but lies past the count.
    CCharactor lia = hero.getUserHasCharactor()[1];
    hero.setUserHasCharactor(lia, 0);
    hero.setUserHasCharactorCount(1);
    const std::string items = CProfileFormat::writeUserHasItemData(hero);
    EXPECT_NE(items.find("5,1,1\n"), std::string::npos) << items;
    // Bag rows end in -1, so a row ending in ,2 could be nothing but a piece with the old wearer
    // number. With a single companion left, the reader would refuse such a row as worn past the
    // party.
    EXPECT_EQ(items.find(",2\n"), std::string::npos) << items;
    const CUser loaded = load(CProfileFormat::writeProfile(hero));
    EXPECT_EQ(loaded.getUserHasCharactor()[0].getEquipmentItemList().getArmorItem().getID(), 5);
}

// Reads literal texts in which rows need some work: stacks to merge, a piece to place and an entry
// to drop. It also covers values that are missing from the file or rebuilt after reading.
TEST(ProfileFormat, ReadersPlaceWornPiecesMergeStacksAndForgetTheHireCost) {
    CProfileTexts texts;
    texts.user = "Cy,2,4,0,250,240,250,230,0,0,6,6,6,6,100,1\n0\n0\n";
    // A companion line has 15 fields: an ID in front of the name, and no gold or tutorial flag at
    // the end. The hire cost has no field, which is why it reads as 0 below. Each companion brings
    // its own skill count and rows before the next one starts, here 0 for Bram and one row for
    // Lia.
    texts.charactor =
        "2\n"
        "1,Bram,1,2,0,200,150,100,90,0,0,7,7,4,3\n0\n"
        "2,Lia,4,1,0,150,150,180,180,0,0,4,5,8,1\n1\n7,2\n";
    texts.item =
        "5\n"
        "1,3,-1\n"
        "4,1,-1\n"
        "1,2,-1\n"  // a second stack of potions joins the first
        "3,1,2\n"   // the helmet on the second companion
        "1,1,0\n";  // a potion "worn" by the hero: not a piece, dropped
    const CUser hero = load(texts);
    const CUserHasItemList& bag = hero.getUserInventory().getItemList();
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0].getID(), 1);
    // The first and third rows hold 3 and 2 of item 1, so the stack is 5. It keeps number 0 from
    // the row that opened it.
    EXPECT_EQ(bag[0].getCount(), 5);
    EXPECT_EQ(bag[0].getTupleID(), 0);
    EXPECT_EQ(bag[1].getTupleID(), 1);
    ASSERT_EQ(hero.getUserHasCharactorCount(), 2);
    const CCharactor& lia = hero.getUserHasCharactor()[1];
    EXPECT_EQ(lia.getName(), "Lia");
    EXPECT_EQ(lia.getCost(), 0);
    EXPECT_EQ(lia.getEquipmentItemList().getHeadItem().getID(), 3);
    // The number is the zero-based row in the item text. The helmet stands in the fourth row and
    // gets 3, although the row before it was merged away and the bag holds two entries.
    EXPECT_EQ(lia.getEquipmentItemList().getHeadItem().getTupleID(), 3);
    EXPECT_EQ(lia.getEquipmentItemList().getHeadItem().getEquipCharactor(), 2);
    EXPECT_EQ(lia.getOptionAbillity().def, 4.0f) << "worn bonuses are applied after loading";
    EXPECT_EQ(lia.getOptionStatpoint().vitality, 1);
    ASSERT_EQ(lia.getSkillList().size(), 1u);
    EXPECT_EQ(lia.getSkillList()[0].getName(), "Heal Light");
    EXPECT_EQ(lia.getSkillList()[0].getLevel(), 2);
    EXPECT_TRUE(hero.getUserHasCharactor()[0].getEquipmentItemList().getHeadItem().isEmpty());
    // The potion row with wearer 0 is dropped without an error: the hero wears nothing, and the
    // bag count of 5 above shows that the potion did not go there either.
    EXPECT_EQ(hero.getEquipmentItemList().getWornCount(), 0);
    EXPECT_EQ(hero.getHP(), 240);
    // Each of the 6 stat points adds 5 to the stored 250, giving 280, while the current HP stays
    // at the stored 240.
    EXPECT_EQ(hero.getMHP(), 250 + 5 * 6);
    EXPECT_TRUE(hero.getDidTutorial());
}

// Separates odd values from damage. A field that is not a number, or an ID the catalogue does not
// know, still loads as long as the shape of the text is right; wrong counts, missing rows and
// missing fields are refused in the damaged save test.
TEST(ProfileFormat, NonNumbersReadZeroAndUnknownIdsGiveDefaultRecords) {
    CProfileTexts texts;
    texts.user = "Di,x,1,0,250,250,250,250,3,1,5,5,5,5,gold,7\n1\n999,4\n1\n3,abc\n";
    texts.charactor = "0\n";
    texts.item = "1\n777,2,-1\n";
    const CUser hero = load(texts);
    // The x in the job field reads as 0, which is the value of no job.
    EXPECT_EQ(hero.getJob(), OCCUPATION_NONE);
    EXPECT_EQ(hero.getUserInventory().getGold(), 0);
    // The flag is true for a number other than 0, so the 7 counts as done.
    EXPECT_TRUE(hero.getDidTutorial());
    ASSERT_EQ(hero.getSkillList().size(), 1u);
    // Skill 999 is not in the catalogue. The row is kept as a default skill with ID -1 and still
    // takes the level 4 from the file, so the list is as long as its count says. Item 777 is
    // treated the same way and keeps its count of 2.
    EXPECT_EQ(hero.getSkillList()[0].getID(), -1);
    EXPECT_EQ(hero.getSkillList()[0].getLevel(), 4);
    EXPECT_EQ(hero.getClearDungeonList()[0].getClearRate(), 0.0f);
    ASSERT_EQ(hero.getUserInventory().getItemList().size(), 1u);
    EXPECT_EQ(hero.getUserInventory().getItemList()[0].getID(), -1);
    EXPECT_EQ(hero.getUserInventory().getItemList()[0].getCount(), 2);
}

// One damaged profile and the error it must give. The three texts are std::string and not char
// pointers, because some cases contain a NUL in the middle and have to be built with an explicit
// length, such as 49 bytes for the hero text.
struct DamagedCase {
    const char* what;
    std::string user;
    std::string charactor;
    std::string item;
    const char* file;
    int line;
    const char* messagePart;
};

// Nothing a damaged or hostile save holds may reach outside the party's shape: such a save
// is reported with the file and line, and the hero in memory stays as it was.
TEST(ProfileFormat, ADamagedSaveIsReportedAndChangesNothing) {
    // These two texts are valid, so that each case fails for its own reason and not for a flaw in
    // another file. The party has exactly one companion, which makes wearer 2 the first number
    // past it.
    const char* okUser = "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n";
    const char* okCompanion = "1\n1,Bram,1,2,0,200,150,100,90,0,0,7,7,4,3\n0\n";
    // A case that adds or removes a character in a NUL literal must change the length beside it
    // too. The wide letter is split into two literals because a hex escape would otherwise swallow
    // the d that follows. Names may have at most 9 ASCII letters and digits, so ten letters is the
    // nearest refused length.
    const DamagedCase cases[] = {
        {"empty hero file", "", okCompanion, "0\n", "user.dat", 1, "ends where the hero's line"},
        {"short hero line", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000\n0\n0\n", okCompanion, "0\n", "user.dat", 1,
         "has 15 fields; it needs 16"},
        {"eleven skills", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n11\n", okCompanion, "0\n", "user.dat", 2,
         "at most 10"},
        {"negative skills", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n-1\n0\n", okCompanion, "0\n", "user.dat",
         2, "cannot be negative"},
        {"skills cut off", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n2\n1,1\n", okCompanion, "0\n", "user.dat",
         3, "skill row 2 of the hero"},
        {"no cleared count", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n", okCompanion, "0\n", "user.dat", 2,
         "cleared dungeon count"},
        {"negative cleared", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n-3\n", okCompanion, "0\n", "user.dat",
         3, "cannot be negative"},
        {"four companions", okUser, "4\n", "0\n", "userhascharactor.dat", 1, "at most 3"},
        {"negative companions", okUser, "-1\n", "0\n", "userhascharactor.dat", 1, "cannot be negative"},
        {"companions cut off", okUser, "2\n1,Bram,1,2,0,200,150,100,90,0,0,7,7,4,3\n0\n", "0\n",
         "userhascharactor.dat", 3, "the line of companion 2"},
        {"short companion", okUser, "1\n1,Bram,1,2,0,200,150,100,90,0,0,7,7,4\n0\n", "0\n", "userhascharactor.dat", 2,
         "has 14 fields"},
        {"companion skills", okUser, "1\n1,Bram,1,2,0,200,150,100,90,0,0,7,7,4,3\n12\n", "0\n",
         "userhascharactor.dat", 3, "at most 10"},
        {"wearer past the party", okUser, okCompanion, "1\n3,1,2\n", "userhasitem.dat", 2,
         "worn by member 2, but the party has 1 companion"},
        {"wearer below the bag", okUser, okCompanion, "1\n3,1,-2\n", "userhasitem.dat", 2, "worn by member -2"},
        {"rows cut off", okUser, okCompanion, "3\n1,1,-1\n2,1,-1\n", "userhasitem.dat", 3, "item row 3"},
        {"negative rows", okUser, okCompanion, "-2\n", "userhasitem.dat", 1, "cannot be negative"},
        {"short item row", okUser, okCompanion, "1\n1,1\n", "userhasitem.dat", 2, "has 2 fields"},
        {"two weapons", okUser, okCompanion, "2\n2,1,0\n2,1,0\n", "userhasitem.dat", 3, "second piece"},
        // A name the game could not save again (every later save would be refused).
        {"NUL in the hero's name", std::string("E\0d,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n", 49),
         okCompanion, "0\n", "user.dat", 1, "NUL"},
        {"NUL in a companion's name", okUser, std::string("1\n1,Br\0am,1,2,0,200,150,100,90,0,0,7,7,4,3\n0\n", 45),
         "0\n", "userhascharactor.dat", 2, "NUL"},
        // Values the game never writes: a hand-edited save, reported like any other damage.
        {"negative gold", "Ed,1,1,0,250,250,250,250,3,1,5,5,5,5,-2147483648,0\n0\n0\n", okCompanion, "0\n",
         "user.dat", 1, "the gold is -2147483648"},
        {"a name of 100,000 letters", std::string(100000, 'a') + ",1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n",
         okCompanion, "0\n", "user.dat", 1, "has 100000 letters; a name has at most 9"},
        {"ten letters", "Abcdefghij,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n", okCompanion, "0\n", "user.dat",
         1, "has 10 letters"},
        {"a name with a dot", "E.d,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n", okCompanion, "0\n", "user.dat", 1,
         "holds more than ASCII letters and digits"},
        {"a name of wide letters", "\xC3\xA9" "d,1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n", okCompanion, "0\n",
         "user.dat", 1, "holds more than ASCII letters and digits"},
        {"an empty name", ",1,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0\n", okCompanion, "0\n", "user.dat", 1,
         "the hero's name is empty"},
    };
    for (const DamagedCase& c : cases) {
        CUser hero;
        // Values that no case contains, so a loader that fills the hero before it has checked the
        // three texts would be noticed.
        hero.setName("Keep");
        hero.getUserInventory().setGold(5);
        const CFileResult result = CProfileFormat::loadProfile(CProfileTexts{c.user, c.charactor, c.item},
                                                               fixtureDatabase().skillList,
                                                               fixtureDatabase().itemList, hero);
        ASSERT_FALSE(result.isOk()) << c.what;
        EXPECT_EQ(result.getFile(), c.file) << c.what;
        EXPECT_EQ(result.getLine(), c.line) << c.what << ": " << result.describe();
        EXPECT_NE(result.getMessage().find(c.messagePart), std::string::npos) << c.what << ": " << result.describe();
        EXPECT_EQ(hero.getName(), "Keep") << c.what;
        EXPECT_EQ(hero.getUserInventory().getGold(), 5) << c.what;
        // The item cases fail after a valid companion text has been read; a count of 0 shows that
        // this companion did not reach the hero.
        EXPECT_EQ(hero.getUserHasCharactorCount(), 0) << c.what;
    }
}

// Saves a party, loads it and saves the result elsewhere. Equal bytes prove that the files lose
// nothing they carry, and the comparisons in memory cover the numbers that are worked out again
// after loading.
TEST(ProfileFormat, SavedLoadedAndSavedAgainIsByteIdentical) {
    TempDirectory first("roundtrip-a");
    // A second directory keeps the first save in place for the comparison; saving twice into one
    // would replace it.
    TempDirectory second("roundtrip-b");
    const CUser party = richParty();
    ASSERT_TRUE(updateDB(party, nullptr, first.str()).isOk());

    CUser loaded;
    const CFileResult result = CPlayerProfile(first.str())
                                   .loadPlayerInfo(fixtureDatabase().skillList, fixtureDatabase().itemList, loaded);
    ASSERT_TRUE(result.isOk()) << result.describe();
    ASSERT_TRUE(updateDB(loaded, second.str()).isOk());
    for (const char* name : {"user.dat", "userhascharactor.dat", "userhasitem.dat"}) {
        EXPECT_EQ(readFile(second / name), readFile(first / name)) << name;
    }

    // The loaded party is the saved one in every number the files carry or rebuild.
    EXPECT_EQ(loaded.getAbillity().atk, party.getAbillity().atk);
    EXPECT_EQ(loaded.getAbillity().def, party.getAbillity().def);
    EXPECT_EQ(loaded.getMHP(), party.getMHP());
    EXPECT_EQ(loaded.getOptionStatpoint(), party.getOptionStatpoint());
    const CCharactor& lia = loaded.getUserHasCharactor()[1];
    EXPECT_EQ(lia.getMMP(), party.getUserHasCharactor()[1].getMMP());
    EXPECT_EQ(lia.getAbillity().def, party.getUserHasCharactor()[1].getAbillity().def);
    EXPECT_EQ(lia.getLevel(), 4);
    EXPECT_EQ(loaded.getUserInventory().getItemList().size(), party.getUserInventory().getItemList().size());
    // Three bag rows, two pieces on the hero and two on Lia make 7. Bram wears nothing and adds no
    // row. Lia's armor 5 comes before her helmet 3 because of the slot order.
    EXPECT_EQ(readFile(first / "userhasitem.dat"), "7\n1,4,-1\n4,2,-1\n2,1,-1\n3,1,0\n2,1,0\n5,1,2\n3,1,2\n");
}

// The writer must refuse whatever the reader would refuse, and it must do so before a file is
// touched. After refused saves the hero file is compared with the text taken at the start.
TEST(ProfileFormat, WhatCouldNotBeReadBackIsNotSaved) {
    TempDirectory dir("unsavable");
    CPlayerProfile profile(dir.str());
    ASSERT_TRUE(profile.writeStartingProfile("Ann2").isOk());
    const std::string before = readFile(dir / "user.dat");

    CUser hero = richParty();
    // The comma would split the name in two and turn the 16 fields of the hero line into 17.
    hero.setName("Ann,2");
    EXPECT_FALSE(updateDB(hero, dir.str()).isOk());
    hero.setName("Ann2");
    CCharactor odd = hero.getUserHasCharactor()[0];
    // A companion's name follows the same rule, and the space breaks it. The hero's name was put
    // right first, so this error can only be about the companion, whose name the message has to
    // give.
    odd.setName("Old Tom");
    hero.setUserHasCharactor(odd, 0);
    const CFileResult result = updateDB(hero, dir.str());
    EXPECT_FALSE(result.isOk());
    EXPECT_NE(result.getMessage().find("Old Tom"), std::string::npos);
    EXPECT_EQ(readFile(dir / "user.dat"), before);
    EXPECT_FALSE(profile.writeStartingProfile("An n").isOk());
    EXPECT_EQ(readFile(dir / "user.dat"), before);
    // Nor what the reader refuses as never written by the game: it would be a damaged save.
    hero = richParty();
    hero.setName(std::string(100000, 'a'));
    EXPECT_FALSE(updateDB(hero, dir.str()).isOk());
    hero.setName("Ann2");
    hero.getUserInventory().setGold(-1);
    const CFileResult negative = updateDB(hero, dir.str());
    EXPECT_FALSE(negative.isOk());
    EXPECT_NE(negative.getMessage().find("the gold is -1"), std::string::npos) << negative.describe();
    EXPECT_EQ(readFile(dir / "user.dat"), before);

    // Eleven learned skills would make a save the reader rejects: refused, the old one stays.
    hero = richParty();
    // Parentheses make eleven entries with the value 1; braces would make a list of 11 and 1. The
    // lookup keeps repeated IDs, so the hero ends up with eleven skills.
    std::vector<int> ids(11, 1);
    hero.setSkillList(fixtureDatabase().skillList.getSkillListByIDList(ids));
    const CFileResult tooMany = updateDB(hero, dir.str());
    EXPECT_FALSE(tooMany.isOk());
    EXPECT_NE(tooMany.getMessage().find("11 learned skills"), std::string::npos) << tooMany.describe();
    EXPECT_EQ(readFile(dir / "user.dat"), before);
    // One fewer gives ten, the largest count the reader accepts. That this save succeeds also
    // shows that nothing else about the hero was refused before.
    ids.pop_back();
    hero.setSkillList(fixtureDatabase().skillList.getSkillListByIDList(ids));
    EXPECT_TRUE(updateDB(hero, dir.str()).isOk()) << "ten are fine";
}

}  // namespace

namespace {

// A hand-written profile (hero, two companions, worn pieces, stacks, cleared dungeons) loads
// and is written back byte for byte.
TEST(ProfileFormat, AHandWrittenProfileIsWrittenBackByteForByte) {
    // Files compared byte for byte must already be in the writer's own form: clear rates with six
    // decimals, worn rows in slot order and the same line breaks at the end. A rate stored as 80.5
    // would load correctly and still fail here.
    const std::filesystem::path dir = std::string(MURKVALE_FIXTURES) + "/data/profile-party";
    const CProfileTexts files{readFile(dir / "user.dat"), readFile(dir / "userhascharactor.dat"),
                              readFile(dir / "userhasitem.dat")};
    const CUser hero = load(files);
    EXPECT_EQ(hero.getUserHasCharactorCount(), 2);
    EXPECT_EQ(hero.getUserHasCharactor()[1].getEquipmentItemList().getArmorItem().getID(), 5);
    EXPECT_EQ(hero.getClearDungeonList().getDungeonClearRateByDungeonID(1), 80.5f);
    const CProfileTexts written = CProfileFormat::writeProfile(hero);
    EXPECT_EQ(written.user, files.user);
    EXPECT_EQ(written.charactor, files.charactor);
    EXPECT_EQ(written.item, files.item);
}

}  // namespace
