// Fuzz target: the data-file parser and the thirteen loaders. The first byte chooses which
// file of a small, valid database the rest of the input replaces; the whole database is then
// loaded. Whatever the bytes, loading must end in a complete database or in one error naming
// a file, never in a crash or a half-filled catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/CDataFileParser.h"
#include "data/CDatabaseLoader.h"
#include "data/CProfileFormat.h"

namespace {

struct BaseFile {
    const char* name;
    const char* text;
};

// The test fixture database (tests/fixtures/data/db), kept here so the target needs no files.
const BaseFile kBase[] = {
    {"skill", R"(5
1#1#5#Slash#Cuts one foe#0#0#0#7
4#1#3#Whirl#Hits every foe#0#0#1#5
7#3#5#Heal Light#Heals one friend#1#1#0#6
9#1#2#Iron Skin#Passive guard#2#0#1#0
12#2#4#Aim#Sharper shots#4#0#0#3
)"},
    {"skillhaseffect", R"(4
1#1#5#Slash level 1#0#0#0#0#1.5#0#-1
1#2#7#Slash level 2#0#0#0#0#1.75#0#-1
7.9#1.2#10#Heal level 1#30.5#0#0#0#0#0#-1
9#1#0#Iron Skin level 1#0#0#0#0#0#0#3
)"},
    {"item", R"(5
1#Potion#50#1#0#0#Heals 100 HP#1#0#x#99#100#0#0#0#0#0#0#0#0#0#0#0
2#Sword#300#2#0#1#A plain sword#0#0#x#8#0#0#0#0#2#0#0#0#0#0#0#0
3#Helmet#200#2#0#7#Iron helmet#0#0#x#4#0#0#0#0#0#1#0#0#20#0#0#0
4#Elixir#900#1#1#0#Cures poison#1#1#x#0#0#50#12.5#25.75#0#0#0#0#0#0#10001#0
5#Plate#800#2#0#10#Heavy armor#0#0#x#10#0#0#0#0#0#2#0#0#0#15#0#0
)"},
    {"exptable", R"(3
2#10
3#20
4#30
)"},
    {"roomevent", R"(3
Goblins#1#x#-1#0#0#0#0#0#x#0#0#0#2#0#-1
Spike Trap#2#x#0#1.5#0.5#0#1#2#x#20.9#10#0#0#0#1
Old Chest#3#x#-1#0#0#0#0#0#x#0#0#15#0#0#-1
)"},
    {"dungeon", R"(2
1#Murk Cave#0#3#A damp cave#-1
2#Deep Hall#1#5#Cold halls#1
)"},
    {"dungeonhasdropitem", R"(3
1#1#60
1#4#10
2#2#30
)"},
    {"dungeonhasmonster", R"(3
1#10#0
1#11#1
2#10#0
)"},
    {"monster", R"(2
10#Rat#1#30#5#3#2#4#1#8#x#x#-1#4#-1#7#-1
11#Rat King#3#120#50#8#6#5#3#40#x#x#1#-1#-1#-1#-1
)"},
    {"status", R"(2
1#Poison#2#x#3#3#4#x#0#10#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0
3#Guard#1#x#2#2#0#x#0#0#0#0#5#0#0#0#0#0#0#0#10#0#0#0#0#0#0#15#0#0#0#2.5
)"},
    {"charactor", R"(2
Bram#1#2#200#100#300#6#7#4#3
Lia#4#1#150#180#250#3#4#5#8
)"},
    {"hospitalItem", R"(2
1#Rest#100#Restores HP and MP#x#x#9999#9999#0#0#-1
2#Revive#500#Revives the fallen#x#x#0#0#1#1#-1
)"},
    {"item_equip_condition", R"(4
2#1#1
2#1#3
3#0#5
3#0#2
)"},
};
constexpr std::size_t kFileCount = sizeof kBase / sizeof kBase[0];

// Every skill of the member's class, as the skill screen lets a member learn them.
void learnEveryClassSkill(const CSkillList& catalogue, CPartyMember& member) {
    CSkillList learned;
    for (const CSkill& skill : catalogue) {
        if (skill.getJob() == member.getJob() && learned.getSkillByID(skill.getID()).getID() == -1) {
            learned.insertSkill(skill);
        }
    }
    member.setSkillList(learned);
}

// Whatever database loads, a party made of it can be saved: a hero of each class, and with it
// every companion of the tavern, each member with every skill of its class.
void requirePartiesSavable(const CGameDatabase& db) {
    for (int job = OCCUPATION_FIGHTER; job <= OCCUPATION_MEDIC; ++job) {
        CUser hero;
        hero.setName("Fuzz1");
        hero.setJob(static_cast<Occupation>(job));
        learnEveryClassSkill(db.skillList, hero);
        if (!CProfileFormat::checkSavable(hero)) {
            std::abort();
        }
        for (const CCharactor& offer : db.charactorList) {
            CCharactor companion = offer;
            learnEveryClassSkill(db.skillList, companion);
            hero.setUserHasCharactor(companion, 0);
            hero.setUserHasCharactorCount(1);
            if (!CProfileFormat::checkSavable(hero)) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t chosen = data[0] % kFileCount;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<CDataRecord> records;
    if (CDataFileParser::parse("fuzz.dat", text, 3, CDataFileParser::kMaxRecordLines, records)) {
        for (const CDataRecord& record : records) {
            if (record.fields.size() < 3) {
                std::abort();
            }
            for (const std::string& field : record.fields) {
                if (field.empty()) {
                    std::abort();  // runs of "#" are one separator: no field is ever empty
                }
            }
        }
    }

    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i < kFileCount; ++i) {
        files[CDatabaseLoader::dataFilePath(kBase[i].name)] = i == chosen ? text : kBase[i].text;
    }
    CGameDatabase db;
    CDatabaseLoader loader(db, [&files](const std::string& path, std::string& content) {
        content = files[path];
        return CFileResult::success();
    });
    const CFileResult result = loader.loadDatabase();
    if (result.isOk() != loader.isAllLoaded()) {
        std::abort();
    }
    if (!result && (!db.itemList.empty() || !db.skillList.empty() || result.getFile().empty())) {
        std::abort();  // a failed load hands over nothing and names the file
    }
    if (result) {
        requirePartiesSavable(db);
    }
    return 0;
}
