/*
 * Looks up and totals monsters, and draws the random group met in a dungeon from that dungeon's
 * links. Both encounter builders follow one path: reseed, make sure a link of the wanted kind
 * exists, draw one, then copy its monster from the catalogue with the dungeon's skill level. The
 * check must come before the draw, which repeats until it succeeds. The drawn monsters are copies,
 * so changing them during a fight leaves the catalogue as it was.
 */
#include "model/CMonsterList.h"

#include <cstdio>

#include "core/Random.h"
#include "model/ModelMath.h"

namespace {

// Draws links until one of the wanted kind comes up; the caller has made sure one exists.
const CDungeonHasMonster& drawLink(const CDungeonHasMonsterList& links, bool boss) {
    const long count = static_cast<long>(links.size());
    for (;;) {
        // The remainder keeps the position within the list: a draw of 13 over 5 links gives
        // position 3. An empty list would divide by zero.
        const CDungeonHasMonster& link = links[static_cast<std::size_t>(Random::lrand48() % count)];
        if ((link.getType() == MONSTER_TYPE_BOSS) == boss) {
            return link;
        }
    }
}

// A data fault the content check should have caught: said on stderr, as the draw cannot
// go on (it would redraw forever) and the caller only sees an empty encounter.
void reportMissingLink(const CDungeonHasMonsterList& links, bool boss) {
    const int dungeon = links.empty() ? -1 : links[0].getDungeonID();
    std::fprintf(stderr, "murkvale: dungeon %d has no %s monster link to draw from; the encounter is skipped\n",
                 dungeon, boss ? "boss" : "ordinary");
}

CMonster copyForDungeon(const CMonsterList& catalogue, const CDungeonHasMonster& link) {
    // An id the catalogue lacks gives the default monster, so a draw still yields one.
    CMonster monster = catalogue.getMonsterByID(link.getMonsterID());
    const int level = CMonsterList::getSkillLevelByDungeonID(link.getDungeonID());
    if (level > 0) {
        for (CSkill& skill : monster.getSkillList()) {
            skill.setLevel(level);
        }
    }
    return monster;
}

}  // namespace

void CMonsterList::insertMonster(const CMonster& monster) { append(monster); }

CMonster CMonsterList::getMonsterByID(int id) const {
    auto it = findFirst([id](const CMonster& m) { return m.getID() == id; });
    return it == end() ? CMonster() : *it;
}

CMonsterList::iterator CMonsterList::getMonsterByOrder(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= size()) {
        return end();
    }
    return begin() + n;
}

CMonsterList::const_iterator CMonsterList::getMonsterByOrder(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= size()) {
        return end();
    }
    return begin() + n;
}

int CMonsterList::getTotalExp() const {
    // Summed in long long so the clamp happens once, at the end: two monsters worth 2000000000
    // each return 2147483647.
    long long sum = 0;
    for (const CMonster& m : records_) {
        sum += m.getExp();
    }
    return saturateToInt(sum);
}

int CMonsterList::getTotalMoney() const {
    long long sum = 0;
    for (const CMonster& m : records_) {
        sum += m.getGold();
    }
    return saturateToInt(sum);
}

int CMonsterList::getZeroHPMonsterCount() const {
    int count = 0;
    for (const CMonster& m : records_) {
        if (m.getHP() == 0) {
            ++count;
        }
    }
    return count;
}

// One encounter can hold several monsters with the same id, since links are drawn with repetition;
// one call takes out one of them.
void CMonsterList::removeMonsterByID(int id) {
    removeFirst([id](const CMonster& m) { return m.getID() == id; });
}

CMonsterList CMonsterList::getRandumMonsterList(const CMonsterList& catalogue, const CDungeonHasMonsterList& links,
                                                int count) {
    CMonsterList result;
    // Runs before the tests below, so even a call that returns an empty list restarts the random
    // sequence.
    Random::reseedFromClock();
    if (count <= 0) {
        return result;
    }
    if (links.getLinkCount(false) == 0) {
        reportMissingLink(links, false);
        return result;  // no ordinary monster to draw: the caller skips the encounter
    }
    for (int i = 0; i < count; ++i) {
        result.insertMonster(copyForDungeon(catalogue, drawLink(links, false)));
    }
    return result;
}

CMonsterList CMonsterList::getBossMonster(const CMonsterList& catalogue, const CDungeonHasMonsterList& links) {
    CMonsterList result;
    Random::reseedFromClock();
    if (links.getLinkCount(true) == 0) {
        reportMissingLink(links, true);
        return result;  // no boss to draw: the caller skips the encounter
    }
    CMonster boss = copyForDungeon(catalogue, drawLink(links, true));
    // Set on the copy because the link, not the catalogue record, decides that this monster is a
    // boss.
    boss.setType(MONSTER_TYPE_BOSS);
    result.insertMonster(boss);
    return result;
}

int CMonsterList::getSkillLevelByDungeonID(int dungeonID) {
    switch (dungeonID) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 5;
        case 4: return 8;
        default: return 0;
    }
}
