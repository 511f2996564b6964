#pragma once

// Kind of one row of the equip condition file; rows of any other kind are ignored.
enum EquipConditionType : int {
    EQUIP_CONDITION_LEVEL = 0,  // value becomes the item's requiredLevel (a later row replaces an earlier one)
    EQUIP_CONDITION_JOB = 1,    // value (an Occupation) is appended to the item's jobs
};
