/*
 * Checks the two static entry points of CMessageText by tables of inputs and exact expected
 * strings. compose builds one text from a message type, up to four names and an optional action;
 * splitLines then divides a text into a first and a second line. The first two tests separate
 * types with a fixed pattern from three types whose wording also depends on the action's kind. The
 * rest cover names holding pattern characters, type numbers out of range, the length cap and the
 * split point, with letters of two bytes as well as one. No test depends on another.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CMessageText.h"

namespace {

using Kind = CMessageText::ActionKind;

// Every fixed text, filled with the names "A", "B", "C", "D" for T1..T4, so that each row also
// shows which argument lands in which "%s".
TEST(MessageText, EveryFixedTextWithItsArguments) {
    // type is a plain int because compose takes the message type as a number, which also lets a
    // later test pass values outside the constants.
    struct Row {
        int type;
        const char* text;
    };
    // Argument order is not text order: the hire question shows T2 before T1, so "A", "B" gives
    // "'B' is 'A'. Hire him?". Texts are compared letter for letter, odd spelling and double
    // spaces included, so a wording change must be made here too. The blank types must give an
    // empty string, and no row shows the fourth name, "D".
    const Row rows[] = {
        {MESSAGE_TYPE_NONE, ""},
        {MESSAGE_TYPE_VILLAGE_WELCOME, "Welcome to capital city!"},
        {MESSAGE_TYPE_JOB_SELECT, "Welcome to murkvale. select your class."},
        {MESSAGE_TYPE_JOB_FIGHTER, "Fighter has the highest defense and strong weapon skills. want it?"},
        {MESSAGE_TYPE_JOB_ARCHER, "Archer is faster than anyone and has good utilty skills. want it?"},
        {MESSAGE_TYPE_JOB_MAGICIAN, "Magician has powerful magic skills but has weak body. want it?"},
        {MESSAGE_TYPE_JOB_MEDIC, "Medic can recover other people. want it?"},
        {MESSAGE_TYPE_DUNGEON_SELECT, "Where you want to go?"},
        {MESSAGE_TYPE_DUNGEON_LOCKED, "You can't be there yet."},
        {MESSAGE_TYPE_SHOP_WELCOME, "Welcome to general shop! What do you want?"},
        {MESSAGE_TYPE_SHOP_ASK, "What do you want?"},
        {MESSAGE_TYPE_SHOP_BUY_ASK, "This item is 'A' Buy it?"},
        {MESSAGE_TYPE_SHOP_SELL_ASK, "Sell it?"},
        {MESSAGE_TYPE_SHOP_NO_GOLD, "Wait..You don't have enough gold."},
        {MESSAGE_TYPE_SHOP_BOUGHT, "Thanks!"},
        {MESSAGE_TYPE_SHOP_SOLD, "Thanks!"},
        {MESSAGE_TYPE_BAG_FULL, "Impossible! your bag is full."},
        {MESSAGE_TYPE_TAVERN_WELCOME, "Welcome to Tavern"},
        {MESSAGE_TYPE_TAVERN_ASK, "What do you want?"},
        {MESSAGE_TYPE_TAVERN_HIRE_ASK, "'B' is 'A'. Hire him?"},
        {MESSAGE_TYPE_TAVERN_FIRE_ASK, "Fire him?"},
        {MESSAGE_TYPE_TAVERN_NO_MONEY, "..You don't have enough money."},
        {MESSAGE_TYPE_TAVERN_HIRED, "Thanks!"},
        {MESSAGE_TYPE_TAVERN_FIRED, "Thanks!"},
        {MESSAGE_TYPE_PARTY_FULL, "Impossible! your party is full."},
        {MESSAGE_TYPE_HOSPITAL_WELCOME, "Welcome to Hospital"},
        {MESSAGE_TYPE_HOSPITAL_ASK, "What do you want?"},
        {MESSAGE_TYPE_HOSPITAL_ITEM_ASK, "This is 'A'.  want it?"},
        {MESSAGE_TYPE_HOSPITAL_NO_MONEY, "..You don't have enough money."},
        {MESSAGE_TYPE_HOSPITAL_DONE, "Thanks!"},
        {MESSAGE_TYPE_SKILL_LIST, "[A]'s Skill list. What do you want to learn?"},
        {MESSAGE_TYPE_DUNGEON_ENTER, "All right. We are in. be careful"},
        {MESSAGE_TYPE_ALL_RIGHT, "Everyone all right?"},
        {MESSAGE_TYPE_BOSS_ROOM, "That's very dagerous and powerful. but we against!"},
        {MESSAGE_TYPE_ITEM_FOUND, "Oh! good. we got an item"},
        {MESSAGE_TYPE_TRAP_HIT, "A Oh shit damit!!"},
        {MESSAGE_TYPE_TRAP_AVOIDED, "A! but avoid it."},
        {MESSAGE_TYPE_EMPTY_ROOM, "There are nothing in this room."},
        {MESSAGE_TYPE_RUN_AWAY, "Run away! hurry up!"},
        {MESSAGE_TYPE_TRAP_SUSPECTED, "it's weird. feel like trap...How to enter the room?"},
        {MESSAGE_TYPE_STATE_CHECK, "State check out."},
        {MESSAGE_TYPE_ESCAPED, "Run away! hurry up!"},
        {MESSAGE_TYPE_STATUS, "[A]'s status."},
        {MESSAGE_TYPE_BONUS_STAT, "you can add bonus [A]'s stat."},
        {MESSAGE_TYPE_STAT_APPLIED, "Getting better and stronger!"},
        {MESSAGE_TYPE_STAT_RESET, "Reset bonus stat."},
        {MESSAGE_TYPE_CANCEL, "Cancel."},
        {MESSAGE_TYPE_BLANK_47, ""},
        {MESSAGE_TYPE_CANNOT_EQUIP, "This class can not equip that item."},
        {MESSAGE_TYPE_BATTLE, "Time to Battle!!"},
        {MESSAGE_TYPE_BOSS_APPEARS, "What the... there is boss monster!!"},
        {MESSAGE_TYPE_NO_ESCAPE_BOSS, "We cannot run away from Boss monster"},
        {MESSAGE_TYPE_TURN, "[B]'s turn. What should I do?"},
        {MESSAGE_TYPE_ATTACKED, "[B] is attacked the [C]."},
        {MESSAGE_TYPE_BLANK_54, ""},
        {MESSAGE_TYPE_AVOIDED, "[B]'s attack! but, [C] avoided."},
        {MESSAGE_TYPE_DEFEND, "[B] is defend from enemy attack."},
        {MESSAGE_TYPE_USED_SKILL, "[B] used [A] to [C]."},
        {MESSAGE_TYPE_BLANK_58, ""},
        {MESSAGE_TYPE_BLANK_59, ""},
        {MESSAGE_TYPE_USED_ITEM, "[B] used [A] to [C]."},
        {MESSAGE_TYPE_TRY_ESCAPE, "[B] try to escape."},
        {MESSAGE_TYPE_ESCAPE_FAILED, "[B] fail to escape."},
        {MESSAGE_TYPE_NO_MANA, "Impossible! not enough mana!"},
        {MESSAGE_TYPE_STUNNED, "[B] is stuned."},
        {MESSAGE_TYPE_ITEM_RESERVED, "[A] is reserved for someone."},
    };
    // The failure message prints the type because the text alone does not identify a row:
    // "Thanks!" is expected for several types.
    for (const Row& row : rows) {
        EXPECT_EQ(CMessageText::compose(row.type, "A", "B", "C", "D"), row.text) << "type " << row.type;
    }
}

// The three action-driven types: T2 the actor, T3 the target, the name from the action.
TEST(MessageText, ActionDrivenTexts) {
    // The same kind can be worded differently under each type, so a row is identified by type and
    // kind together.
    struct Row {
        int type;
        Kind kind;
        const char* text;
    };
    // SkillAll shows the differences best: the plain action leaves the target out, the dead
    // actor's text says "to monsters", and the dead target's text names the target like a single
    // skill. Kind::None gives an empty text for all three types, without even the "but," ending.
    const Row rows[] = {
        {MESSAGE_TYPE_ACTION, Kind::Attack, "[Ann] is attacked the [Rat]."},
        {MESSAGE_TYPE_ACTION, Kind::SkillSingle, "[Ann] used [Fire] to [Rat]."},
        {MESSAGE_TYPE_ACTION, Kind::SkillAll, "[Ann] used [Fire]."},
        {MESSAGE_TYPE_ACTION, Kind::Item, "[Ann] used [Fire] to [Rat]."},
        {MESSAGE_TYPE_ACTION, Kind::None, ""},
        {MESSAGE_TYPE_ACTOR_DEAD, Kind::Attack, "[Ann] is attacked the [Rat].but,[Ann] was already dead."},
        {MESSAGE_TYPE_ACTOR_DEAD, Kind::SkillSingle, "[Ann] used [Fire] to [Rat].but,[Ann] was already dead."},
        {MESSAGE_TYPE_ACTOR_DEAD, Kind::SkillAll, "[Ann] used [Fire] to monsters.but,[Ann] was already dead."},
        {MESSAGE_TYPE_ACTOR_DEAD, Kind::Item, "[Ann] used [Fire] to [Rat].but,[Ann] was already dead."},
        {MESSAGE_TYPE_ACTOR_DEAD, Kind::None, ""},
        {MESSAGE_TYPE_TARGET_DEAD, Kind::Attack, "[Ann] is attacked the [Rat].but,[Rat] was already dead."},
        {MESSAGE_TYPE_TARGET_DEAD, Kind::SkillSingle, "[Ann] is used [Fire] to [Rat].but,[Rat] was already dead."},
        {MESSAGE_TYPE_TARGET_DEAD, Kind::SkillAll, "[Ann] is used [Fire] to [Rat].but,[Rat] was already dead."},
        {MESSAGE_TYPE_TARGET_DEAD, Kind::Item, "[Ann] is used [Fire] to [Rat].but,[Rat] was already dead."},
        {MESSAGE_TYPE_TARGET_DEAD, Kind::None, ""},
    };
    for (const Row& row : rows) {
        // A new action for each row keeps the kind of one row from leaking into the next.
        CMessageText::Action action;
        action.kind = row.kind;
        // The name is set for Attack and None as well, whose expected texts do not contain it, so
        // a text that wrongly used it would fail.
        action.name = "Fire";
        // "T1" appears in no expected text. That proves the skill or item name is taken from
        // action.name and not from the first name argument.
        EXPECT_EQ(CMessageText::compose(row.type, "T1", "Ann", "Rat", "", action), row.text)
            << "type " << row.type << " kind " << static_cast<int>(row.kind);
    }
}

// Covers the inputs a caller does not control: what a name contains, how long it is, and a type
// that may not exist.
TEST(MessageText, NamesAreInsertedVerbatimAndTheTextIsCapped) {
    // A name holding "%s" or "%n" is text, not a pattern.
    EXPECT_EQ(CMessageText::compose(MESSAGE_TYPE_STATUS, "%s%n%d"), "[%s%n%d]'s status.");
    // Names left out count as empty strings; the brackets around them stay.
    EXPECT_EQ(CMessageText::compose(MESSAGE_TYPE_TURN), "[]'s turn. What should I do?");
    // -1 and MESSAGE_TYPE_COUNT are the nearest values on either side of the valid types. Both
    // give an empty text instead of reading past the table of texts.
    EXPECT_EQ(CMessageText::compose(-1, "A"), "");
    EXPECT_EQ(CMessageText::compose(MESSAGE_TYPE_COUNT, "A"), "");
    const std::string longName(2000, 'x');
    // The opening bracket takes one place, so the cut falls inside the name and the closing "]'s
    // status." is lost. The result has exactly kMaxLength characters.
    EXPECT_EQ(CMessageText::compose(MESSAGE_TYPE_STATUS, longName).size(), CMessageText::kMaxLength);
    std::string wide;  // the cut counts characters too: "[" and 1022 two-byte letters
    for (int i = 0; i < 2000; ++i) wide += "\xC3\xA9";
    // With kMaxLength at 1023 this is 1 + 2 * 1022 = 2045 bytes. A cap counted in bytes would stop
    // at 1023 and fail here.
    EXPECT_EQ(CMessageText::compose(MESSAGE_TYPE_STATUS, wide).size(), 1 + 2 * (CMessageText::kMaxLength - 1));
}

// The limit applies to the first line only; whatever is left goes to the second line uncut, even
// when it is longer than thirty characters.
TEST(MessageText, SplitsAfterThirtyCharacters) {
    struct Row {
        std::string text;
        std::string first;
        std::string second;
    };
    const std::string thirty(30, 'a');
    // Builds n letters of two bytes each, so e(30) is 60 bytes long. A split counted in bytes
    // would come after the 15th letter.
    const auto e = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "\xC3\xA9";
        return text;
    };
    // 29 and 30 characters leave the second line empty, so the split begins with the 31st. The row
    // with 40 letters after the first thirty shows that the second line has no limit of thirty.
    const Row rows[] = {
        {std::string(29, 'a'), std::string(29, 'a'), ""},
        {thirty, thirty, ""},
        {thirty + "bc", thirty, "bc"},
        {thirty + std::string(40, 'b'), thirty, std::string(40, 'b')},
        {"", "", ""},
        // Characters, not bytes: 30 two-byte letters fill line 1 and none is cut in two.
        {e(30) + "bc", e(30), "bc"},
        {e(29), e(29), ""},
    };
    for (const Row& row : rows) {
        const CMessageText::Lines lines = CMessageText::splitLines(row.text);
        // The printed size is in bytes and differs for each row, for example 62 for e(30) + "bc",
        // so it tells which row failed.
        EXPECT_EQ(lines.first, row.first) << row.text.size();
        EXPECT_EQ(lines.second, row.second) << row.text.size();
    }
}

}  // namespace
