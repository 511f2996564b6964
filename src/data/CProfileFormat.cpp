/*
 * Converts a hero with companions and items into the three save texts and back. The writers put
 * out comma-separated rows with a count ahead of each group, and the loaders take them in again
 * through a WordReader, which tracks lines so that a failure can name its place. Fields are known
 * by position alone, so a writer and its loader must change together. checkSavable applies the
 * loaders' limits before a save. loadProfile runs the loaders in the order hero, companions, items
 * on a scratch hero, because item rows name their wearer by party position.
 */
#include "data/CProfileFormat.h"

#include <cstdio>
#include <vector>

#include "data/CProfileStore.h"
#include "data/CTextNumber.h"
#include "model/HeroName.h"
#include "model/PartyRules.h"

namespace {

// A fixed set of characters, so neither the locale nor a negative char value matters as it would
// with std::isspace. isSavableName uses the same test, which keeps the names it accepts in one
// piece when WordReader splits the text.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The readers' view of a save file: white-space-separated words, each with its line number.
class WordReader {
public:
    WordReader(std::string_view text, const char* file) : text_(text), file_(file) {}

    // The next word, or a failure naming what was expected when the file ends first.
    CFileResult next(const std::string& what, std::string_view& word) {
        // Line breaks separate words just as blanks do and merely advance line_, so by the end of
        // this loop line_ is the line of the coming word.
        while (pos_ < text_.size() && isSpace(text_[pos_])) {
            if (text_[pos_] == '\n') {
                ++line_;
            }
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            return fail("the file ends where " + what + " should be");
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_])) {
            ++pos_;
        }
        word = text_.substr(start, pos_ - start);
        wordLine_ = line_;
        return CFileResult::success();
    }

    // The next word split on ",", with at least fieldCount fields.
    CFileResult fields(const std::string& what, std::size_t fieldCount, std::vector<std::string_view>& out) {
        std::string_view word;
        CFileResult result = next(what, word);
        if (!result) {
            return result;
        }
        out.clear();
        std::size_t start = 0;
        // Runs one past the last character so that the final field is stored too: "a,b" gives "a"
        // at i = 1 and "b" at i = 3, and "a," gives "a" and an empty field.
        for (std::size_t i = 0; i <= word.size(); ++i) {
            if (i == word.size() || word[i] == ',') {
                out.push_back(word.substr(start, i - start));
                start = i + 1;
            }
        }
        // Surplus fields are accepted; too few are a failure, because callers index out up to
        // fieldCount - 1 without a further check.
        if (out.size() < fieldCount) {
            return fail(what + " has " + std::to_string(out.size()) + " fields; it needs " + std::to_string(fieldCount));
        }
        return CFileResult::success();
    }

    // A count on a line of its own, within 0..max (max < 0: no upper limit).
    CFileResult count(const std::string& what, int max, int& value) {
        std::string_view word;
        CFileResult result = next(what, word);
        if (!result) {
            return result;
        }
        // value is set before it is judged, so callers may use it only after a success.
        value = CTextNumber::readInt(word);
        if (value < 0) {
            return fail(what + " is " + std::to_string(value) + "; a count cannot be negative");
        }
        if (max >= 0 && value > max) {
            return fail(what + " is " + std::to_string(value) + "; at most " + std::to_string(max) + " are allowed");
        }
        return CFileResult::success();
    }

    // Blames the line of the last word read, so a check on a row has to come before the next read,
    // or the message names a later line.
    CFileResult fail(const std::string& message) const { return CFileResult::failure(file_, wordLine_, message); }

private:
    // A view, not a copy: the text must outlive the reader and the words and fields it hands out.
    std::string_view text_;
    const char* file_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int wordLine_ = 1;
};

int toInt(std::string_view field) { return CTextNumber::readInt(field); }

// Reads "K" and K lines of "skill id,level" and sets them on the member as its skills.
CFileResult readSkills(WordReader& reader, const std::string& whose, const CSkillList& catalogue,
                       CPartyMember& member) {
    int count = 0;
    // The limit is tested before any row is read, and it is the same kMaxSkillRows that
    // checkSavable holds a member to.
    CFileResult result = reader.count("the skill count of " + whose, CProfileFormat::kMaxSkillRows, count);
    if (!result) {
        return result;
    }
    std::vector<int> ids;
    std::vector<int> levels;
    std::vector<std::string_view> fields;
    for (int i = 0; i < count; ++i) {
        result = reader.fields("skill row " + std::to_string(i + 1) + " of " + whose, 2, fields);
        if (!result) {
            return result;
        }
        ids.push_back(toInt(fields[0]));
        levels.push_back(toInt(fields[1]));
    }
    // ids and levels grew in step, so entry i of both comes from the same row. The member is
    // touched after the last row, so a broken row leaves its skills unchanged.
    member.setSkillList(catalogue.getSkillListByIDList(ids), levels);
    return CFileResult::success();
}

