/*
 * Builds levelled, equipped heroes and parties from the game catalogue for balance measurements.
 * For a hero and for a companion alike, the stat points are spent first, then the skill points,
 * and last the gear is put on and HP and MP are refilled. That order matters, because the refill
 * reads the maxima and must see the finished member. Fixed tables per class steer the spending and
 * no step here draws a random number.
 */
#include "BalanceParty.h"

#include <algorithm>
#include <map>

#include "model/CUserHasItem.h"

namespace {

// Where each class puts its bonus points, three at a time.
const std::map<Occupation, std::vector<int>>& statLean() {
    // 0 STR, 1 VIT, 2 DEX, 3 INT
    static const std::map<Occupation, std::vector<int>> lean = {
        {OCCUPATION_FIGHTER, {0, 0, 1}},
        {OCCUPATION_ARCHER, {2, 2, 1}},
        {OCCUPATION_MAGICIAN, {3, 3, 1}},
        {OCCUPATION_MEDIC, {3, 3, 1}},
    };
    return lean;
}

// The order in which a player of the class spends skill points; past its end every skill of the
// class is raised in catalogue order.
const std::map<Occupation, std::vector<std::string>>& skillPlan() {
    // A repeated name is a further point in the same skill: the first four fighter entries give
    // Power Strike 2, Whirlwind 1 and Toughness 1, if the catalogue has them and allows level 2.
    static const std::map<Occupation, std::vector<std::string>> plan = {
        {OCCUPATION_FIGHTER,
         {"Power Strike", "Whirlwind", "Toughness", "Power Strike", "Battle Rush", "Whirlwind", "Shield Bash",
          "Power Strike", "War Cry", "Berserk Blood", "Whirlwind", "Crushing Blow", "Toughness", "Power Strike",
          "Crushing Blow", "Whirlwind", "Battle Rush", "Iron Skin"}},
        {OCCUPATION_ARCHER,
         {"Aimed Shot", "Arrow Rain", "Eagle Eye", "Aimed Shot", "Hunter Instinct", "Arrow Rain", "Poison Arrow",
          "Aimed Shot", "Piercing Arrow", "Swift Feet", "Arrow Rain", "Eagle Eye", "Piercing Arrow", "Aimed Shot",
          "Arrow Rain", "Crippling Shot", "Focus"}},
        {OCCUPATION_MAGICIAN,
         {"Fire Bolt", "Blizzard", "Arcane Mind", "Fire Bolt", "Meditation", "Blizzard", "Soul Harvest", "Fire Bolt",
          "Meteor", "Blizzard", "Arcane Mind", "Meteor", "Fire Bolt", "Meditation", "Blizzard", "Ice Shard",
          "Mana Shield", "Weaken"}},
        {OCCUPATION_MEDIC,
         {"Heal", "Holy Light", "Regeneration", "Heal All", "Holy Light", "Heal", "Holy Nova", "Resurrection",
          "Blessing", "Divine Grace", "Heal All", "Holy Light", "Holy Nova", "Heal", "Regeneration", "Holy Light",
          "Mana Spring"}},
    };
    return plan;
}

void raiseStat(Statpoint& s, int which) {
    switch (which) {
        case 0: ++s.strength; break;
        case 1: ++s.vitality; break;
        case 2: ++s.dexterity; break;
        default: ++s.intelligence; break;
    }
}

}  // namespace

const char* BalanceParty::className(Occupation job) { return getOccupationName(job); }

// A class without a plan gets an empty list. Both results are static, so the returned reference
// stays valid.
const std::vector<std::string>& BalanceParty::classSkillPlan(Occupation job) {
    static const std::vector<std::string> none;
    auto it = skillPlan().find(job);
    return it == skillPlan().end() ? none : it->second;
}

const std::vector<int>& BalanceParty::classStatLean(Occupation job) {
    // The fallback holds one entry (VIT) and is not empty, so a caller may take a point number
    // modulo its size.
    static const std::vector<int> none{1};
    auto it = statLean().find(job);
    return it == statLean().end() ? none : it->second;
}

// Works on its own copy of base and writes it back once at the end. A class missing from the lean
// table makes at() throw.
void BalanceParty::levelUp(CPartyMember& member, Statpoint base, int points) const {
    const std::vector<int>& lean = statLean().at(member.getJob());
    for (int k = 0; k < points; ++k) {
        // The lean is walked in a circle: 9 points for a fighter (0, 0, 1) add 6 STR and 3 VIT.
        raiseStat(base, lean[static_cast<std::size_t>(k) % lean.size()]);
    }
    member.setBonusStat(0);
    member.setStatpoint(base);
}

// Walks a list of skill names and spends at most one point per name, until the points or the names
// run out.
void BalanceParty::learnSkills(CPartyMember& member, int points) const {
    std::vector<std::string> order = skillPlan().at(member.getJob());
    // Ten rounds over the class's skills follow the plan, so points left after it still find
    // skills to raise.
    for (int round = 0; round < 10; ++round) {
        for (const CSkill& skill : db_.skillList) {
            if (skill.getJob() == member.getJob()) {
                order.push_back(skill.getName());
            }
        }
    }
    CSkillList learned;
    for (const std::string& name : order) {
        if (points == 0) {
            break;
        }
        auto known = std::find_if(learned.begin(), learned.end(),
                                  [&](const CSkill& s) { return s.getName() == name; });
        if (known == learned.end()) {
            for (const CSkill& skill : db_.skillList) {
                // A plan name the catalogue lacks for this class matches nothing here and costs no
                // point.
                if (skill.getName() == name && skill.getJob() == member.getJob()) {
                    CSkill copy = skill;
                    copy.setLevel(1);
                    learned.insertSkill(copy);
                    --points;
                    break;
                }
            }
        } else if (known->getLevel() < known->getMaxLevel()) {
            known->setLevel(known->getLevel() + 1);
            --points;
        }
    }
    // The levels are read from the finished list, so entry i belongs to skill i whatever order the
    // list keeps.
    std::vector<int> levels;
    for (const CSkill& skill : learned) {
        levels.push_back(skill.getLevel());
    }
    member.setSkillList(learned, levels);
    // Points that found no skill stay on the member as unspent.
    member.setSkillPoint(points);
}

