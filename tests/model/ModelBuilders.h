/*
 * Builds items, skills, statuses and party members for the model tests, fixing the constructor
 * arguments a test seldom cares about and exposing the rest. Pieces and consumables are plain
 * catalogue items; own wraps one as a possession before it goes into a bag or slot.
 */
#pragma once

// Small builders for hand-made catalogue records used across the model tests.

#include <string>
#include <utility>
#include <vector>

#include "model/CCharactor.h"
#include "model/CItem.h"
#include "model/CSkill.h"
#include "model/CStatus.h"
#include "model/CUser.h"
#include "model/CUserHasItem.h"
#include "model/EquipPart.h"

namespace model_test {

// The part code is stored unchecked, so tests can also build pieces for which no slot exists.
inline CItem makePiece(int id, int part, int value, Statpoint option = {}, int increaseMHP = 0, int increaseMMP = 0) {
    EquipmentData data;
    data.part = part;
    data.value = value;
    CItem item(id, "piece" + std::to_string(id), 1, 100, ITEM_TYPE_EQUIPMENT, false, "", data, option, 0, 0, 0.0f,
               0.0f, increaseMHP, increaseMMP, ITEM_EFFECT_NONE, false, -1, false);
    return item;
}

inline CItem makeConsumable(int id, bool stack, int count) {
    CItem item;
    item.setID(id);
    item.setName("potion" + std::to_string(id));
    item.setItemType(ITEM_TYPE_USE);
    item.setIsStack(stack);
    item.setCount(count);
    return item;
}

// The default -1 for wearer and tuple id means worn by nobody and without a record id.
inline CUserHasItem own(const CItem& item, int wearer = -1, int tupleID = -1) {
    CUserHasItem owned(tupleID, item);
    owned.setEquipCharactor(wearer);
    return owned;
}

// The empty owned item that clears the slot of that part.
inline CUserHasItem emptyFor(int part) {
    // Only the part is filled in: it selects the slot, while the item itself still counts as
    // empty.
    CUserHasItem empty;
    EquipmentData data;
    data.part = part;
    empty.setEquipmentData(data);
    return empty;
}

inline CStatus makeStatus(int id, int duration, StatusType type = static_cast<StatusType>(1)) {
    return CStatus(id, "status" + std::to_string(id), type, duration, duration, 0);
}

inline CSkill makeSkill(int id, SkillType type, std::string name = "skill", SkillRange range = SKILL_RANGE_SINGLE) {
    return CSkill(id, OCCUPATION_FIGHTER, 5, std::move(name), "", type, false, range, 0);
}

// A hero with chosen numbers and no default maxima surprises: defaultMHP / defaultMMP given,
// HP and MP full.
inline CUser makeHero(Occupation job, int level, Statpoint stats, int defaultMHP = 100, int defaultMMP = 50) {
    // HP and MP start at 0 and are filled afterwards, because the real maxima include the stat
    // share: 100 with 5 VIT becomes 125.
    CUser hero(1, "Ann2", job, 0, 0, 0, level, defaultMHP, 0, defaultMMP, 0, stats, false);
    hero.setHP(hero.getMHP());
    hero.setMP(hero.getMMP());
    return hero;
}

// Five INT lift maximum MP to 50 + 6*5 = 80, so a companion starts at 50 of 80 MP.
inline CCharactor makeCompanion(int id, int level, int hp) {
    CCharactor c(id, "mate" + std::to_string(id), OCCUPATION_MEDIC, 0, 0, 0, level, 100, hp, 50, 50, 300,
                 Statpoint{5, 5, 5, 5});
    return c;
}

}  // namespace model_test
