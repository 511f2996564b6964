#pragma once

#include <string>
#include <string_view>

#include "data/CFileResult.h"
#include "data/CProfileTexts.h"
#include "model/CItemList.h"
#include "model/CSkillList.h"
#include "model/CUser.h"

// The three save files of the player's profile: their exact text and the three readers.
//
// Every file is comma-separated text, one record per line, integers in decimal, line breaks
// "\n". The readers take the text as white-space-separated words, one word per line, so no
// field can hold a space or a comma; a number field that is not a number reads 0 and an
// unknown skill or item id gives a default record that is kept. What a damaged or hostile
// save could use to break out of the party's shape (a companion count outside 0..3, a wearer
// outside -1..companion count, more than kMaxSkillRows skills for a member, negative counts,
// more rows announced than present, lines with too few fields, two pieces for one slot) makes
// the reader fail with the file, the line and what is wrong; so does a name with a NUL byte,
// which no save could write again (checkSavable refuses it).
class CProfileFormat {
public:
    static constexpr int kMaxSkillRows = 10;  // per member; the tables of one member's skills
    static constexpr int kMaxCompanions = 3;

    // user.dat: the hero's 16 fields, N, N skill rows, M, M cleared dungeons ("%f" rates).
    static std::string writeUserData(const CUser& user);
    // userhascharactor.dat: the count, then per companion its 15 fields, K and K skill rows.
    static std::string writeUserHasCharactorData(const CUser& user);
    // userhasitem.dat: R, then the bag's entries in bag order, then the worn pieces of the hero
    // and of each companion, slots in the order armor, foot, head, shield, shoulder, weapon.
    // The wearer written is where the piece is (-1 bag, 0 hero, k the k-th companion).
    static std::string writeUserHasItemData(const CUser& user);
    static CProfileTexts writeProfile(const CUser& user);

    // Fails when the files could not be read back: a name with a comma, white space or a NUL in
    // it, or a member with more than kMaxSkillRows skills. Whatever passes reads back whole.
    static CFileResult checkSavable(const CUser& user);

    // The starting profile of a new game for the hero name: no companions, no items, and
    // "name,0,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0" (no line break after the last 0).
    static CProfileTexts startingProfile(const std::string& name);

    // The readers fill user; the skill and item catalogues must be loaded. The companions'
    // reader must run before the items' reader (worn pieces are placed by companion position).
    static CFileResult loadUserData(std::string_view text, const CSkillList& skills, CUser& user);
    static CFileResult loadUserHasCharactorData(std::string_view text, const CSkillList& skills, CUser& user);
    static CFileResult loadUserHasItemData(std::string_view text, const CItemList& items, CUser& user);

    // All three readers in their order into a fresh hero, then the worn bonuses of every
    // member; user is replaced only when all of it succeeded.
    static CFileResult loadProfile(const CProfileTexts& texts, const CSkillList& skills, const CItemList& items,
                                   CUser& user);
};