// Null means the slot stays empty: tier 0, no piece for the class, or none up to the tier that the
// level allows.
const CItem* BalanceParty::bestPiece(Occupation job, int level, int part, int tier) const {
    // The pieces this class may ever wear in the slot, weakest first: tier t is the t-th of them.
    std::vector<const CItem*> pieces;
    for (const CItem& item : db_.itemList) {
        const int p = item.getEquipmentData().part;
        const bool slot = part == 1 ? (p >= 1 && p <= 6) : p == part;
        // Level 99 stands for "ever", so tier numbers do not shift with the member's level; the
        // real level is tested below.
        if (item.getItemType() == ITEM_TYPE_EQUIPMENT && slot && item.isCanEquip(99, job)) {
            pieces.push_back(&item);
        }
    }
    // Stable, so pieces of equal value keep their catalogue order and a tier always means the same
    // piece.
    std::stable_sort(pieces.begin(), pieces.end(), [](const CItem* a, const CItem* b) {
        return a->getEquipmentData().value < b->getEquipmentData().value;
    });
    // A tier above the count starts at the best piece: tier 5 with 3 pieces tries the 3rd, then
    // the 2nd, then the 1st.
    for (int t = std::min(tier, static_cast<int>(pieces.size())); t >= 1; --t) {
        if (pieces[static_cast<std::size_t>(t - 1)]->isCanEquip(level, job)) {
            return pieces[static_cast<std::size_t>(t - 1)];
        }
    }
    return nullptr;
}

int BalanceParty::tierPrice(Occupation job, int tier) const {
    int price = 0;
    for (int part : {1, 7, 8, 9, 10, 11}) {
        const CItem* piece = bestPiece(job, 99, part, tier);
        if (piece == nullptr) {
            continue;
        }
        if (piece->getIsDropItem()) {
            // One found-only piece makes the whole tier unpriced, whatever the other slots add up
            // to.
            return 0;
        }
        price += piece->getCost();
    }
    return price;
}

// The owner supplies the inventory that the change of gear works with; wearer is 0 for the hero
// and slot + 1 for a companion.
void BalanceParty::equip(CUser& owner, CPartyMember& member, int wearer, int tier) const {
    for (int part : {1, 7, 8, 9, 10, 11}) {
        const CItem* piece = bestPiece(member.getJob(), member.getLevel(), part, tier);
        if (piece == nullptr) {
            continue;
        }
        CUserHasItem owned(-1, *piece);
        owned.setCount(1);
        owned.setEquipCharactor(wearer);
        member.changeEquipmentItem(owned, owner.getUserInventory());
    }
    // Refilled after the last piece, so that maxima raised by gear are filled too.
    member.setHP(member.getMHP());
    member.setMP(member.getMMP());
}

CUser BalanceParty::hero(Occupation job, int level, int tier) const {
    CUser hero(1, className(job), job, 0, 0, 0, level, 250, 250, 250, 250, Statpoint{5, 5, 5, 5}, true);
    // The base repeats the constructor's stats, since levelUp() overwrites them. A level 3 fighter
    // ends with STR 11, VIT 8, DEX 5 and INT 5.
    levelUp(hero, Statpoint{5, 5, 5, 5}, 3 * level);
    learnSkills(hero, level);
    equip(hero, hero, 0, tier);
    return hero;
}

CUser BalanceParty::partyOfFour(int level, int tier) const {
    CUser party = hero(OCCUPATION_FIGHTER, level, tier);
    int slot = 0;
    for (Occupation job : {OCCUPATION_ARCHER, OCCUPATION_MAGICIAN, OCCUPATION_MEDIC}) {
        // The tavern's strongest entry of the class that a party of this level would have hired.
        const CCharactor* pick = nullptr;
        for (const CCharactor& entry : db_.charactorList) {
            if (entry.getJob() == job && entry.getLevel() <= level &&
                (pick == nullptr || entry.getLevel() > pick->getLevel())) {
                pick = &entry;
            }
        }
        if (pick == nullptr) {
            // A class with no entry at or below the level is left out and slot does not move, so
            // the companions stay without gaps.
            continue;
        }
        CCharactor companion = *pick;
        companion.setID(slot + 1);
        companion.setLevel(level);
        // The points come on top of the entry's own stats, three for each level above 1: 12 at
        // level 5.
        levelUp(companion, pick->getStatpoint(), 3 * level - 3);
        learnSkills(companion, level);
        equip(party, companion, slot + 1, tier);
        // Handed over only once levelled and equipped, and the count is raised after the slot is
        // filled.
        party.setUserHasCharactor(companion, slot);
        ++slot;
        party.setUserHasCharactorCount(slot);
    }
    return party;
}