void appendSkills(std::string& text, const CSkillList& skills) {
    // The count goes first because readSkills relies on it to know where the rows stop.
    text += std::to_string(skills.size()) + "\n";
    for (const CSkill& skill : skills) {
        text += std::to_string(skill.getID()) + "," + std::to_string(skill.getLevel()) + "\n";
    }
}

// The member's numbers from level to skillPoint, in the order both member lines share.
std::string memberNumbers(const CPartyMember& m) {
    const Statpoint& s = m.getStatpoint();
    // These twelve numbers start at field 2 of the hero's line but at field 3 of a companion's,
    // which has an id in front. A change of order here must be matched in both loaders.
    const int numbers[] = {m.getLevel(),      m.getExp(),       m.getDefaultMHP(), m.getHP(),
                           m.getDefaultMMP(), m.getMP(),        m.getBonusStat(),  m.getSkillPoint(),
                           s.strength,        s.vitality,       s.dexterity,       s.intelligence};
    std::string text;
    for (int n : numbers) {
        // Each number brings its own leading comma, so the result can be put straight after the
        // job field.
        text += "," + std::to_string(n);
    }
    return text;
}

// The six slots in the order the items file lists them.
const CUserHasItem* const* slotsInSaveOrder(const CEquipmentItemList& slots, const CUserHasItem* (&out)[6]) {
    // The pointers lead into slots itself, so they are good only while the member's equipment
    // exists. The order fixes the rows in the file; the loader finds a slot by the item's part
    // instead.
    out[0] = &slots.getArmorItem();
    out[1] = &slots.getFootItem();
    out[2] = &slots.getHeadItem();
    out[3] = &slots.getShieldItem();
    out[4] = &slots.getShoulderItem();
    out[5] = &slots.getWeaponItem();
    return out;
}

void appendItemRow(std::string& text, const CItem& item, int wearer) {
    text += std::to_string(item.getID()) + "," + std::to_string(item.getCount()) + "," + std::to_string(wearer) + "\n";
}

// A NUL byte is no white space, so the readers would take it into a name that no save could
// write again: such a file is damaged.
CFileResult checkNameReadable(WordReader& reader, const std::string& whose, std::string_view name) {
    if (name.find('\0') != std::string_view::npos) {
        return reader.fail(whose + " name holds a NUL byte (not a text file?)");
    }
    return CFileResult::success();
}

// A name as a message shows it: long ones cut, so that a damaged file cannot flood the screen.
std::string shownName(std::string_view name) {
    constexpr std::size_t kShown = 24;
    return name.size() <= kShown ? std::string(name) : std::string(name.substr(0, kShown)) + "...";
}

// What the name bar lets through: a name the game could never have written marks a damaged save.
std::string heroNameProblem(std::string_view name) {
    // There is no default case, so a compiler can warn when HeroName::Check gains a value that is
    // not handled here. The return after the switch covers a value outside the listed ones.
    switch (HeroName::check(name)) {
        case HeroName::Check::Ok:
            return "";
        case HeroName::Check::Empty:
            return "the hero's name is empty";
        case HeroName::Check::NotLettersOrDigits:
            return "the hero's name \"" + shownName(name) + "\" holds more than ASCII letters and digits";
        case HeroName::Check::TooLong:
            return "the hero's name \"" + shownName(name) + "\" has " + std::to_string(name.size()) +
                   " letters; a name has at most " + std::to_string(HeroName::kMaxLength);
    }
    return "";
}

