#pragma once

#include <cstdlib>
#include <string>

#include "model/CItemList.h"
#include "model/CSkillList.h"

// A small catalogue for the save-reader fuzz targets: a few skills, and items of every kind
// the readers treat differently (stackable, weapon, head, armour, not wearable).
namespace fuzzcatalogue {

inline const CSkillList& skills() {
    static const CSkillList list = [] {
        CSkillList s;
        s.insertSkill(CSkill(1, OCCUPATION_FIGHTER, 5, "Slash", "", SKILL_TYPE_ATTACK, false, SKILL_RANGE_SINGLE, 7));
        s.insertSkill(CSkill(7, OCCUPATION_MEDIC, 5, "Heal", "", SKILL_TYPE_SUPPORT, true, SKILL_RANGE_ALL, 6));
        s.insertSkill(CSkill(9, OCCUPATION_FIGHTER, 2, "Guard", "", SKILL_TYPE_PASSIVE_ALWAYS, false,
                             SKILL_RANGE_SINGLE, 0));
        return s;
    }();
    return list;
}

inline CItem item(int id, int part, bool stack, int mhp) {
    EquipmentData data;
    data.part = part;
    data.value = part == 0 ? 0 : 5;
    return CItem(id, "I" + std::to_string(id), 0, 10, part == 0 ? ITEM_TYPE_USE : ITEM_TYPE_EQUIPMENT, false, "",
                 data, Statpoint{1, 2, 3, 4}, 0, 0, 0.0f, 0.0f, mhp, mhp, ITEM_EFFECT_NONE, stack, -1, false);
}

inline const CItemList& items() {
    static const CItemList list = [] {
        CItemList l;
        l.insertItem(item(1, 0, true, 0));
        l.insertItem(item(2, 3, false, 0));
        l.insertItem(item(3, 7, false, 20));
        l.insertItem(item(4, 10, false, 0));
        l.insertItem(item(5, 11, true, 5));  // a stackable piece
        l.insertItem(item(6, 15, false, 0)); // a part above 11: goes in no slot
        return l;
    }();
    return list;
}

// Saving what was loaded and loading it again must give the same text: after one write the
// files are in their normal form.
inline void requireSame(const std::string& first, const std::string& second) {
    if (first != second) {
        std::abort();
    }
}

}  // namespace fuzzcatalogue