bool isSavableName(const std::string& name) {
    // An empty name passes this test, since its field still stands between two commas and reads
    // back empty. For the hero, heroNameProblem adds the stricter rules.
    for (char c : name) {
        if (c == ',' || c == '\0' || isSpace(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string CProfileFormat::writeUserData(const CUser& user) {
    // Name, job, twelve member numbers, gold and the tutorial flag make the 16 fields that
    // loadUserData asks for.
    std::string text = user.getName() + "," + std::to_string(static_cast<int>(user.getJob())) + memberNumbers(user) +
                       "," + std::to_string(user.getUserInventory().getGold()) + "," +
                       (user.getDidTutorial() ? "1" : "0") + "\n";
    appendSkills(text, user.getSkillList());
    text += std::to_string(user.getClearDungeonList().size()) + "\n";
    for (const CClearDungeon& cleared : user.getClearDungeonList()) {
        char rate[64];
        // "%f" writes six decimals, so 0.5 becomes 0.500000 and finer digits are not kept.
        std::snprintf(rate, sizeof rate, "%f", static_cast<double>(cleared.getClearRate()));
        text += std::to_string(cleared.getDungeonID()) + "," + rate + "\n";
    }
    return text;
}

std::string CProfileFormat::writeUserHasCharactorData(const CUser& user) {
    const int count = user.getUserHasCharactorCount();
    std::string text = std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) {
        const CCharactor& companion = user.getUserHasCharactor()[static_cast<std::size_t>(i)];
        text += std::to_string(companion.getID()) + "," + companion.getName() + "," +
                std::to_string(static_cast<int>(companion.getJob())) + memberNumbers(companion) + "\n";
        appendSkills(text, companion.getSkillList());
    }
    return text;
}

std::string CProfileFormat::writeUserHasItemData(const CUser& user) {
    // The rows are collected first because the count must stand ahead of them and is not known
    // until the empty slots have been passed over.
    std::string rows;
    int count = 0;
    for (const CUserHasItem& owned : user.getUserInventory().getItemList()) {
        appendItemRow(rows, owned, -1);
        ++count;
    }
    // The <= is intended: member 0 is the hero and member k is the companion at index k - 1, so a
    // party with two companions runs through 0, 1 and 2. These numbers go into the file as the
    // wearer.
    for (int member = 0; member <= user.getUserHasCharactorCount(); ++member) {
        // The cast gives both branches one common type, so wearer refers to the real member and
        // not to a copy.
        const CPartyMember& wearer =
            member == 0 ? static_cast<const CPartyMember&>(user)
                        : user.getUserHasCharactor()[static_cast<std::size_t>(member - 1)];
        const CUserHasItem* slots[6];
        slotsInSaveOrder(wearer.getEquipmentItemList(), slots);
        for (const CUserHasItem* piece : slots) {
            // An empty slot leaves no row and is not counted: a hero who wears just a weapon adds
            // one row.
            if (!piece->isEmpty()) {
                appendItemRow(rows, *piece, member);
                ++count;
            }
        }
    }
    return std::to_string(count) + "\n" + rows;
}

CProfileTexts CProfileFormat::writeProfile(const CUser& user) {
    // All three texts are strings, so swapping two of them would still compile and would put them
    // into the wrong files.
    return CProfileTexts{writeUserData(user), writeUserHasCharactorData(user), writeUserHasItemData(user)};
}

CFileResult CProfileFormat::checkSavable(const CUser& user) {
    for (int member = 0; member <= user.getUserHasCharactorCount(); ++member) {
        const CPartyMember& m = member == 0 ? static_cast<const CPartyMember&>(user)
                                            : user.getUserHasCharactor()[static_cast<std::size_t>(member - 1)];
        // With 11 skills the save would be written without trouble, but readSkills would refuse
        // its count on loading.
        if (m.getSkillList().size() > static_cast<std::size_t>(kMaxSkillRows)) {
            return CFileResult::failure(member == 0 ? CProfileStore::kUserFile : CProfileStore::kCharactorFile, 0,
                                        m.getName() + " has " + std::to_string(m.getSkillList().size()) +
                                            " learned skills; a save holds at most " + std::to_string(kMaxSkillRows) +
                                            " per member");
        }
    }
    // Comes ahead of the general name check, so a comma or blank gets the message that says why it
    // breaks the file.
    if (!isSavableName(user.getName())) {
        return CFileResult::failure(CProfileStore::kUserFile, 1,
                                    "the hero's name \"" + shownName(user.getName()) +
                                        "\" holds a comma or white space and could not be read back");
    }
    // The reader refuses what the game never writes, so a save must not write it either.
    if (const std::string problem = heroNameProblem(user.getName()); !problem.empty()) {
        return CFileResult::failure(CProfileStore::kUserFile, 1, problem + " and could not be read back");
    }
    // loadUserData refuses negative gold, so writing it would produce a profile that cannot be
    // loaded.
    if (user.getUserInventory().getGold() < 0) {
        return CFileResult::failure(CProfileStore::kUserFile, 1,
                                    "the gold is " + std::to_string(user.getUserInventory().getGold()) +
                                        "; a negative amount could not be read back");
    }
    // Companion names get the separator test alone; the hero's letters-and-digits rule is applied
    // to them neither here nor on loading.
    for (int i = 0; i < user.getUserHasCharactorCount(); ++i) {
        const std::string& name = user.getUserHasCharactor()[static_cast<std::size_t>(i)].getName();
        if (!isSavableName(name)) {
            return CFileResult::failure(CProfileStore::kCharactorFile, 0,
                                        "the companion name \"" + name +
                                            "\" holds a comma or white space and could not be read back");
        }
    }
    return CFileResult::success();
}

CProfileTexts CProfileFormat::startingProfile(const std::string& name) {
    // Read by position: job 0, level 1, exp 0, HP and MP 250 of 250, 3 bonus points, 1 skill
    // point, four stats of 5, 3000 gold and the tutorial not done, then no skills and no cleared
    // dungeons. The name goes in unchecked, so callers run checkSavable first, as
    // writeStartingProfile does.
    return CProfileTexts{name + ",0,1,0,250,250,250,250,3,1,5,5,5,5,3000,0\n0\n0", "0\n", "0\n"};
}

CFileResult CProfileFormat::loadUserData(std::string_view text, const CSkillList& skills, CUser& user) {
    WordReader reader(text, CProfileStore::kUserFile);
    std::vector<std::string_view> f;
    // The 16 demanded here is what makes f[0] to f[15] valid below.
    CFileResult result = reader.fields("the hero's line", 16, f);
    // The second check runs after a success alone, so a failure to read the line is not
    // overwritten.
    if (result) {
        result = checkNameReadable(reader, "the hero's", f[0]);
    }
    if (!result) {
        return result;
    }
    if (const std::string problem = heroNameProblem(f[0]); !problem.empty()) {
        return reader.fail(problem + " (the game never writes such a name)");
    }
    // Tested before the first setter, so a line refused for its name or gold leaves user
    // untouched.
    if (toInt(f[14]) < 0) {
        return reader.fail("the gold is " + std::string(f[14]) + "; the game never writes a negative amount");
    }
    // From here user is filled step by step, and a failure in the skill or dungeon rows leaves it
    // half loaded. loadProfile passes a scratch hero, so its own caller does not see that state.
    user.setName(std::string(f[0]));
    user.setJob(static_cast<Occupation>(toInt(f[1])));
    user.setLevel(toInt(f[2]));
    user.setExp(toInt(f[3]));
    user.setDefaultMHP(toInt(f[4]));
    user.setHP(toInt(f[5]));
    user.setDefaultMMP(toInt(f[6]));
    user.setMP(toInt(f[7]));
    user.setBonusStat(toInt(f[8]));
    user.setSkillPoint(toInt(f[9]));
    user.setStatpoint(Statpoint{toInt(f[10]), toInt(f[11]), toInt(f[12]), toInt(f[13])});
    user.getUserInventory().setGold(toInt(f[14]));
    user.setDidTutorial(toInt(f[15]) != 0);

    result = readSkills(reader, "the hero", skills, user);
    if (!result) {
        return result;
    }
    int cleared = 0;
    // -1 sets no upper limit, yet a false count cannot run on: each round must read a word, so a
    // count of 1000 with two rows fails at the third.
    result = reader.count("the cleared dungeon count", -1, cleared);
    if (!result) {
        return result;
    }
    CClearDungeonList list;
    for (int i = 0; i < cleared; ++i) {
        // f is reused, which is fine because the hero's fields have all been taken over by now.
        result = reader.fields("cleared dungeon " + std::to_string(i + 1), 2, f);
        if (!result) {
            return result;
        }
        list.insertClearDungeon(CClearDungeon(toInt(f[0]), CTextNumber::readNumber(f[1])));
    }
    // Replaces the whole list, and does so after the last row has been read without a failure.
    user.getClearDungeonList() = list;
    return CFileResult::success();
}

CFileResult CProfileFormat::loadUserHasCharactorData(std::string_view text, const CSkillList& skills, CUser& user) {
    WordReader reader(text, CProfileStore::kCharactorFile);
    int count = 0;
    // The limit is checked before the loop, so the position i passed to setUserHasCharactor stays
    // within 0..2.
    CFileResult result = reader.count("the companion count", kMaxCompanions, count);
    if (!result) {
        return result;
    }
    std::vector<std::string_view> f;
    for (int i = 0; i < count; ++i) {
        const std::string whose = "companion " + std::to_string(i + 1);
        // In the file the fields run id, name, job, level, exp, maximum HP, HP, maximum MP, MP,
        // bonus points, skill points and four stats. The constructor call below takes them in
        // another order: f[9] and f[10] follow the job, and exp f[4] comes before level f[3].
        result = reader.fields("the line of " + whose, 15, f);
        if (result) {
            result = checkNameReadable(reader, whose + "'s", f[1]);
        }
        if (!result) {
            return result;
        }
        // The hire cost is not saved: a hired companion costs nothing any more.
        CCharactor companion(toInt(f[0]), std::string(f[1]), static_cast<Occupation>(toInt(f[2])), toInt(f[9]),
                             toInt(f[10]), toInt(f[4]), toInt(f[3]), toInt(f[5]), toInt(f[6]), toInt(f[7]),
                             toInt(f[8]), 0, Statpoint{toInt(f[11]), toInt(f[12]), toInt(f[13]), toInt(f[14])});
        // The skill rows directly follow the companion's own line, so they must be read before the
        // next companion.
        result = readSkills(reader, whose, skills, companion);
        if (!result) {
            return result;
        }
        user.setUserHasCharactor(companion, i);
    }
    // Set after all companions are in place; loadUserHasItemData takes this count as the limit for
    // wearers.
    user.setUserHasCharactorCount(count);
    return CFileResult::success();
}

CFileResult CProfileFormat::loadUserHasItemData(std::string_view text, const CItemList& items, CUser& user) {
    WordReader reader(text, CProfileStore::kItemFile);
    int rows = 0;
    CFileResult result = reader.count("the item row count", -1, rows);
    if (!result) {
        return result;
    }
    // Taken from user, not from the item text, so the companions must be loaded first; otherwise
    // pieces worn by them would be refused.
    const int companions = user.getUserHasCharactorCount();
    std::vector<std::string_view> f;
    for (int r = 0; r < rows; ++r) {
        result = reader.fields("item row " + std::to_string(r + 1), 3, f);
        if (!result) {
            return result;
        }
        CUserHasItem owned(r, items.getItemByID(toInt(f[0])));
        owned.setCount(toInt(f[1]));
        const int wearer = toInt(f[2]);
        owned.setEquipCharactor(wearer);
        // Must come before the party is indexed below: with one companion a wearer of 2 would ask
        // for index 1, one past the last member.
        if (wearer < -1 || wearer > companions) {
            return reader.fail("item row " + std::to_string(r + 1) + " is worn by member " + std::to_string(wearer) +
                               ", but the party has " + std::to_string(companions) +
                               (companions == 1 ? " companion" : " companions"));
        }
        if (wearer == -1) {
            user.getUserInventory().insertItem(owned);
            continue;
        }
        // A reference, so the piece put into the slot below ends up on the member inside user.
        CPartyMember& member = wearer == 0 ? static_cast<CPartyMember&>(user)
                                           : user.getUserHasCharactor()[static_cast<std::size_t>(wearer - 1)];
        CUserHasItem* slot = member.getEquipmentItemList().getItemByPart(owned.getEquipmentData().part);
        if (slot == nullptr) {
            continue;  // not a wearable piece: dropped
        }
        // Overwriting would silently lose the first piece, so two weapons for the same wearer fail
        // the load.
        if (!slot->isEmpty()) {
            return reader.fail("item row " + std::to_string(r + 1) + " puts a second piece into a slot of member " +
                               std::to_string(wearer) + " (the piece already there would be lost)");
        }
        *slot = owned;
    }
    return CFileResult::success();
}

CFileResult CProfileFormat::loadProfile(const CProfileTexts& texts, const CSkillList& skills, const CItemList& items,
                                        CUser& user) {
    // The loaders change their target as they go, so they work on this one and the caller's user
    // stays as it was until the move at the end.
    CUser loaded;
    CFileResult result = loadUserData(texts.user, skills, loaded);
    // Each later loader runs only after a success, so the first failure is the one returned.
    if (result) {
        result = loadUserHasCharactorData(texts.charactor, skills, loaded);
    }
    if (result) {
        result = loadUserHasItemData(texts.item, items, loaded);
    }
    if (!result) {
        return result;
    }
    // The bonuses come from the worn pieces, so this waits until all item rows are in their slots.
    // The loop below does the same for the companions.
    loaded.applyEquipmentItemOption();
    for (int i = 0; i < loaded.getUserHasCharactorCount(); ++i) {
        loaded.getUserHasCharactor()[static_cast<std::size_t>(i)].applyEquipmentItemOption();
    }
    user = std::move(loaded);
    return CFileResult::success();
}
